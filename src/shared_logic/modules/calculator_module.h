#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "serialization/layouts/ship_states.h"
#include "serialization/layouts/upgrade_states.h"
#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"
#include "shared_logic/modules/armor_info.h"

namespace ironwake {

class EnemyWavesModule;
class GenerationModule;
class InventoryModule;
class IronwakeSettingsModule;
class MapModule;
class MoneyModule;
class MutationsModule;
class PlayerModule;
class ShipModule;
class SkillTreeModule;
class TemporaryUpgradesModule;
struct MutationDef;
struct UnitsDef;
struct UpgradeDef;

// How many levels one press of an upgrade button buys.
enum class UpgradesForTimeType { X1, X10, Max };

// Turns the tables and the player's progress into the numbers of play: strengths, prices, the growth of the enemy,
// and rewards. It keeps nothing. Many results end up in the state, so the type and order of every step are fixed.
class CalculatorModule final : public SharedLogicModule<CalculatorModuleState> {
public:
    // The strength that level, rarity and bonus give an item. Here and below, a null item counts 0.
    double GetInventoryUpgradeBonus(const InventoryItem* item) const;

    // Armour: one plate, or all that the ship carries.
    ArmorInfo GetArmorInfo(const InventoryItem& item, bool useMutations) const;
    ArmorInfo GetArmorInfo(bool useMutations) const;
    double GetArmorPower(const InventoryItem& item, bool useMutations) const;
    double GetArmorPower(const ArmorInfo& info) const;

    // Weapons. Their mutations count whatever useMutations says.
    double GetWeaponDPS(const InventoryItem* item, bool useUpgrades, bool useMutations) const;
    double GetWeaponDamage(const InventoryItem* item, bool useUpgrades, bool useMutations) const;
    double GetDamageFromDPS(std::string_view weaponId, double dps) const;
    double GetDpsFromDamage(std::string_view weaponId, double damage) const;
    double GetWeaponTemporaryUpgradeBonus(const InventoryItem* item, bool useUpgrades) const;
    double GetWeaponMutationBonus(const InventoryItem* item, bool useMutations) const;
    double GetCategoryDPS(ItemCategory category, bool useUpgrades, bool useMutations) const;
    double GetHandWeaponsDPS(bool useUpgrades, bool useMutations) const;
    double GetAutoWeaponsDPS(bool useUpgrades, bool useMutations) const;
    double GetCritChance(std::string_view weaponId) const;

    // Drones. Their "Power" upgrade raises every parameter, whatever useUpgrades says.
    const UnitsDef* GetUnitDef(std::string_view entityId) const;
    const UnitState* GetUnitState(std::span<const UnitState> unitStates, std::string_view entityId) const;
    double GetDroneParammeter(std::span<const UnitState> unitStates, std::string_view entityId, int32_t startValue,
                              std::string_view parammeter, bool useUpgrades, bool useMutations) const;
    double GetDroneParammeter(const UnitState* unitState, std::string_view entityId, int32_t startValue,
                              std::string_view parammeter, bool useUpgrades, bool useMutations) const;
    double GetDronePowerUpgrade(const UnitState& unitState, bool useUpgrades) const;
    double GetDroneHealth(std::span<const UnitState> unitStates, std::string_view entityId, bool useUpgrades,
                          bool useMutations) const;
    double GetDronePower(std::span<const UnitState> unitStates, std::string_view entityId, bool useUpgrades,
                         bool useMutations) const;
    double GetDroneCriticalChance(std::span<const UnitState> unitStates, std::string_view entityId, bool useUpgrades,
                                  bool useMutations) const;
    BigInteger GetMiningReward(const UnitState& unitState) const;

    // Temporary upgrades. With a row, the price is that of the one level; with an id, that of the next levels together.
    double GetTemporaryUpgradeValue(std::string_view id, int32_t level) const;
    BigInteger GetTemporaryUpgradeCost(const UpgradeDef& def, int32_t level) const;
    BigInteger GetTemporaryUpgradeCost(std::string_view id, int32_t upgradesCount = 1) const;
    BigInteger GetTemporaryUpgradeCost(std::string_view id, UpgradesForTimeType upgradesCount) const;
    double GetUnitsCountUpgradeCost(const UpgradeDef& def, int32_t level) const;
    int32_t GetMaxPossibleLevel(const UpgradeDef& def) const;
    // How many of the next levels the player can afford together: from 1, even when broke, to 99.
    int32_t GetUpgradesMaxCount(std::string_view id) const;
    int32_t GetUpgradesMaxCount(std::string_view id, UpgradesForTimeType upgradesCount) const;

    // Each item and mutation is a little better than the one before.
    Decimal GetNewInventoryItemBonus() const;
    Decimal GetNewMutationBonusValue(const MutationDef& def) const;
    Decimal GetMutationBonusWithLevelPoint(std::string_view id, int32_t level) const;

    // Enemies, by EnemyWaveDef id. They grow with the wave index: the sub-wave's number within the generation.
    int32_t GetAiWaveIndex() const;
    ArmorInfo GetAIArmorInfo(std::string_view defId, int32_t rank, std::string_view specialBossId) const;
    double GetAIWeaponDpsSum(std::string_view defId, int32_t rank, std::string_view specialBossId) const;
    double GetAIWeaponDps(std::string_view defId, int32_t weaponsCount, int32_t rank,
                          std::string_view specialBossId) const;
    double GetAiDpsAbout() const;
    double GetAIDroneHealth(std::string_view defId) const;
    double GetAIDronePower(std::string_view defId) const;
    double GetAITorpedoHealth(std::string_view defId) const { return GetAIDroneHealth(defId); }
    double GetAITorpedoDamage(std::string_view defId) const { return GetAIDronePower(defId); }
    double GetDebugDamage() const;

    // Soft rewards, which grow with the wave index too.
    BigInteger GetSubWaveReward() const;
    BigInteger GetWaterChestSoftReward() const;
    BigInteger GetShipKillReward(float specialBossCoeff) const;
    BigInteger GetWaveRewardSoft() const { return 0; }
    BigInteger GetCapturePointRewardSoft(int32_t level) const;
    BigInteger GetSoftByHard(int32_t hardCount) const { return GetSubWaveReward() * hardCount; }
    BigInteger GetWelcomeBackBonus(DateTime now) const;
    BigInteger GetWelcomeBackWithAdsBonus(DateTime now) const { return GetWelcomeBackBonus(now) * 2; }

    std::vector<std::string_view> QueryNames() const override;

private:
    Decimal MutationBonus(std::initializer_list<std::string_view> entities, std::string_view parammeter) const;
    float SkillBonusOverGenerations(std::string_view skillId) const;
    int32_t LevelsInBatch(std::string_view id, UpgradesForTimeType batch) const;
    int32_t LevelsLeft(const UpgradeDef& def) const;
    // Braced, so that the three settings are read in this order, as the server reads them.
    struct WaveCurve {
        float Start;
        float WavesPerStep;
        float Growth;
    };
    double WaveScale(const WaveCurve& curve) const;
    bool IsQuickStartActive() const;

    Injected<ShipModule> _shipModule;
    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<InventoryModule> _inventoryModule;
    Injected<MutationsModule> _mutationsModule;
    Injected<SkillTreeModule> _skillsModule;
    Injected<EnemyWavesModule> _enemyModule;
    Injected<MapModule> _mapModule;
    Injected<IronwakeSettingsModule> _settings;
    Injected<MoneyModule> _moneyModule;
    Injected<PlayerModule> _playerModule;
    Injected<GenerationModule> _generationModule;
};

}  // namespace ironwake
