/*
 * Pins the balance formulas to exact numbers: upgrade prices and values, weapon and armour
 * strength, drones, enemies, bosses and rewards. Each test builds its situation by writing
 * definition rows, settings and module state directly, then asks the calculator, which combines
 * them. Doubles are mostly compared without tolerance, so even reordering a multiplication in a
 * formula can fail a test. When a number changes here, the result of the rules has changed too.
 */
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

// Supplies small definition tables that the tests share, and helpers that write wave, mutation and
// skill state straight into the modules instead of playing up to it. A test that needs other rows
// sets them itself.
class CalculatorModuleTest : public ModuleTest {
protected:
    CalculatorModuleTest() {
        SetRows(Defs.UpgradeDefs, R"([
            {"Id": "WeaponAttack"}, {"Id": "AutoAttack"}, {"Id": "CritChance", "Parammeter": "CritChance"},
            {"Id": "Other"}, {"Id": "MinerPower", "Entity": "MiningDrone", "Category": "Units", "Parammeter": "Power"},
            {"Id": "Repairers", "Entity": "RepairDrone", "Category": "Units", "Parammeter": "Count"}])");
        SetRows(Defs.SkillTreeDefs, R"([{"Id": "QuickStart", "Bonus": 1, "SecondParam": 10},
            {"Id": "AdvancedWeapons", "Bonus": 0.1}, {"Id": "HardenedHull", "Bonus": 0.07}])");
        SetRows(Defs.WeaponStatsIronwakes, R"([
            {"Id": "turret_1", "Type": "Turret", "Dps": 10, "ClipSize": 4, "RechargeTime": 2, "CooldownTime": 0.25},
            {"Id": "enemy_gun", "Dps": 3.3}, {"Id": "armor_1"}])");
    }

    CalculatorModule& Calculator() { return Get<CalculatorModule>(); }

    // Splits an index counted from 1 into finished packs of ten and a sub-wave from 1 to 10: 43
    // becomes 4 packs and sub-wave 3, and 10 becomes 0 packs and sub-wave 10. The index must be at
    // least 1.
    void SetWaveIndex(int32_t index) {
        Get<MapModule>().State.AllCompletedWavesInGenerate = (index - 1) / 10;
        Get<EnemyWavesModule>().SetSubWaveNum((index - 1) % 10 + 1);
    }

    // Adds a percentage to the entity's entry, creating the entry first if there is none. Repeated
    // calls for one entity collect in the same entry, so Health and Armor of "Ship" stand side by
    // side.
    void Mutate(const char* entity, const char* parammeter, int percent) {
        auto& entries = Get<MutationsModule>().State.EntityMutations;
        if (!Get<MutationsModule>().GetEntityMutation(entity)) entries.push_back({.Entity = entity});
        for (EntityMutationState& entry : entries) {
            if (entry.Entity == entity) entry.Mutations.push_back({parammeter, percent});
        }
    }

    // Writes the skill into the state without running a command, so nothing is paid for it.
    void Learn(const char* skill) { Get<SkillTreeModule>().State.ActiveSkills.push_back({skill, 1}); }
};

