/*
 * Looks a sprite up by name, first among the atlas files and then among the loose sprites. Both
 * indexes are built on the first lookup, so later changes to `Sprites` are not seen.
 */
#include "ui/library/sprites_database.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/drawing/sprite.h"
#include "foundation/core/text/letter_case.h"

namespace ironwake {

REGISTER_COMPONENT(SpritesDatabase);

std::shared_ptr<Sprite> SpritesDatabase::GetSprite(const std::string& name) {
    if (!std::exchange(_initDone, true)) Init();

    if (const auto packed = _atlasPaths.find(name); packed != _atlasPaths.end()) return Sprite::Find(packed->second);
    for (const std::string& spelling : {name, ToLower(name)}) {
        if (const auto loose = _spritesDict.find(spelling); loose != _spritesDict.end()) return loose->second;
    }
    Log::Error("Can't find sprite with name: '{}'", name);
    return _defaultSprite;
}

void SpritesDatabase::Init() {
    for (const std::string& atlas : _atlases) {
        for (const std::string& path : Resources::List(atlas, ".png")) {
            // `emplace` keeps the first path for a name, which lets earlier atlases win. Without a
            // slash, npos + 1 wraps to 0 and the whole path is the key.
            _atlasPaths.emplace(path.substr(path.rfind('/') + 1), path);
        }
    }
    for (const std::shared_ptr<Sprite>& sprite : Sprites) {
        if (!sprite) continue;
        // Here a later sprite replaces an earlier one of the same name.
        _spritesDict[sprite->Name()] = sprite;
        _spritesDict[ToLower(sprite->Name())] = sprite;
    }
}

}  // namespace ironwake
