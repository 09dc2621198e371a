#pragma once

#include "screens/progression/icon_table.h"

namespace ironwake {

// The picture of each upgrade, and of each kind of drone.
class UpgradeIcons final : public IconTable {
public:
    // An unknown id gives the default, with a warning.
    std::shared_ptr<Sprite> GetSprite(const std::string& id) const;
};

}  // namespace ironwake
