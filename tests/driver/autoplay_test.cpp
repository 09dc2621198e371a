#include "driver/interface_probe.h"
#include "engine/scene/world.h"
#include "shared_logic/core/shared_logic.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/game_test.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake {
namespace {

class SlowAutoplay : public GameTest {
protected:
    SlowAutoplay() { KnowsTheGame = false; }
};

TEST_F(SlowAutoplay, TenGenerationsPassAndTheSceneStopsGrowing) {
    Play("autoplay 7200 5");
    const size_t objectsHalfway = Global<World>().ObjectCount();
    Play("autoplay 7200 10\n expect Generation \"Gen: 11\"");
    EXPECT_LT(Global<World>().ObjectCount(), objectsHalfway * 3 / 2);

    for (const FeatureLockDef& row : Get<Definitions>().FeatureLockDefs) {
        EXPECT_TRUE(Get<TutorialController>().IsFinished(row.Feature)) << row.Feature;
    }
    EXPECT_GT(Get<MapModule>().GetMapLevel(), 1);
    EXPECT_GT(Get<AchievementsModule>().ReceivedGoals("spend_gems"), 0);
}

TEST_F(SlowAutoplay, ARichPlayerBuysShipsAndSkills) {
    Play("skip-tutorial");
    Give({.Hard = 3000, .Technology = 10});
    Play("autoplay 600");
    EXPECT_FALSE(Get<ShipsStoreModule>().IsEquipped(ShipsStoreModule::kStartingShip));
    EXPECT_GT(Get<SkillTreeModule>().GetSkillLevel("QuickStart"), 0);
}

class Newcomer : public GameTest {
protected:
    Newcomer() { KnowsTheGame = false; }
};

// The first enemies must appear in the sights, die there, and pay for an upgrade.
TEST_F(Newcomer, EarnsTheFirstUpgradeWithoutAiming) {
    Play("until TutorialFader/Hint 20\n autoplay 0");
    EXPECT_EQ(Get<TemporaryUpgradesModule>().GetUpgradeLevel("WeaponAttack"), 1);
}

// The script, not the automatic player, is to follow the hint; and a hint that never comes fails the line.
TEST_F(Newcomer, CanStopAtTheFirstHintAndLeaveItToTheScript) {
    Play("autoplay-until TutorialFader/Hint 60\n expect TutorialFader/Hint Upgrades");
    EXPECT_EQ(Get<TemporaryUpgradesModule>().GetUpgradeLevel("WeaponAttack"), 0);
    EXPECT_THAT([&] { Play("autoplay-until NoSuchThing 1"); },
                testing::ThrowsMessage<ScriptError>(testing::HasSubstr("did not appear within 1 s of play")));
}

TEST(SlowAutoplayRuns, RepeatForASeed) {
    const auto hashAfterPlay = [](uint32_t seed) {
        TempFolder data;
        std::ostringstream output;
        Driver driver({.DataFolder = data.Path(), .Seed = seed, .DrawsFrames = false}, output);
        driver.RunScript("autoplay 120");
        return ContainerHolder::Container().Require<ISharedLogic>().GetStateControlHash();
    };
    const auto hash = hashAfterPlay(7);
    EXPECT_EQ(hashAfterPlay(7), hash);
    EXPECT_NE(hashAfterPlay(8), hash);
}

}  // namespace
}  // namespace ironwake
