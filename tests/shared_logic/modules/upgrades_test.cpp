/*
 * Checks three ways of growing stronger: temporary upgrades paid in Soft, mutations paid in Hard
 * and skills paid in Technology. The fixture fills small definition tables; the tests then set the
 * purse, run commands and compare balances, raised events and reported spending. Purses are often
 * set to the exact price or one below it, which separates a refusal for money from a refusal by
 * another rule. Where definitions change halfway through a test, a Restart comes before the next
 * command.
 */
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

class UpgradesTest : public ModuleTest {
protected:
    // The gaps in these rows matter as much as their values: CritChance has no CanUpgrade, retired
    // has no IsActive, hull has no Category and Gift has no Cost. Filling one in changes what the
    // tests below expect.
    UpgradesTest() {
        SetRows(Defs.UpgradeDefs, R"([
            {"Id": "WeaponAttack", "CanUpgrade": true, "Group": "guns", "MainUpgrade": true},
            {"Id": "AutoAttack", "CanUpgrade": true, "Group": "guns", "UnlockUpgrade": "WeaponAttack"},
            {"Id": "CritChance", "Parammeter": "CritChance"},
            {"Id": "Lasers", "CanUpgrade": true, "Entity": "LaserDrone", "Parammeter": "Count", "Group": "drones"}])");
        SetRows(Defs.MutationDefs, R"([
            {"Id": "power", "Entity": "All", "Category": "All", "Parammeter": "Damage", "Bonus": 10, "IsActive": true},
            {"Id": "retired", "Entity": "Ship", "Category": "Flagship", "Parammeter": "Armor", "Bonus": 1},
            {"Id": "relic", "Entity": "All", "Parammeter": "Armor", "Bonus": 1, "IsActive": true, "MapOnly": true},
            {"Id": "hull", "Entity": "All", "Parammeter": "Health", "Bonus": 7, "IsActive": true}])");
        SetRows(Defs.SkillTreeDefs, R"([{"Id": "Bulk", "Cost": 10, "Levels": 3, "Bonus": 0.25, "MapLevel": [0, 2]},
            {"Id": "Gift", "Levels": 1, "MapLevel": [0]}])");
        SetRows(Defs.MapLevelDefs, R"([{"Level": 1}, {"Level": 2, "CountCapturePoints": 1}])");
    }

    TemporaryUpgradesModule& Upgrades() { return Get<TemporaryUpgradesModule>(); }
    MutationsModule& Mutations() { return Get<MutationsModule>(); }
};

TEST_F(UpgradesTest, SeveralLevelsCostTheirSumAndAFailedTryLeavesItsEntry) {
    Listen(Upgrades().OnUpgraded, "upgraded");
    Purse().Soft = 643;
    // Ten levels cost 644 together, so 643 is one short and none of them is bought, not even the
    // cheap first ones. The attempt still creates the state entry.
    EXPECT_FALSE(Run(TemporaryUpgradesModule_Upgrade{"WeaponAttack", 10}));
    ASSERT_NE(Upgrades().GetUpgradeState("WeaponAttack"), nullptr);
    EXPECT_TRUE(Upgrades().IsLocked("AutoAttack"));

    Purse().Soft = 644;
    EXPECT_TRUE(Run(TemporaryUpgradesModule_Upgrade{"WeaponAttack", 10}));
    EXPECT_EQ(Purse().Soft, 0);
    EXPECT_FALSE(Upgrades().IsLocked("AutoAttack"));
    EXPECT_FALSE(Upgrades().CanBeUpgradedAny());
    EXPECT_THAT(Heard(), ElementsAre("upgraded WeaponAttack"));
    EXPECT_THAT(Reported(), ElementsAre("spend Soft WeaponAttack 644 TemporaryUpgrade 10"));
    // The counter goes up by levels, not by commands: one command for ten levels adds 10.
    EXPECT_EQ(Prefs.GetInt("RookieStatusUpgradesTotal", 0), 10);
}

TEST_F(UpgradesTest, LocksBindOnlyTheScreensButTheLastLevelBindsAll) {
    Purse().Soft = 1'000'000;
    // WeaponAttack has no level yet, so AutoAttack is locked and the query says no, while the
    // command below still goes through.
    EXPECT_FALSE(Upgrades().CanUpgrade("AutoAttack"));
    EXPECT_TRUE(Run(TemporaryUpgradesModule_Upgrade{"AutoAttack", 2}));
    EXPECT_TRUE(Run(TemporaryUpgradesModule_Upgrade{"Lasers", 3}));
    // Lasers already stands at its third and last level, and CritChance is not marked as
    // upgradable. The purse is ample, so money is not the reason for either refusal.
    for (const char* id : {"Lasers", "CritChance"}) EXPECT_TRUE(Refuses(TemporaryUpgradesModule_Upgrade{id, 1}));

    EXPECT_EQ(Upgrades().GetUpgradesInGroup("guns"), 2);
    // WeaponAttack is the main upgrade of guns and still has no level, hence 0. No row of drones
    // is marked MainUpgrade, and -1 keeps that case apart.
    EXPECT_EQ(Upgrades().GetMainUpgradeLevelInGroup("guns"), 0);
    EXPECT_EQ(Upgrades().GetMainUpgradeLevelInGroup("drones"), -1);
}

