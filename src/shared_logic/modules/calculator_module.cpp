/*
 * Computes the player's combat figures by taking a base number from a definition row and
 * multiplying in item strength, temporary upgrades, mutations and skills. Plates are scaled one by
 * one and then summed, weapons build up a damage rate that is summed by category or turned into
 * damage per shot, and drones share one path in which a bought upgrade scales a start value. No
 * result is stored, so each call reads the injected modules again. The steps mix float, double and
 * Decimal on purpose: regrouping them can change the last digits of a result.
 */
#include "shared_logic/modules/calculator_module.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {
namespace {

namespace Entity = Constants::UpgradeEntities;
namespace Parammeter = Constants::UpgradeParammeteres;

// Only rarities 1, 2 and 3 raise an item; 0, negative numbers and anything above 3 give the
// neutral factor 1.
double RarityFactor(int32_t rarity) {
    switch (rarity) {
        case 1: return 1.5;
        case 2: return 2;
        case 3: return 4;
        default: return 1;
    }
}

// The null test comes first, so callers can hand over whatever a slot holds. Every category but
// armor counts as a weapon.
bool IsWeapon(const InventoryItem* item) {
    return item && item->ItemCategory != ItemCategory::armor;
}

// The player aims these; the others fire by themselves.
bool IsHandWeapon(const InventoryItem& item) {
    // Armor would come out as "not hand" here and so pass for automatic. Callers test IsWeapon
    // first.
    return item.ItemCategory == ItemCategory::heavy || item.ItemCategory == ItemCategory::light;
}

// Not value * (1 + share), which rounds differently.
double Raised(double value, double share) {
    // A value of 200 with a share of 0.25 gives 250, and a share of 0 changes nothing.
    return value + value * share;
}

}  // namespace

// The shares of the listed entities are added before anyone multiplies by them. With 0.1 for the
// first and 0.2 for the second the caller gets 0.3, a factor of 1.3, and not 1.1 * 1.2 = 1.32.
Decimal CalculatorModule::MutationBonus(std::initializer_list<std::string_view> entities,
                                        std::string_view parammeter) const {
    Decimal sum;
    for (std::string_view entity : entities) sum += _mutationsModule->GetBonus(entity, parammeter);
    return sum;
}

// The skill's bonus counts once per generation: 0.02 in generation 5 gives a share of 0.1, and
// generation 0 would cancel it. The result is a float, which callers widen to double.
float CalculatorModule::SkillBonusOverGenerations(std::string_view skillId) const {
    return _skillsModule->GetBonus(skillId) * static_cast<float>(_generationModule->GetGeneration());
}

// An item whose id has no row gets power 0 and so strength 0. The armor and weapon methods lift
// that to 1, so such an item still keeps its base stats there.
double CalculatorModule::GetInventoryUpgradeBonus(const InventoryItem* item) const {
    if (!item) return 0;

    const InventoryItemDef* def = _defs->InventoryItemDefs.Find(item->Id);
    // The level is used as it stands to pick the power, with no offset, so the table needs an
    // entry for each level an item can have.
    const float power = def ? def->UpgradePowers.at(item->Level) : 0;
    // Rarity 2 (factor 2), power 3 and bonus 0.1 give 2 * 3 * 1.1 = 6.6. The 1 is added in
    // Decimal, before the change to double.
    return RarityFactor(item->Rarity) * power * (1 + item->Bonus).ToDouble();
}

// Scales one plate in a fixed order: item strength, then mutations if asked for, then the skill,
// and regeneration last.
ArmorInfo CalculatorModule::GetArmorInfo(const InventoryItem& item, bool useMutations) const {
    // Strength below 1 would weaken the plate under its table values, so it is held at 1 or more.
    const double strength = std::max(1.0, GetInventoryUpgradeBonus(&item));
    const ArmorStatsDef& def = _defs->ArmorStatsDefs.At(item.Id);

    ArmorInfo info{.Health = strength * def.Health, .Armor = strength * def.Armor};
    if (useMutations) {
        info.Health *= (1 + MutationBonus({Entity::All, Entity::Ship}, Parammeter::Health)).ToDouble();
        info.Armor *= (1 + MutationBonus({Entity::All, Entity::Ship}, Parammeter::Armor)).ToDouble();
    }
    // This skill raises Health alone, and it counts even when useMutations is false.
    info.Health = Raised(info.Health, SkillBonusOverGenerations(Constants::Skills::HardenedHull));
    // Regeneration is a share of the finished Armor and Health, so it must come after every bonus.
    // Armor 100, Health 400 and a table value of 0.01 give 5 a second.
    info.Regen = (info.Armor + info.Health) * def.Regen;
    return info;
}