TEST_F(CalculatorModuleTest, UpgradePricesFollowTheirCurvesToTheLastDigit) {
    // Repairers has three levels for sale; level 0 and anything past the last cost 0, which
    // callers must not read as a free upgrade. WeaponAttack rises by about 2 percent from level 1
    // to 2 but by 34 percent from 49 to 50, so the rows on both sides of 50 catch a step taken one
    // level off.
    const std::tuple<const char*, int32_t, int64_t> cases[] = {{"WeaponAttack", 1, 51},
                                                               {"WeaponAttack", 2, 52},
                                                               {"WeaponAttack", 10, 86},
                                                               {"WeaponAttack", 49, 1669},
                                                               {"WeaponAttack", 50, 2242},
                                                               {"WeaponAttack", 249, 1129957670861029},
                                                               {"WeaponAttack", 250, 1299451294576735},
                                                               {"AutoAttack", 10, 81},
                                                               {"MinerPower", 10, 136},
                                                               {"CritChance", 3, 1000},
                                                               {"Repairers", 3, 100'000'000'000},
                                                               {"Repairers", 4, 0},
                                                               {"Repairers", 0, 0},
                                                               {"Other", 1, 0}};
    for (auto [id, level, price] : cases) {
        EXPECT_EQ(Calculator().GetTemporaryUpgradeCost(Defs.UpgradeDefs.At(id), level), price) << id << ' ' << level;
    }
}

TEST_F(CalculatorModuleTest, UpgradeValuesFollowTheirCurvesToTheLastBit) {
    // MinerPower normally grows by 6 percent a level, as from 0 to 1, but by about 27 percent from
    // 49 to 50 and 41 percent from 249 to 250. The long fractions come from float factors widened
    // to double: 5 / 1.06f is 4.7169813867, while 5 / 1.06 would be 4.7169811321. An unknown id
    // gives 0 instead of throwing.
    const std::tuple<const char*, int32_t, double> cases[] = {{"WeaponAttack", 10, 18.584259520160444},
                                                              {"AutoAttack", 2, 2.140000104904175},
                                                              {"MinerPower", 0, 4.716981386705509},
                                                              {"MinerPower", 1, 5},
                                                              {"MinerPower", 49, 81.9691462545019},
                                                              {"MinerPower", 50, 104.26474840735179},
                                                              {"MinerPower", 249, 11324004.204960033},
                                                              {"MinerPower", 250, 16004591.74572389},
                                                              {"CritChance", 4, 5},
                                                              {"Repairers", 4, 4},
                                                              {"Other", 2, 9},
                                                              {"unknown", 2, 0}};
    for (auto [id, level, value] : cases)
        EXPECT_EQ(Calculator().GetTemporaryUpgradeValue(id, level), value) << id << ' ' << level;
}

TEST_F(CalculatorModuleTest, ABatchIsAsManyLevelsAsThePurseAndTheUpgradeAllow) {
    using enum UpgradesForTimeType;
    const BigInteger fortune = BigInteger::Pow(10, 30);
    // The first three WeaponAttack levels cost 51 + 52 + 54 = 157, so 156 buys two and 157 buys
    // three. An empty purse still gives 1, so there is a next level to show a price for. X10 is
    // cut to what the purse can pay, and Max stops at 99 however large the fortune.
    const std::tuple<const char*, BigInteger, UpgradesForTimeType, int32_t> cases[] = {
        {"WeaponAttack", 0, Max, 1},        {"WeaponAttack", 156, Max, 2},    {"WeaponAttack", 157, Max, 3},
        {"WeaponAttack", 157, X10, 3},      {"WeaponAttack", fortune, X1, 1}, {"WeaponAttack", fortune, X10, 10},
        {"WeaponAttack", fortune, Max, 99}, {"Repairers", fortune, Max, 3}};
    for (const auto& [id, soft, batch, count] : cases) {
        Purse().Soft = soft;
        EXPECT_EQ(Calculator().GetUpgradesMaxCount(id, batch), count) << id << ' ' << soft;
    }
    // The purse still holds the fortune from the last row.
    EXPECT_EQ(Calculator().GetTemporaryUpgradeCost("WeaponAttack", X10), 644);
    // The sum ends at the last level that exists: level 3 costs 100'000'000'000, and the first two
    // add 505'000'000. A batch of INT32_MAX must therefore not be walked level by level to its
    // end.
    EXPECT_EQ(Calculator().GetTemporaryUpgradeCost("Repairers", INT32_MAX), 100'505'000'000);
}

TEST_F(CalculatorModuleTest, AWeaponGainsFromItsItemUpgradeMutationsAndSkill) {
    Mutate("All", "Damage", 10);
    Mutate("Weapon", "Damage", 11);
    Mutate("HandWeapon", "Damage", 12);
    Mutate("Turret", "Damage", 13);
    // This one must not count for a turret; its 500 percent is large enough to show at once if it
    // did.
    Mutate("AutoWeapon", "Damage", 500);
    Learn("AdvancedWeapons");
    Get<GenerationModule>().State.Generation = 3;

    InventoryItem item{"turret_1", 1, ItemCategory::light, 0, Decimal::Parse("0.15"), 3};
    EXPECT_EQ(Calculator().GetInventoryUpgradeBonus(&item), 4 * 2 * 1.15);
    // Dps 10 times the item bonus 9.2 is 92, times 11 for the first WeaponAttack level is 1012.
    // The four matching mutations are added, not multiplied: 10 + 11 + 12 + 13 = 46 percent gives
    // 1477.52. The skill adds 0.1 for each of 3 generations, and 1477.52 * 1.3 is 1920.776.
    EXPECT_EQ(Calculator().GetWeaponDPS(&item, false, false), 1920.7760176134109);
    // An upgrade that was never bought stands one step below its first level.
    EXPECT_DOUBLE_EQ(Calculator().GetWeaponDPS(&item, true, true), 1920.7760176134109 / 1.06f);
    // A clip of 4 shots takes 4 * 0.25 + 2 = 3 seconds, so 8 damage a second is 24 a clip, or 6 a
    // shot. The next line goes the same way back.
    EXPECT_EQ(Calculator().GetDamageFromDPS("turret_1", 8), 6);
    EXPECT_EQ(Calculator().GetDpsFromDamage("turret_1", 6), 8);

    item.Rarity = 5;
    EXPECT_EQ(Calculator().GetInventoryUpgradeBonus(&item), 2 * 1.15);
    item.Level = 2;
    // Level 2 lies beyond the values the bonus is looked up in, and that is an error, not a bonus
    // of 1.
    EXPECT_THROW(Calculator().GetInventoryUpgradeBonus(&item), std::out_of_range);
    EXPECT_EQ(Calculator().GetWeaponDPS(Get<InventoryModule>().GetItemByUniqueId(1), true, true), 0);
}

TEST_F(CalculatorModuleTest, ArmourGainsFromItsItemMutationsAndSkill) {
    SetRows(Defs.ArmorStatsDefs, R"([{"Id": "armor_1", "Health": 100, "Armor": 10, "Regen": 0.01}])");
    Mutate("All", "Health", 10);
    Mutate("Ship", "Health", 11);
    Mutate("Ship", "Armor", 12);
    // With false, the 21 percent of Health mutations stored above are left out, and the plain 100
    // remains.
    EXPECT_EQ(Calculator().GetArmorInfo(false).Health, 100);

    Learn("HardenedHull");
    Get<GenerationModule>().State.Generation = 3;
    const ArmorInfo info =
        Calculator().GetArmorInfo({"armor_1", 1, ItemCategory::armor, 1, Decimal::Parse("0.1"), 1}, true);
    // The item multiplies by 3.3, the mutations by 1.21 (10 + 11 percent) and the skill by 1.21
    // (0.07 for each of 3 generations): 100 * 3.3 * 1.21 * 1.21 = 483.153. Armor gets the item and
    // its own 12 percent but not the skill: 10 * 3.3 * 1.12 = 36.96.
    EXPECT_EQ(info.Health, 483.1530033320189);
    EXPECT_EQ(info.Armor, 36.96);
    EXPECT_EQ(info.Regen, 5.201129917065874);
    EXPECT_EQ(Calculator().GetArmorPower(ArmorInfo{900, 100, 15}), 5);
}

TEST_F(CalculatorModuleTest, ASlotWhoseItemWasScrappedCountsAsEmpty) {
    EXPECT_EQ(Calculator().GetHandWeaponsDPS(false, false), 110);
    for (int64_t id : {0, 1}) ASSERT_TRUE(Run(InventoryModule_ScrapItem{InventoryItem{.UniqueId = id}}));
    // Scrapping removes the item but leaves the slot referring to it. IsEmpty() is therefore not
    // enough to tell whether there is gear to count, and the calculator has to cope with an item
    // that is no longer found.
    EXPECT_FALSE(Get<ShipModule>().GetSlot(ItemCategory::armor, 0)->IsEmpty());
    EXPECT_EQ(Calculator().GetHandWeaponsDPS(true, true), 0);
    EXPECT_EQ(Calculator().GetArmorInfo(true).Health, 0);
}

TEST_F(CalculatorModuleTest, ADroneGrowsWithTheLevelBoughtNotTheLevelItClaims) {
    SetRows(Defs.UnitsDefs,
            R"([{"Entity": "MiningDrone", "StartPower": 3, "StartHealth": 20}, {"Entity": "HealDrone"}])");
    Get<TemporaryUpgradesModule>().State.Upgrades.push_back({"MinerPower", 1});
    Mutate("Unit", "Power", 25);
    Mutate("MiningDrone", "Power", 25);

    UnitState miner{.Entity = "MiningDrone"};
    // The unit carries its own figure of 500, which must not reach the result; what counts is the
    // level stored in the upgrades module.
    miner.Upgrades.push_back({"MinerPower", "Power", 500});
    EXPECT_EQ(Calculator().GetMiningReward(miner), 112);
    // StartPower 3 times 5, the value of MinerPower at level 1, is 15. Health uses the same
    // upgrade: 20 * 5 = 100.
    EXPECT_EQ(Calculator().GetDronePower({}, "MiningDrone", false, false), 15);
    EXPECT_EQ(Calculator().GetDroneHealth({}, "MiningDrone", false, true), 100);
    EXPECT_EQ(Calculator().GetDroneHealth({}, "unknown", true, true), 0);
    // An entity without a row gives 0, but HealDrone has a row and no Units upgrade, and that
    // throws.
    EXPECT_THROW(Calculator().GetDroneHealth({}, "HealDrone", true, true), std::out_of_range);
}

TEST_F(CalculatorModuleTest, EnemiesAndRewardsGrowWithTheWaveIndex) {
    SetRows(Defs.EnemyWaveDefs, R"([{"Id": "boat", "HealthKoeff": 1}])");
    // By index 400 the chest and sub-wave rewards no longer fit in 32 bits, so a narrower type
    // anywhere in the sum would show.
    const std::tuple<int32_t, double, double, int64_t, int64_t, int64_t> cases[] = {
        {1, 10.199999809265137, 1.0099999904632568, 10, 5, 2},
        {43, 318.8838391887401, 24.51633881588442, 80, 42, 18},
        {400, 47684617170086.59, 2649145398338.144, 3987039104, 2563096567, 1708731044}};
    for (auto [index, health, damage, chest, subWave, kill] : cases) {
        SetWaveIndex(index);
        EXPECT_EQ(Calculator().GetAiWaveIndex(), index);
        EXPECT_EQ(Calculator().GetAIArmorInfo("boat", 0, "").Health, health);
        EXPECT_EQ(Calculator().GetAiDpsAbout(), damage);
        EXPECT_EQ(Calculator().GetWaterChestSoftReward(), chest);
        EXPECT_EQ(Calculator().GetSubWaveReward(), subWave);
        EXPECT_EQ(Calculator().GetShipKillReward(1), kill);
    }
}

// The first bad setting of a curve is the one reported, as on the server.
TEST_F(CalculatorModuleTest, ACurveReadsItsSettingsInOrder) {
    SetSetting("KillRewardC1", "one");
    // With two bad settings, the message tells which was read first. C++ leaves the order of
    // evaluating function arguments open, so reading the settings inside one call's argument list
    // would not keep this.
    SetSetting("KillRewardC3", "three");
    EXPECT_THAT([&] { Calculator().GetShipKillReward(1); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("KillRewardC1")));
}

TEST_F(CalculatorModuleTest, ABossIsScaledByItsRankAndItsMapPoint) {
    SetRows(Defs.EnemyWaveDefs, R"([
        {"Id": "boss", "HealthKoeff": 1.1, "DpsKoeff": 0.9, "HasArmor": true, "WeaponId": "enemy_gun"}])");
    SetRows(Defs.BossInPointDefs, R"([{"Id": "kraken", "HPCoeff": 1.3, "DPSCoeff": 1.7}])");
    SetSetting("HPBossWaveCoeffRank1", "2.2");
    SetSetting("DPSBossWaveCoeffRank1", "1.4");
    SetWaveIndex(43);

    // The factors multiply: 318.8838 at index 43, times 1.1 for the enemy, 2.2 for the rank and
    // 1.3 for the map point, is 1003.2086. Damage goes alike: 24.5163 * 0.9 * 1.4 * 1.7, times the
    // gun's 3.3, is 173.296.
    EXPECT_EQ(Calculator().GetAIArmorInfo("boss", 1, "kraken").Health, 1003.2085647782245);
    EXPECT_EQ(Calculator().GetAIArmorInfo("boss", 1, "kraken").Armor, 1003.2085647782245 / 2);
    EXPECT_EQ(Calculator().GetAIWeaponDpsSum("boss", 1, "kraken"), 173.29618987278988);
    // Rank 0 and an unknown map point both leave the health unscaled.
    EXPECT_EQ(Calculator().GetAIArmorInfo("boss", 0, "unknown").Health, Calculator().GetAIDroneHealth("boss"));
    EXPECT_THROW(Calculator().GetAIArmorInfo("boss", 2, ""), std::out_of_range);
}

TEST_F(CalculatorModuleTest, QuickStartEndsAtItsLimitAndMutationsRaiseRewards) {
    Learn("QuickStart");
    SetWaveIndex(10);
    // Index 10 equals the skill's SecondParam and is the last to get the bonus; at 11 the reward
    // falls back to the plain curve.
    EXPECT_EQ(Calculator().GetSubWaveReward(), 15);
    SetWaveIndex(11);
    EXPECT_EQ(Calculator().GetSubWaveReward(), 8);

    Mutate("WaveReward", "SoftRewards", 50);
    Mutate("EnemyReward", "SoftRewards", 100);
    // WaveReward adds half to the 8 above and makes it 12. The 100 percent of EnemyReward must not
    // show here.
    EXPECT_EQ(Calculator().GetSubWaveReward(), 12);
    EXPECT_EQ(Calculator().GetCapturePointRewardSoft(3), 36);
    EXPECT_EQ(Calculator().GetShipKillReward(2.5f), 17);
}

TEST_F(CalculatorModuleTest, TimeAwayPaysForEachHalfHourOfOneDay) {
    EXPECT_EQ(Calculator().GetWelcomeBackBonus(Now), 0);
    Run(PlayerModule_SetExitTime{});
    // Each full half hour pays 2, so 29 minutes pay nothing. Three days pay no more than one: 48
    // half hours * 2 = 96.
    for (auto [minutes, reward] : {std::pair{29, 0}, {30, 2}, {3 * 1440, 96}, {-60, -4}}) {
        EXPECT_EQ(Calculator().GetWelcomeBackBonus(Now + TimeSpan::FromMinutes(minutes)), reward) << minutes;
    }
}

}  // namespace
}  // namespace ironwake
