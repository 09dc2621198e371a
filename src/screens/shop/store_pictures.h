#pragma once

#include <string>

// The pictures of ships and captains. An image whose picture is missing shows nothing.
namespace ironwake {

class Image;

void ShowShipPicture(Image& image, const std::string& shipId);
// The same picture, small enough for a row of the shipyard.
void ShowShipThumbnail(Image& image, const std::string& shipId);
void ShowCaptainPortrait(Image& image, const std::string& captainId);
// The same portrait, small enough for a row of the captains' screen.
void ShowCaptainThumbnail(Image& image, const std::string& captainId);

}  // namespace ironwake
