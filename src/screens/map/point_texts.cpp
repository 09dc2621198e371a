/*
 * Builds text keys from enum names and definition fields and looks them up, so a new building,
 * currency or mutation needs a text under the matching key.
 */
#include "screens/map/point_texts.h"

#include "base/enum_names.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake::PointTexts {

using LocalizedString::GetValue;

std::string BuildingName(BuildingType type) {
    return GetValue("MapPoint/" + EnumName(type));
}

std::string BuildingDescription(BuildingType type) {
    return GetValue("MapPoint/" + EnumName(type) + "Desc");
}

std::string TradePostYield(float bonus) {
    return GetValue("MapPoint/TradePostMechanicDesc", bonus * 100);
}

std::string ResourceYield(int32_t count, CurrencyType currency) {
    return GetValue("MapPoint/ResMechanicDesc", count, GetValue("MapPoint/" + EnumName(currency)));
}

std::string MutationPercent(const Decimal& bonus) {
    // Not multiplied by 100, unlike the bonus in TradePostYield: a bonus of 5 already means 5
    // percent. The caller adds the plus and percent signs.
    return BigValueHelper::Format(bonus, 1);
}

std::string MutationYield(const MutationDef& mutation, const std::string& value) {
    return GetValue("Technologies/Widget/" + mutation.Entity + mutation.Parammeter, value);
}

}  // namespace ironwake::PointTexts
