/*
 * Looks up an upgrade's sprite, logging a warning first when the id is unknown.
 */
#include "screens/upgrades/upgrade_icons.h"

#include "base/log.h"

namespace ironwake {

std::shared_ptr<Sprite> UpgradeIcons::GetSprite(const std::string& id) const {
    if (!Contains(id)) Log::Warning("cant find sprite for: {}", id);
    return GetIcon(id);
}

}  // namespace ironwake
