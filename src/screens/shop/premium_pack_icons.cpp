/*
 * Finds an offer's sprite by icon id; the default replaces a missing entry, not an entry whose
 * sprite is null.
 */
#include "screens/shop/premium_pack_icons.h"

#include "base/log.h"
#include "foundation/core/collections/list_search.h"

namespace ironwake {

std::shared_ptr<Sprite> PremiumPackIcons::GetSprite(const std::string& iconId) const {
    if (const PackIcon* icon = FindBy(_icons, &PackIcon::IconId, iconId)) return icon->Sprite;
    Log::Error("cant find sprite for: {}", iconId);
    return _defaultSprite;
}

}  // namespace ironwake
