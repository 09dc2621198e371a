/*
 * Sets the value and price of each level of the temporary upgrades, and works out how many levels
 * a purchase covers. A batch choice becomes a count of levels, the count is limited by the
 * player's soft money and by the levels left, and the prices of those levels are summed. A price
 * belongs to the level being bought, so every walk starts one above the current level. Levels and
 * money are read from their modules on each call and never changed here.
 */
#include "shared_logic/modules/calculator_module.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {
namespace {

namespace Entity = Constants::UpgradeEntities;
namespace Parammeter = Constants::UpgradeParammeteres;

// Both the top level of a Count upgrade and the length of each price row. If it is raised, a row
// without a new price would hold 0 there.
constexpr int32_t kMaxDronesOfAKind = 3;
// Bounds the walk in GetUpgradesMaxCount, as most upgrades have no real top level.
constexpr int32_t kMaxLevelsAtOnce = 99;

// What the first, second and third drone of a kind cost.
struct DronePrices {
    std::string_view Kind;
    std::array<double, kMaxDronesOfAKind> Prices;
};

// Rows are found by the upgrade's entity. A kind not listed here has price 0, which
// GetUpgradesMaxCount takes as the end of the walk.
constexpr DronePrices kDronePrices[] = {
    {Entity::LaserDrone, {50, 3'000, 150'000}},
    {Entity::MachinegunDrone, {1'500, 45'000, 2'700'000}},
    {Entity::HealDrone, {5'000, 200'000, 15'000'000}},
    {Entity::RepairDrone, {5'000'000, 500'000'000, 100'000'000'000}},
    {Entity::MiningDrone, {10'000, 500'000, 50'000'000}},
};

bool IsDronePower(const UpgradeDef& def) {
    return def.Category == Constants::UpgradeCategories::Units && def.Parammeter == Parammeter::Power;
}

// Levels 50 and 250 each make drones stronger, and every attack upgrade dearer.
template <class T>
T ByStage(int32_t level, T early, T middle, T late) {
    // The bounds belong to the later stage: 49 is early, 50 and 249 are middle, 250 is late.
    if (level < 50) return early;
    return level < 250 ? middle : late;
}

// The rate is a float on the server, so 1.06 is not quite 1.06.
double Growth(float rate, int32_t level) {
    // Level 1 gives a factor of 1, and level 3 at a rate of 1.15 gives about 1.3225.
    return std::pow(double{rate}, static_cast<double>(HollinMathf::WrappingSubtract(level, 1)));
}

// The exponential is added to the base and the square term, not multiplied by them. Base 50 at
// level 10 gives about 50 + 33.3 + 3.5 = 86.9 before it becomes a BigInteger.
BigInteger AttackPrice(float base, int32_t level) {
    // The divisor shrinks at each stage, so the price jumps there: the square term is about 800 at
    // level 49 and 1250 at level 50.
    const float slope = static_cast<float>(level) / ByStage(level, 3.f, 2.f, 1.f);
    const float rise = slope * static_cast<float>(level);
    const float earlyPrice = base + rise;
    return BigInteger(Growth(1.15f, level) + earlyPrice);
}

}  // namespace

double CalculatorModule::GetTemporaryUpgradeValue(std::string_view id, int32_t level) const {
    const UpgradeDef* def = _defs->UpgradeDefs.Find(id);
    if (!def) return 0;

    const double nextLevel = HollinMathf::WrappingAdd(level, 1);
    // The two attack ids are tested before the parameter, so their own formulas win. At level 1
    // they give 11 and 2.
    if (id == UpgradeType::WeaponAttack) return Growth(1.06f, level) * 11;
    if (id == UpgradeType::AutoAttack) return Growth(1.07f, level) * 2;
    if (IsDronePower(*def)) return Growth(1.06f, level) * ByStage(level, 5, 6, 8);
    if (def->Parammeter == Parammeter::CritChance) return nextLevel;
    // The level of a Count upgrade is itself the number of drones.
    if (def->Parammeter == Parammeter::Count) return level;
    return nextLevel * nextLevel;
}

BigInteger CalculatorModule::GetTemporaryUpgradeCost(const UpgradeDef& def, int32_t level) const {
    if (def.Id == UpgradeType::WeaponAttack) return AttackPrice(50, level);
    if (def.Id == UpgradeType::AutoAttack) return AttackPrice(45, level);
    if (IsDronePower(def)) return AttackPrice(100, level);
    // Each level costs ten times the one before: level 3 costs 1000.
    if (def.Parammeter == Parammeter::CritChance) return BigInteger(std::pow(10.0, static_cast<double>(level)));
    if (def.Parammeter == Parammeter::Count) return BigInteger(GetUnitsCountUpgradeCost(def, level));
    return 0;
}

double CalculatorModule::GetUnitsCountUpgradeCost(const UpgradeDef& def, int32_t level) const {
    const DronePrices* drone = FindBy(kDronePrices, &DronePrices::Kind, def.Entity);
    // Levels count from 1 and the array from 0. The range test guards the index, so the second
    // laser drone costs 3'000 and a fourth costs 0.
    return drone && level >= 1 && level <= kMaxDronesOfAKind ? drone->Prices[level - 1] : 0;
}

int32_t CalculatorModule::GetMaxPossibleLevel(const UpgradeDef& def) const {
    return def.Parammeter == Parammeter::Count ? kMaxDronesOfAKind : std::numeric_limits<int32_t>::max();
}

int32_t CalculatorModule::LevelsLeft(const UpgradeDef& def) const {
    return HollinMathf::WrappingSubtract(GetMaxPossibleLevel(def), _upgradesModule->GetUpgradeLevel(def.Id));
}

// Levels past the last cost nothing, so they are not visited, however many are asked for.
BigInteger CalculatorModule::GetTemporaryUpgradeCost(std::string_view id, int32_t upgradesCount) const {
    const UpgradeDef& def = _defs->UpgradeDefs.At(id);
    const int32_t level = _upgradesModule->GetUpgradeLevel(id);
    // With a laser drone at level 1 and 10 levels asked for, only 2 are left, and the total is
    // 3'000 + 150'000 = 153'000.
    const int32_t pricedLevels = std::min(upgradesCount, LevelsLeft(def));

    BigInteger total;
    for (int32_t bought = 0; bought < pricedLevels; ++bought) total += GetTemporaryUpgradeCost(def, level + bought + 1);
    return total;
}

BigInteger CalculatorModule::GetTemporaryUpgradeCost(std::string_view id, UpgradesForTimeType upgradesCount) const {
    return GetTemporaryUpgradeCost(id, LevelsInBatch(id, upgradesCount));
}

// Buys levels one after another from a copy of the player's soft money until the next one is too
// dear.
int32_t CalculatorModule::GetUpgradesMaxCount(std::string_view id) const {
    const UpgradeDef& def = _defs->UpgradeDefs.At(id);
    const int32_t level = _upgradesModule->GetUpgradeLevel(id);
    const int32_t most = std::min(kMaxLevelsAtOnce, LevelsLeft(def));

    BigInteger purse = _moneyModule->Soft();
    int32_t count = 0;
    for (; count < most; ++count) {
        const BigInteger price = GetTemporaryUpgradeCost(def, level + count + 1);
        // A price of 0 marks a level that is not sold. Without this test a free level would never
        // empty the purse and the count would run on to the limit.
        if (price <= 0 || price > purse) break;
        purse -= price;
    }
    // A result of 1 does not prove that the player can pay, or even that a level is left.
    return std::max(count, 1);
}

int32_t CalculatorModule::LevelsInBatch(std::string_view id, UpgradesForTimeType batch) const {
    // Ten is the most, not a promise: money for 4 levels gives 4.
    if (batch == UpgradesForTimeType::X10) return std::min(10, GetUpgradesMaxCount(id));
    return batch == UpgradesForTimeType::Max ? GetUpgradesMaxCount(id) : 1;
}

int32_t CalculatorModule::GetUpgradesMaxCount(std::string_view id, UpgradesForTimeType upgradesCount) const {
    if (upgradesCount != UpgradesForTimeType::X10 && upgradesCount != UpgradesForTimeType::Max) return 1;
    // LevelsInBatch gives at least 1, so this limit is what brings a fully bought Count upgrade
    // down to 0.
    return std::min(LevelsInBatch(id, upgradesCount), LevelsLeft(_defs->UpgradeDefs.At(id)));
}

}  // namespace ironwake
