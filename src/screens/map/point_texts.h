#pragma once

#include <cstdint>
#include <string>

#include "base/decimal.h"
#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/voyage_states.h"

namespace ironwake {

struct MutationDef;

// How buildings and their yields are worded, on the map and at a capture alike.
namespace PointTexts {

std::string BuildingName(BuildingType type);
std::string BuildingDescription(BuildingType type);

// "50% offline income", for a bonus of 0.5.
std::string TradePostYield(float bonus);

// "3 materials an hour".
std::string ResourceYield(int32_t count, CurrencyType currency);

// The number alone, and the sentence around that number once it has been dressed up.
std::string MutationPercent(const Decimal& bonus);
std::string MutationYield(const MutationDef& mutation, const std::string& value);

}  // namespace PointTexts
}  // namespace ironwake
