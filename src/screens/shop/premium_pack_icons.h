#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ironwake {

class Sprite;

struct PackIcon {
    std::string IconId;
    std::shared_ptr<ironwake::Sprite> Sprite;

    static void Fields(auto& self, auto&& field) {
        field("iconId", self.IconId);
        field("sprite", self.Sprite);
    }
};

// The pictures of the shop's offers.
class PremiumPackIcons {
public:
    static void Fields(auto& self, auto&& field) {
        field("icons", self._icons);
        field("defaultSprite", self._defaultSprite);
    }

    // An unknown id is logged as an error, and gives the default sprite.
    std::shared_ptr<Sprite> GetSprite(const std::string& iconId) const;

private:
    std::vector<PackIcon> _icons;
    std::shared_ptr<Sprite> _defaultSprite;
};

}  // namespace ironwake
