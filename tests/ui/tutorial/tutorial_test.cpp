/*
 * Plays the tutorial in a running game and checks when a hint appears, which button it lets
 * through and what counts as learnt. The fixture moves the player on by writing wave state and
 * raising the events, and Play scripts then tap through the hints. ReachFeature marks the features
 * of lower waves as done first, while ReachWave alone leaves them due as well, which the tests of
 * queued features rely on. Results are read from the controller and from the fake analytics that
 * Prepare puts into the container.
 */
#include "driver/interface_probe.h"
#include "engine/canvas/controls/button.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/fake_platform.h"
#include "support/game_test.h"
#include "ui/generic_dialog.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/tutorial_fader.h"

namespace ironwake {
namespace {

class Tutorial : public GameTest {
protected:
    Tutorial() { KnowsTheGame = false; }

    void Prepare(Container& container) override { container.RegisterInstance<IAnalyticsService>(Analytics); }

    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    static TutorialController& Controller() { return Get<TutorialController>(); }

    std::vector<std::string> FinishedSteps() const {
        std::vector<std::string> steps;
        for (const FakeAnalytics::RecordedEvent& event : Analytics->Events) {
            if (event.Name.starts_with("TutorialFinished_")) steps.push_back(event.Name);
        }
        return steps;
    }

    static int32_t WaveOf(const std::string& feature) {
        // The match is dereferenced at once, so the feature must have a row in FeatureLockDefs.
        return FindBy(Get<Definitions>().FeatureLockDefs, &FeatureLockDef::Feature, feature)->Wave;
    }

    static void ReachWave(int32_t wave) {
        // Plain assignments announce nothing, so the event is raised by hand, and only after both
        // fields are set, for its listeners to read the new wave.
        Get<EnemyWavesModule>().State.CurrentNumSubWave = wave;
        Get<PlayerModule>().State.MaxFinishedWave = wave;
        Get<PlayerModule>().OnMaxWaveChanged.Raise();
    }

    // The player has learnt all that comes before it.
    static void ReachFeature(const std::string& feature) {
        for (const FeatureLockDef& row : Get<Definitions>().FeatureLockDefs) {
            // Rows that share the wanted feature's wave are left alone, not just its own.
            if (row.Wave >= WaveOf(feature)) continue;
            SharedLogicCommand::TutorialModule::SkipTutorial(row.Feature);
            Controller().OnFeatureUnlocked.Raise(row.Feature, row.Step);
        }
        ReachWave(WaveOf(feature));
    }

    // Waits for the hint, checks that it can be read, and presses the button that it should point at.
    void Follow(const std::string& button) {
        // The tap also checks the target: the fader holds back other buttons, so a hint that
        // points elsewhere makes the script fail.
        Play("until TutorialFader/Hint\n wait 0.4\n check-texts TutorialFader\n tap " + button + "\n wait 0.1");
    }

