/*
 * Turns the id of a ship or captain into an asset path and puts the sprite found there on an
 * image.
 */
#include "screens/shop/store_pictures.h"

#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"

namespace ironwake {
namespace {

void ShowPicture(Image& image, const std::string& path) {
    image.SetSprite(Sprite::Find(path));
    // Set both ways, so an image that was hidden for want of a picture comes back when a later
    // call finds one.
    image.SetEnabled(image.GetSprite() != nullptr);
}

}  // namespace

void ShowShipPicture(Image& image, const std::string& shipId) {
    ShowPicture(image, "Prefabs/Ships/" + shipId + "/Preview");
}

void ShowShipThumbnail(Image& image, const std::string& shipId) {
    ShowPicture(image, "Prefabs/Ships/" + shipId + "/Thumbnail");
}

void ShowCaptainPortrait(Image& image, const std::string& captainId) {
    ShowPicture(image, "Textures/Captains/" + captainId);
}

void ShowCaptainThumbnail(Image& image, const std::string& captainId) {
    ShowPicture(image, "Textures/Captains/Thumbnails/" + captainId);
}

}  // namespace ironwake