ArmorInfo CalculatorModule::GetArmorInfo(bool useMutations) const {
    ArmorInfo total;
    for (const ShipSlot& slot : _shipModule->GetSlots(ItemCategory::armor)) {
        // A slot may yield null, and the overload for one plate takes a reference, so the test is
        // needed before the call.
        if (const InventoryItem* item = _inventoryModule->GetItemInSlot(slot))
            total.Add(GetArmorInfo(*item, useMutations));
    }
    return total;
}

double CalculatorModule::GetArmorPower(const InventoryItem& item, bool useMutations) const {
    return GetArmorPower(GetArmorInfo(item, useMutations));
}

// Folds the three figures into one number for comparison. Health 400, Armor 100 and Regen 5 give
// 500 / 500 + 5 / 5 = 2.
double CalculatorModule::GetArmorPower(const ArmorInfo& info) const {
    return (info.Armor + info.Health) / 500 + info.Regen / 5;
}

// Upgrade factors multiply, while mutations and the skill come in as shares, one after the other,
// and so compound. Base 10, strength 2 and upgrade 11 make 220; a mutation share of 0.5 makes 330,
// a skill share of 0.1 makes 363, and the map's coefficient scales that last.
double CalculatorModule::GetWeaponDPS(const InventoryItem* item, bool useUpgrades, bool useMutations) const {
    // Null and armor leave here with 0, before the item's id is used. GetCategoryDPS relies on
    // this for slots without an item.
    if (!IsWeapon(item)) return 0;

    double dps = _defs->WeaponStatsIronwakes.At(item->Id).Dps;
    dps *= std::max(1.0, GetInventoryUpgradeBonus(item));
    // A missing upgrade row can give 0 as the value, which would wipe out the weapon's damage; the
    // floor of 1 prevents it.
    dps *= std::max(1.0, GetWeaponTemporaryUpgradeBonus(item, useUpgrades));
    dps = Raised(dps, GetWeaponMutationBonus(item, useMutations));
    dps = Raised(dps, SkillBonusOverGenerations(Constants::Skills::AdvancedWeapons));
    return dps * _mapModule->GetPointDpsCoeff();
}

// With useUpgrades false the result is the value at level 1, not a neutral 1. By the formulas in
// GetTemporaryUpgradeValue that is 11 for hand weapons and 2 for automatic ones.
double CalculatorModule::GetWeaponTemporaryUpgradeBonus(const InventoryItem* item, bool useUpgrades) const {
    if (!IsWeapon(item)) return 0;

    const std::string_view upgradeId = IsHandWeapon(*item) ? UpgradeType::WeaponAttack : UpgradeType::AutoAttack;
    return useUpgrades ? _upgradesModule->GetCurrentValue(upgradeId) : GetTemporaryUpgradeValue(upgradeId, 1);
}

double CalculatorModule::GetWeaponMutationBonus(const InventoryItem* item, bool /*useMutations*/) const {
    if (!IsWeapon(item)) return 0;

    const std::string_view kind = IsHandWeapon(*item) ? Entity::HandWeapon : Entity::AutoWeapon;
    const std::string& type = _defs->WeaponStatsIronwakes.At(item->Id).Type;
    // Four shares are added up, from the widest group to the weapon's own type, so a mutation for
    // any of these groups reaches the weapon.
    return MutationBonus({Entity::All, Entity::Weapon, kind, type}, Parammeter::Damage).ToDouble();
}

double CalculatorModule::GetWeaponDamage(const InventoryItem* item, bool useUpgrades, bool useMutations) const {
    return item ? GetDamageFromDPS(item->Id, GetWeaponDPS(item, useUpgrades, useMutations)) : 0;
}

double CalculatorModule::GetDamageFromDPS(std::string_view weaponId, double dps) const {
    const WeaponStatsIronwake* stats = _defs->WeaponStatsIronwakes.Find(weaponId);
    // One shot has to carry the damage of its own cooldown plus its part of the reload. With a
    // reload of 2 s, a clip of 10, a cooldown of 0.1 s and 100 DPS that is 2 * 100 / 10 + 0.1 *
    // 100 = 30. ClipSize must not be 0, as it divides.
    return stats ? stats->RechargeTime * dps / stats->ClipSize + stats->CooldownTime * dps : 0;
}

// The inverse of GetDamageFromDPS: a full clip's damage over the time to fire and reload it. The
// same weapon with 30 a shot gives 10 * 30 / (2 + 1) = 100. The seconds are held as floats, so a
// round trip need not match to the last digit.
double CalculatorModule::GetDpsFromDamage(std::string_view weaponId, double damage) const {
    const WeaponStatsIronwake* stats = _defs->WeaponStatsIronwakes.Find(weaponId);
    if (!stats) return 0;

    const float firingSeconds = stats->CooldownTime * static_cast<float>(stats->ClipSize);
    const float clipSeconds = stats->RechargeTime + firingSeconds;
    return stats->ClipSize * damage / clipSeconds;
}

