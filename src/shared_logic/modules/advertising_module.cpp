/*
 * Limits rewarded videos with a single stored refill time per kind. The public queries and the
 * Show commands share TimeLeft, so what is displayed and what is allowed follow the same rule. A
 * successful show pushes the refill time one period further.
 */
#include "shared_logic/modules/advertising_module.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/enum_names.h"
#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {

int64_t AdvertisingModule::GetAdChestTimeRestrictionLeft(DateTime currentTime) const {
    return TimeLeft(AdType::Chest, State.AdFreeChestTimeRestriction, currentTime);
}

int64_t AdvertisingModule::GetAdGoldTimeRestrictionLeft(DateTime currentTime) const {
    return TimeLeft(AdType::Gold, State.AdFreeGoldTimeRestriction, currentTime);
}

int64_t AdvertisingModule::GetAdRatingTiketsTimeRestrictionLeft(DateTime currentTime) const {
    return TimeLeft(AdType::RatingTickets, State.AdFreeRatingTiketsTimeRestriction, currentTime);
}

bool AdvertisingModule::ShowAdChest() {
    return Show(AdType::Chest, State.AdFreeChestTimeRestriction);
}

bool AdvertisingModule::ShowAdGold() {
    return Show(AdType::Gold, State.AdFreeGoldTimeRestriction);
}

bool AdvertisingModule::ShowAdRatingTikets() {
    return Show(AdType::RatingTickets, State.AdFreeRatingTiketsTimeRestriction);
}

const AdRestrictionDef& AdvertisingModule::Restriction(AdType type) const {
    const AdRestrictionDef* def = FindBy(_defs->AdRestrictionDefs, &AdRestrictionDef::Type, type);
    // A missing row throws, so both queries and shows fail for that kind.
    if (!def) throw std::out_of_range(fmt::format("Videos of type {} have no restriction row", EnumName(type)));
    return *def;
}

// The refill time is the moment from which the whole burst is available again.
int64_t AdvertisingModule::TimeLeft(AdType type, int64_t refillTime, DateTime time) const {
    const AdRestrictionDef& def = Restriction(type);
    // All but one of the shows may be used ahead of the refill. With 3 attempts and 60 seconds,
    // credit is 120 seconds, so a refill 180 seconds away means waiting 60.
    const int64_t credit = (int64_t{def.AttemptCount} - 1) * SecondsToTicks(def.TimeRestrictioSec);
    return std::max<int64_t>(refillTime - time.Ticks - credit, 0);
}

bool AdvertisingModule::Show(AdType type, int64_t& refillTime) {
    const DateTime now = CommandTimestamp();
    // A refused show leaves the refill time untouched.
    if (TimeLeft(type, refillTime, now) > 0) return false;

    // Starting from now when the refill time has passed keeps idle time from building up more than
    // one burst.
    refillTime = std::max(refillTime, now.Ticks) + SecondsToTicks(Restriction(type).TimeRestrictioSec);
    return true;
}

std::vector<std::string_view> AdvertisingModule::QueryNames() const {
    return {"GetAdChestTimeRestrictionLeft", "GetAdGoldTimeRestrictionLeft", "GetAdRatingTiketsTimeRestrictionLeft"};
}

}  // namespace ironwake
