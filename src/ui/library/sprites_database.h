#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

class Sprite;

// Finds the icons that definitions name.
class SpritesDatabase final : public Component {
public:
    // Loose sprites, which are also found by their names in lower case.
    std::vector<std::shared_ptr<Sprite>> Sprites;

    static void Fields(auto& self, auto&& field) {
        field("defaultSprite", self._defaultSprite);
        field("atlases", self._atlases);
        field("sprites", self.Sprites);
    }

    // An unknown name is logged, and gives the default sprite.
    std::shared_ptr<Sprite> GetSprite(const std::string& name);

private:
    void Init();

    std::shared_ptr<Sprite> _defaultSprite;
    // Folders of sprites, searched in this order and before the loose ones.
    std::vector<std::string> _atlases;

    std::map<std::string, std::string> _atlasPaths;
    std::map<std::string, std::shared_ptr<Sprite>> _spritesDict;
    bool _initDone = false;
};

}  // namespace ironwake