double CalculatorModule::GetCategoryDPS(ItemCategory category, bool useUpgrades, bool useMutations) const {
    double dps = 0;
    for (const ShipSlot& slot : _shipModule->GetSlots(category)) {
        dps += GetWeaponDPS(_inventoryModule->GetItemInSlot(slot), useUpgrades, useMutations);
    }
    return dps;
}

// These two categories have to agree with IsHandWeapon, which picks the upgrade and mutations for
// the same weapons.
double CalculatorModule::GetHandWeaponsDPS(bool useUpgrades, bool useMutations) const {
    return GetCategoryDPS(ItemCategory::light, useUpgrades, useMutations) +
           GetCategoryDPS(ItemCategory::heavy, useUpgrades, useMutations);
}

// The categories are named one by one, whereas IsHandWeapon leaves every other weapon as
// automatic. A new automatic category must be added here too, or its damage stays out of the sum.
double CalculatorModule::GetAutoWeaponsDPS(bool useUpgrades, bool useMutations) const {
    return GetCategoryDPS(ItemCategory::antiair, useUpgrades, useMutations) +
           GetCategoryDPS(ItemCategory::torpedo, useUpgrades, useMutations) +
           GetCategoryDPS(ItemCategory::rockets, useUpgrades, useMutations);
}

// The upgrade's value is added to the weapon's own chance, not multiplied. An unknown weapon id
// still gets the upgrade's part.
double CalculatorModule::GetCritChance(std::string_view weaponId) const {
    const WeaponStatsIronwake* stats = _defs->WeaponStatsIronwakes.Find(weaponId);
    const double ownChance = stats ? stats->CriticalChance : 0;
    return ownChance + _upgradesModule->GetCurrentValue(UpgradeType::CritChance);
}

// May be null for an unknown entity. The callers below turn that into 0, except GetMiningReward,
// which throws.
const UnitsDef* CalculatorModule::GetUnitDef(std::string_view entityId) const {
    return FindBy(_defs->UnitsDefs, &UnitsDef::Entity, entityId);
}

// The pointer leads into the caller's span, so it must not outlive those states.
const UnitState* CalculatorModule::GetUnitState(std::span<const UnitState> unitStates,
                                                std::string_view entityId) const {
    return FindBy(unitStates, &UnitState::Entity, entityId);
}

// The unit only names its upgrade. The level is the one that the player has bought.
double CalculatorModule::GetDronePowerUpgrade(const UnitState& unitState, bool useUpgrades) const {
    if (!useUpgrades) return 0;
    // The state's own list of upgrades is searched first, since it gives the id directly.
    if (const auto* upgrade = FindBy(unitState.Upgrades, &UnitUpgradeState::Parammeter, Parammeter::Power)) {
        return _upgradesModule->GetCurrentValue(upgrade->Id);
    }

    // A state without that entry, such as the blank one made in GetDroneParammeter, falls back to
    // the definition row with the same entity.
    const std::string& entity = unitState.Entity;
    const UpgradeDef* def = _defs->UpgradeDefs.FindIf(
        [&](const UpgradeDef& row) { return row.Parammeter == Parammeter::Power && row.Entity == entity; });
    if (!def) throw std::out_of_range(fmt::format("The drone '{}' has no Power upgrade", entity));
    return _upgradesModule->GetCurrentValue(def->Id);
}

double CalculatorModule::GetDroneParammeter(std::span<const UnitState> unitStates, std::string_view entityId,
                                            int32_t startValue, std::string_view parammeter, bool useUpgrades,
                                            bool useMutations) const {
    return GetDroneParammeter(GetUnitState(unitStates, entityId), entityId, startValue, parammeter, useUpgrades,
                              useMutations);
}

double CalculatorModule::GetDroneParammeter(const UnitState* unitState, std::string_view entityId, int32_t startValue,
                                            std::string_view parammeter, bool /*useUpgrades*/,
                                            bool useMutations) const {
    // A drone with no state gets a blank one that holds only its entity, which is enough for
    // GetDronePowerUpgrade to find the upgrade in the table.
    const UnitState unbought{.Entity = entityId};
    // The upgrade value multiplies the start value and is held at 1 or more: value 5 and start 20
    // give 100, which a mutation share of 0.2 then makes 120.
    const double value = std::max(1.0, GetDronePowerUpgrade(unitState ? *unitState : unbought, true)) * startValue;
    if (!useMutations) return value;
    return Raised(value, MutationBonus({Entity::All, Entity::Unit, entityId}, parammeter).ToDouble());
}