TEST_F(UpgradesTest, EachMutationIsATenthStrongerAndTheyAddUpByParameter) {
    Listen(Mutations().MutationUpdated, "added");
    // Each addition is scaled by 1 plus a tenth for every mutation already added, of whatever
    // kind: 10 * 1.0, 7 * 1.1, 7 * 1.2, 7 * 1.3, 7 * 1.4 and 10 * 1.5. The odd last digits below
    // come from float arithmetic.
    for (const char* id : {"power", "hull", "hull", "hull", "hull", "power"})
        EXPECT_TRUE(Run(MutationsModule_AddMutation{id}));
    EXPECT_THAT(Heard(),
                ElementsAre("added 10", "added 7.7", "added 8.400001", "added 9.099999", "added 9.8", "added 15"));
    // The two power mutations gave 10 and 15; their sum of 25 percent reads as 0.25. The row is
    // for All, and asking for Ship does not pick it up.
    EXPECT_EQ(Mutations().GetBonus("All", "Damage"), Decimal::Parse("0.25"));
    EXPECT_EQ(Mutations().GetBonus("Ship", "Damage"), 0);
    // Mutations that were added rather than bought do not use up the free first purchase.
    EXPECT_EQ(Mutations().GetRandomMutationCost(), 0);

    const auto& entries = Mutations().GetEntityMutations();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Mutations.size(), 2u);
    // This entry stems from the retired row, which is inactive and was not added here, so entries
    // exist for definitions and not just for mutations held.
    EXPECT_EQ(entries[1].Category, "Flagship");
    EXPECT_FALSE(entries[1].Mutations.IsNil());
}

TEST_F(UpgradesTest, OnlyTheFirstMutationBoughtIsFreeAndARefusalCostsNothing) {
    Purse().Hard = 49;
    // The first purchase costs 0, so the purse stays at 49, one short of the 50 asked from then
    // on.
    EXPECT_TRUE(Run(MutationsModule_BuyRandomMutation{}));
    EXPECT_TRUE(Refuses(MutationsModule_BuyRandomMutation{}));
    EXPECT_TRUE(Refuses(MutationsModule_BuyMutation{"power"}));

    Purse().Hard = 100;
    EXPECT_TRUE(Refuses(MutationsModule_BuyMutation{"unknown"}));
    // A MapOnly mutation can still be bought by its Id.
    EXPECT_TRUE(Run(MutationsModule_BuyMutation{"relic"}));
    EXPECT_TRUE(Run(MutationsModule_BuyRandomMutation{}));
    EXPECT_THAT(Reported(), ElementsAre("spend Hard hull 0 MutationRandomPurchase 0",
                                        "spend Hard relic 50 MutationRandomPurchase 0",
                                        "spend Hard power 50 MutationRandomPurchase 0"));
    EXPECT_EQ(Purse().Hard, 0);

    Purse().Hard = 100;
    Defs.MutationDefs = {};
    Restart();
    EXPECT_TRUE(Refuses(MutationsModule_BuyRandomMutation{}));
}

TEST_F(UpgradesTest, ASkillsLevelsGrowDearerAndWaitForTheMap) {
    Purse().Technology = 9;
    EXPECT_TRUE(Refuses(SkillTreeModule_PurchaseSkill{"Bulk"}));
    EXPECT_TRUE(Run(SkillTreeModule_PurchaseSkill{"Gift"}));
    Purse().Technology = 100;
    EXPECT_TRUE(Run(SkillTreeModule_PurchaseSkill{"Bulk"}));
    // The second level asks for map level 2, and 90 Technology is left, so it is the map that
    // refuses.
    EXPECT_TRUE(Refuses(SkillTreeModule_PurchaseSkill{"Bulk"}));

    SetRows(Defs.MapLevelDefs, R"([{"Level": 2}])");
    Restart();
    Listen(Get<SkillTreeModule>().OnSkillPurchased, "learned");
    // Levels two and three cost 20 and 30, leaving 100 - 10 - 20 - 30 = 40. The fourth attempt
    // fails because the skill has three levels.
    for (bool isBought : {true, true, false}) EXPECT_EQ(Run(SkillTreeModule_PurchaseSkill{"Bulk"}), isBought);
    EXPECT_THAT(Heard(), ElementsAre("learned Bulk", "learned Bulk"));
    EXPECT_THAT(Reported(),
                ElementsAre("spend Technology Gift 0 SkillTree 0", "spend Technology Bulk 10 SkillTree 0",
                            "spend Technology Bulk 20 SkillTree 1", "spend Technology Bulk 30 SkillTree 2"));
    EXPECT_EQ(Purse().Technology, 40);
    EXPECT_EQ(Get<SkillTreeModule>().GetBonus("Bulk"), 0.75f);
}

}  // namespace
}  // namespace ironwake