    std::shared_ptr<FakeAnalytics> Analytics = std::make_shared<FakeAnalytics>();
};

TEST_F(Tutorial, ALockedButtonSaysWhenItOpensAndThenWorks) {
    Play("expect OpenMap/Lock\n expect HowToAim\n tap OpenMap\n expect GenericDialog \"in wave 4 at attack 2\"");
    Play("tap ButtonB\n wait 0.3\n expect-no MapScreen");
    EXPECT_TRUE(Controller().IsLocked("Map", 3)) << "A step without a row never opens";

    // Technology opens at an earlier wave than Map, so one lock goes while the other stays.
    // SkillTreeTab shows that a lock also holds inside a screen that is already open.
    ReachFeature("Technology");
    Play("expect-no OpenTechnology/Lock\n expect-no HowToAim\n expect OpenMap/Lock");
    Play("tap OpenTechnology\n expect SkillTreeTab/Lock\n tap SkillTreeTab\n expect-no SkillsPage");
}

TEST_F(Tutorial, TheFirstUpgradeIsTaughtOnceItCanBePaid) {
    Give({.Soft = 50});
    ReachFeature("Upgrades");
    // Reaching the wave is not enough: with 50 Soft the button even keeps its lock, and the one
    // Soft given next makes the difference.
    Play("wait 1.5\n expect-no TutorialFader\n expect OpenUpgrades/Lock");

    Give({.Soft = 1});
    // Schedule only queues the event. The Give of Hard that follows is the command that delivers
    // it.
    Get<MoneyModule>().OnCurrencyChanged.Schedule(CurrencyType::Soft, 1);
    Give({.Hard = 1});
    Play("until TutorialFader/Hint");
    EXPECT_FALSE(TryTap(Game(), "BoostAbility")) << "It lies within the highlight, but is not the step's button";

    Play("tap OpenUpgrades\n wait 0.2\n expect TutorialFader/Veil");
    Follow("WeaponAttack/Buy");
    Play("wait 0.4\n expect-no TutorialFader\n expect TemporaryUpgradesDialog");
    EXPECT_EQ(Get<TemporaryUpgradesModule>().GetUpgradeLevel("WeaponAttack"), 1);
    EXPECT_TRUE(Controller().IsFinished("Upgrades"));
    // Each step reports once, numbered from zero: 0 for OpenUpgrades, 1 for WeaponAttack/Buy.
    EXPECT_THAT(FinishedSteps(), testing::ElementsAre("TutorialFinished_Upgrades0", "TutorialFinished_Upgrades1"));
}

TEST_F(Tutorial, TheBackKeySkipsOneFeatureAndTheNextIsShown) {
    Give({.Soft = 100});
    // Upgrades is not marked as done here, so two features are due at once and the earlier one is
    // taught first.
    ReachWave(WaveOf("Inventory"));
    Play("until TutorialFader/Hint\n back");
    EXPECT_TRUE(Controller().IsFinished("Upgrades"));
    EXPECT_THAT(FinishedSteps(), testing::IsEmpty()) << "A skipped step is not reported as learnt";
    EXPECT_FALSE(Controller().IsFinished("Inventory", 0));

    Play("until TutorialFader/Hint\n expect TutorialFader present\n wait 0.3\n tap Hint/Skip\n wait 0.4");
    // Opening the upgrades by hand must not bring up their second step, since the back key ended
    // the whole feature and not just the step on show.
    Play("expect-no TutorialFader\n tap OpenUpgrades\n wait 0.5\n expect-no TutorialFader");
    EXPECT_TRUE(Controller().IsFinished("Inventory"));
}

TEST_F(Tutorial, AFirstStepWaitsForADialogThatMustBeAnsweredAndHidesTheRest) {
    UIManager& ui = Get<UIManager>();
    ui.Show("ShopScreen");
    // IgnoreBackKey is what makes this dialog one that must be answered. The second dialog lacks
    // it and is closed without an answer, even though it lies on top.
    ui.Show<GenericDialog>(GuiScreenType::Dialog)->Setup("?", "?", "", {}, "Yes", [] {}).IgnoreBackKey();
    ui.Show<GenericDialog>(GuiScreenType::Dialog)->Setup("!", "!", "", {}, "Ok", [] {});
    ReachFeature("CameraMode");
    Play("wait 2\n expect-no TutorialFader\n expect GenericDialog Yes\n expect-no GenericDialog#2\n tap ButtonB");

    Play("until TutorialFader/Hint\n expect-no ShopScreen");
    EXPECT_FALSE(Controller().IsFinished("CameraMode"));
}

// The veil of the step before is still up when a first step is due: the menus go, and the new feature is taught.
TEST_F(Tutorial, AFirstStepQueuedBehindAnotherFeatureIsShownAndNotSkipped) {
    Give({.Soft = 100});
    ReachWave(WaveOf("Inventory"));
    Follow("OpenUpgrades");
    Play("until TutorialFader/Hint\n expect-no TemporaryUpgradesDialog");
    EXPECT_FALSE(Controller().IsFinished("Inventory", 0));

    Follow("OpenInventory");
    Follow("BuyRandomItem");
    EXPECT_TRUE(Controller().IsFinished("Inventory"));
    // Upgrades was interrupted after its first step. Opening its dialog by hand resumes it at the
    // second, without asking for OpenUpgrades again.
    Play("wait 0.5\n expect-no TutorialFader\n back\n wait 0.3\n back\n wait 0.3\n tap OpenUpgrades");
    Follow("WeaponAttack/Buy");
    EXPECT_TRUE(Controller().IsFinished("Upgrades"));
}

TEST_F(Tutorial, AStepWhoseButtonIsGreyIsPutOffInsteadOfTrappingThePlayer) {
    ReachFeature("Inventory");
    Play("until TutorialFader/Hint");
    // The item is free only during its own attack.
    ReachWave(WaveOf("Inventory") + 1);
    Play("tap OpenInventory\n wait 1\n expect-no TutorialFader\n tap Header/Back");
    EXPECT_FALSE(Controller().IsFinished("Inventory"));

    // With gems the button can be pressed at the normal price, so the step that was put off
    // returns on the next visit.
    Give({.Hard = 100});
    Play("tap OpenInventory");
    Follow("BuyRandomItem");
    EXPECT_TRUE(Controller().IsFinished("Inventory"));
}

TEST_F(Tutorial, ARestartResumesTheCurrentFeatureAndDropsThoseOutgrown) {
    // Upgrades is never taught or skipped here. After the restart it counts as finished merely
    // because the player has come as far as Inventory, the later feature.
    while (Get<PlayerModule>().MaxFinishedWave() < WaveOf("Inventory")) {
        SharedLogicCommand::EnemyWavesModule::CompleteSubWave();
    }
    RunFrames(2);
    Restart();
    EXPECT_TRUE(Controller().IsFinished("Upgrades"));
    Follow("OpenInventory");
}

struct Display {
    const char* Language;
    int Width;
};

class SlowTutorialWalk : public Tutorial, public testing::WithParamInterface<Display> {
protected:
    SlowTutorialWalk() {
        Language = GetParam().Language;
        Options.Width = GetParam().Width;
    }
};

TEST_P(SlowTutorialWalk, EveryStepPointsAtItsButton) {
    // One game runs through all lessons, so their order matters: each starts from the waves,
    // purchases and map position that the former left behind.
    const std::pair<std::string, std::vector<std::string>> lessons[] = {
        {"Upgrades", {"OpenUpgrades", "WeaponAttack/Buy"}},
        {"Inventory", {"OpenInventory", "BuyRandomItem"}},
        {"CameraMode", {"CameraMode"}},
        {"Inventory2", {"OpenInventory", "BuyRandomItem"}},
        {"Technology", {"OpenTechnology", "BuyMutation"}},
        {"Map", {"OpenMap", "map_point_2/Select", "map_point_2/Choose"}},
        {"Building", {"OpenMap", "map_point_2/Select", "Defences/Build"}},
        {"Ships", {"OpenShips"}},
        {"SkillTree", {"OpenTechnology", "SkillTreeTab"}}};

    Give({.Soft = 100});
    for (const auto& [feature, buttons] : lessons) {
        // Building returns to the point chosen in the Map lesson, so the waves that remain on the
        // way are skipped first.
        if (feature == "Building") SkipWaves(Get<MapModule>().GetRemainWave());
        ReachWave(WaveOf(feature));
        for (const std::string& button : buttons) Follow(button);
        EXPECT_TRUE(Controller().IsFinished(feature)) << feature;
        if (feature == "Building") Play("tap ButtonB");
    }
    // The end state shows that the taps really bought and built something, and did not merely make
    // the hints go away.
    EXPECT_EQ(Get<InventoryModule>().GetOwnedItems().size(), 4u);
    EXPECT_TRUE(Get<MapModule>().IsHasDefencesInPoint("map_point_2"));
}

// Two runs, not four: each language is paired with one width.
INSTANTIATE_TEST_SUITE_P(SlowDisplays, SlowTutorialWalk, testing::Values(Display{"ru", 960}, Display{"en", 1680}));

}  // namespace
}  // namespace ironwake