// An unknown entity counts 0, but a known one without a Power upgrade makes GetDronePowerUpgrade
// throw.
double CalculatorModule::GetDroneHealth(std::span<const UnitState> unitStates, std::string_view entityId,
                                        bool useUpgrades, bool useMutations) const {
    const UnitsDef* def = GetUnitDef(entityId);
    if (!def) return 0;
    return GetDroneParammeter(unitStates, entityId, def->StartHealth, Parammeter::Health, useUpgrades, useMutations);
}

double CalculatorModule::GetDronePower(std::span<const UnitState> unitStates, std::string_view entityId,
                                       bool useUpgrades, bool useMutations) const {
    const UnitsDef* def = GetUnitDef(entityId);
    if (!def) return 0;
    return GetDroneParammeter(unitStates, entityId, def->StartPower, Parammeter::Power, useUpgrades, useMutations);
}

// Only the unit's row decides the result; states, upgrades and mutations do not change it.
double CalculatorModule::GetDroneCriticalChance(std::span<const UnitState> /*unitStates*/, std::string_view entityId,
                                                bool /*useUpgrades*/, bool /*useMutations*/) const {
    const UnitsDef* def = GetUnitDef(entityId);
    return def ? def->StartCriticalChance : 0;
}

BigInteger CalculatorModule::GetMiningReward(const UnitState& unitState) const {
    const std::string& entity = unitState.Entity;
    const UnitsDef* def = GetUnitDef(entity);
    if (!def) throw std::out_of_range(fmt::format("There is no drone '{}'", entity));

    // Mutations are always on here, and the drone's bought power counts as well, despite the
    // false. The product with the period is the reward for one period.
    const double power = GetDroneParammeter(&unitState, entity, def->StartPower, Parammeter::Power, false, true);
    return BigInteger(power * _settings->MiningDronePeriod());
}

// Each item received so far adds 0.05, so after 7 items the next one gets about 0.35. The product
// is made in float and only then becomes a Decimal.
Decimal CalculatorModule::GetNewInventoryItemBonus() const {
    const float bonus = static_cast<float>(_inventoryModule->GetAmountOfReceivedItems()) * 0.05f;
    return Decimal(bonus);
}

// Each mutation received adds a tenth to the factor. After 10 of them the factor is 2, and a row
// with Bonus 0.2 gives about 0.4. Each step is stored as a float, so it rounds there.
Decimal CalculatorModule::GetNewMutationBonusValue(const MutationDef& def) const {
    const float growth = static_cast<float>(_mutationsModule->GetMutationsReceivedCount()) * 0.1f;
    const float factor = 1 + growth;
    const float bonus = factor * static_cast<float>(def.Bonus);
    return Decimal(bonus);
}

// The bonus grows in a straight line with the level: level 3 with a row Bonus of 0.2 gives 0.6.
Decimal CalculatorModule::GetMutationBonusWithLevelPoint(std::string_view id, int32_t level) const {
    return HollinMathf::WrappingMultiply(level, _defs->MutationDefs.At(id).Bonus);
}

// Nothing ties these strings to the methods, so a renamed or added query must be changed here by
// hand. Overloads share one entry.
std::vector<std::string_view> CalculatorModule::QueryNames() const {
    return {"GetInventoryUpgradeBonus",
            "GetArmorInfo",
            "GetArmorPower",
            "GetWeaponDPS",
            "GetWeaponDamage",
            "GetDamageFromDPS",
            "GetDpsFromDamage",
            "GetWeaponTemporaryUpgradeBonus",
            "GetWeaponMutationBonus",
            "GetCategoryDPS",
            "GetHandWeaponsDPS",
            "GetAutoWeaponsDPS",
            "GetCritChance",
            "GetUnitDef",
            "GetUnitState",
            "GetDroneParammeter",
            "GetDronePowerUpgrade",
            "GetDroneHealth",
            "GetDronePower",
            "GetDroneCriticalChance",
            "GetMiningReward",
            "GetTemporaryUpgradeValue",
            "GetTemporaryUpgradeCost",
            "GetUnitsCountUpgradeCost",
            "GetMaxPossibleLevel",
            "GetUpgradesMaxCount",
            "GetNewInventoryItemBonus",
            "GetNewMutationBonusValue",
            "GetMutationBonusWithLevelPoint",
            "GetAiWaveIndex",
            "GetAIArmorInfo",
            "GetAIWeaponDpsSum",
            "GetAIWeaponDps",
            "GetAiDpsAbout",
            "GetAIDroneHealth",
            "GetAIDronePower",
            "GetAITorpedoHealth",
            "GetAITorpedoDamage",
            "GetDebugDamage",
            "GetSubWaveReward",
            "GetWaterChestSoftReward",
            "GetShipKillReward",
            "GetWaveRewardSoft",
            "GetCapturePointRewardSoft",
            "GetSoftByHard",
            "GetWelcomeBackBonus",
            "GetWelcomeBackWithAdsBonus"};
}

}  // namespace ironwake
