/*
 * Looks up mutation art, falling back to the default sprite.
 */
#include "screens/progression/mutation_icons.h"

#include "base/log.h"

namespace ironwake {

std::shared_ptr<Sprite> MutationIcons::GetSprite(const std::string& category) const {
    if (!Contains(category)) Log::Error("cant find sprite for: {}", category);
    return GetIcon(category);
}

std::shared_ptr<Sprite> MutationIcons::GetPicture(const std::string& entity, const std::string& parammeter) const {
    // The key has no separator: "Gun" and "Damage" give "GunDamage". A miss is not logged.
    const auto found = _pictures.find(entity + parammeter);
    return found != _pictures.end() ? found->second : GetDefault();
}

}  // namespace ironwake
