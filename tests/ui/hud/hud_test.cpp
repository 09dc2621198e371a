/*
 * Plays real battles and compares what the HUD shows with what was done to the ships, the waves
 * and the rules. The fixture first waits until the player's ship is ready. A test then changes
 * battle objects or rule state directly, or sends commands and taps, usually lets some time run,
 * and reads texts and bar fills from the shown objects. Play scripts mix taps, waits and
 * expectations, so their lines depend on the order in which they stand.
 */
#include "battle/flow/game_manager.h"
#include "battle/player/abilities.h"
#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_ui.h"
#include "driver/interface_probe.h"
#include "engine/canvas/graphics/image.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "foundation/localization/localization.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class Hud : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Player() dereferences the local ship, so no test may begin before it is there. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsPlayerReady(); }, 1));
    }

    static ShipController& Player() { return *ShipController::LocalPlayerShip; }
    static const auto& Enemies() { return EnemyWavesManager::Instance()->EnemiesDamageableList.Items(); }
    // The at(0) throws when no such bar is shown, which fails the test instead of reading past the
    // end.
    static float Fill(std::string_view bar) { return FindShown(bar).at(0)->GetComponent<Image>()->FillAmount(); }
    static std::string Text(std::string_view name) { return ShownText(*FindShown(name).at(0)); }

    // Sinks whatever comes until the rules have reached the sub-wave.
    void FightUntilSubWave(int subWave) {
        const auto sinkOne = [=] {
            // Tests for equality because the count starts over after a boss: a test that has
            // reached 10 can go on to wait for 1.
            if (Get<EnemyWavesModule>().GetCurrentNumSubWave() == subWave) return true;
            // Sinks one enemy per check; the next is dealt with when RunUntil asks again.
            if (!Enemies().empty()) Enemies().front()->SetHealth(0);
            return false;
        };
        ASSERT_TRUE(RunUntil(sinkOne, 120));
    }
};

TEST_F(Hud, ThePlayersBarFollowsHullAndArmour) {
    HoldWaves();
    // The two maxima differ, so equal amounts give different fills: 200 of 800 is 0.25 and 200 of
    // 400 is 0.5. Bars that were swapped would show.
    Player().SetHealthInfo({.Health = 800, .Armor = 400}, true);
    Player().SetHealth(200);
    Player().SetArmor(200);
    Play(R"(wait 0.1
            expect PlayerBar "200 / 800")");
    EXPECT_FLOAT_EQ(Fill("PlayerBar/Hull/Fill"), 0.25f);
    EXPECT_FLOAT_EQ(Fill("PlayerBar/Armor/Fill"), 0.5f);
}

TEST_F(Hud, AmountsTakeTheSystemsSeparatorsWhateverTheLanguage) {
    // The cases cross system and language: the separator must follow the first and the caption the
    // second. 1500 of 2250 reads 1.5k / 2.25k, or the same with commas.
    const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
        {"ru_RU.UTF-8", "en_US", "1,5k / 2,25k", "Gen: 1"},
        {"C.UTF-8", "ru_RU", "1.5k / 2.25k", "Поколение: 1"},
        {"de_DE.UTF-8", "ru_RU", "1,5k / 2,25k", "Поколение: 1"},
    };
    for (const auto& [system, language, bar, generation] : cases) {
        // Set before Restart so that the new game starts with it.
        NumberLocale = system;
        Restart();
        // The wait in SetUp was for the game that Restart has just replaced.
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsPlayerReady(); }, 1));
        Get<ILocalization>().SetCurrentLocale(std::string(language));
        HoldWaves();
        Player().SetHealthInfo({.Health = 2250}, true);
        Player().SetHealth(1500);
        RunFor(0.1);
        EXPECT_EQ(Text("PlayerBar"), bar) << system;
        EXPECT_EQ(Text("Generation"), generation) << language;
    }
}

TEST_F(Hud, TheEnemyBarStartsEachSubWaveFull) {
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 10));
    const Ref<Damagable> first = Enemies().front();
    // With so large a hull, stray shots hardly move the bar: the tolerance of 0.01 allows for ten
    // million points of damage.
    first->SetHealthInfo({.Health = 1e9}, true);
    RunFrames(1);
    first->SetHealth(5e8);
    RunFrames(1);
    EXPECT_NEAR(Fill("EnemyBar/Hull/Fill"), 0.5f, 0.01f);
    Play("expect EnemyBar 500M");

    FightUntilSubWave(2);
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 10));
    // Kept short, because the battle is not held here and the new enemy may soon lose hull.
    Play(R"(wait 0.04
            expect SubWave "Attack 2")");
    EXPECT_NEAR(Fill("EnemyBar/Hull/Fill"), 1, 0.01f);
}

TEST_F(Hud, TheCaptionsFollowAWaveThroughItsBossAndIntoTheNextGeneration) {
    Play(R"(expect Voyage "wave 1, arriving by wave 4"
            expect Generation "Gen: 1")");
    // Walks the edges of the boss captions: nothing at 8, the warning alone at 9, the banner alone
    // at 10.
    FightUntilSubWave(8);
    Play("wait 0.5\nexpect-no BossWarning");
    FightUntilSubWave(9);
    Play("wait 0.5\nexpect BossWarning\nexpect-no BossBanner");
    FightUntilSubWave(10);
    Play("wait 0.5\nexpect BossBanner\nexpect-no BossWarning");

    // Raised by hand to fix the rank at 2, so the second star must show and the third must not.
    EnemyWavesManager::Instance()->WaveBossSpawned.Raise("", 2);
    Play("wait 0.5\nexpect Rank/Star2\nexpect-no Rank/Star3\nwait 3\nexpect-no BossBanner");

    // Sub-wave 1 comes round again once the boss is sunk, now in wave 2. The arrival wave stays 4,
    // as the leg is the same.
    FightUntilSubWave(1);
    Play(R"(expect Wave/Number 2
            expect SubWave "Attack 1"
            expect Voyage "wave 2, arriving by wave 4")");

    // Losing the ship leads through the results and a choice into generation 2, where the waves
    // count from 1 again. The last line leaves the new arrival wave open.
    Player().SetHealth(0);
    Play(R"(tap Continue
            wait 0.5
            tap Choose
            wait 2
            expect Generation "Gen: 2"
            expect Wave/Number 1
            expect Voyage "wave 1, arriving by")");
}

// The line names the wave under way and the one that begins when the leg is over, in the language just chosen.
TEST_F(Hud, TheVoyageLineCountsOnToTheWaveAfterTheLeg) {
    MapState& voyage = Get<MapModule>().State;
    // Four completed waves make the fifth the one under way.
    voyage.AllCompletedWavesInGenerate = 4;
    voyage.CurrentWavesCount = 1;
    voyage.TotalWavesCount = 3;
    const std::tuple<bool, const char*, const char*> cases[] = {
        {false, "ru_RU", "В пути: волна 5, прибытие к волне 8"},
        {false, "en_US", "Under way: wave 5, arriving by wave 8"},
        {true, "ru_RU", "Захват: волна 5, завершение к волне 8"},
        {true, "en_US", "Capturing: wave 5, complete by wave 8"}};
    // The language alternates from case to case, and the text is read with no frame in between, so
    // the line has to follow at once.
    for (const auto& [isCapturing, locale, line] : cases) {
        voyage.IsReachedPoint = isCapturing;
        Get<ILocalization>().SetCurrentLocale(locale);
        EXPECT_EQ(Text("Voyage"), line);
    }
}

class NewcomersHud : public Hud {
protected:
    // Set in the constructor because GameTest::SetUp runs after it.
    NewcomersHud() { KnowsTheGame = false; }
};

TEST_F(NewcomersHud, EveryFourthSubWaveAdvisesWhatThePlayerCanAfford) {
    SharedLogicCommand::TutorialModule::SkipTutorial("Upgrades");
    HoldWaves();
    EnemyWavesModule& waves = Get<EnemyWavesModule>();
    const auto startSubWaveWithIndex = [&](int index) {
        // Moves the sub-wave number by as much as the AI index is off: with the number at 10, the
        // index at 3 and 8 asked for, it sets 10 + 8 - 3 = 15.
        waves.SetSubWaveNum(waves.GetCurrentNumSubWave() + index - Get<CalculatorModule>().GetAiWaveIndex());
        SharedLogicCommand::EnemyWavesModule::StartSubWave();
        RunFor(1);
    };

    // Gives the negative of the balance, which leaves no gems; index 4 is then a turn for advice
    // with nothing to afford.
    Give({.Hard = -Get<MoneyModule>().Hard().ToInt32()});
    startSubWaveWithIndex(4);
    Play("expect-no Advice");

    // Now there is money, but 5 is not a multiple of four. Only at 8 do both conditions hold.
    Give({.Soft = 100});
    startSubWaveWithIndex(5);
    Play("expect-no Advice");
    startSubWaveWithIndex(8);
    Play("expect Advice upgrade\nwait 5\nexpect-no Advice");
}

TEST_F(Hud, TheDamageRateCountsNineSecondsOverTenAndOnlyThePlayersHits) {
    HoldWaves();
    // Runs on to the middle of a second, so that hits stay clear of its edges: from 7.2 it runs
    // 1.3 and stops at 8.5.
    RunFor(1.5 - std::fmod(Time::Now(), 1));
    IBattleUi& ui = Get<IBattleUi>();
    for (int second = 0; second < 12; ++second) {
        // Nine such seconds over ten give 900 / 10 = 90 for the ship and 90 / 10 = 9 for the
        // drones, 99 together; eight give 88, 80 and 8. The 5000 must not count at all.
        ui.RegisterDamage({100, DamageDealerType::Ship}, false);
        ui.RegisterDamage({10, DamageDealerType::Drone}, false);
        ui.RegisterDamage({5000, DamageDealerType::Ship}, true);
        RunFor(1);
    }
    // The display is written once a second, before or after that second's hit.
    EXPECT_THAT(Text("DamageRate/Amounts"), testing::AnyOf("99\n90\n9", "88\n80\n8"));
    // Longer than the ten-second window, so every hit has left it.
    RunFor(11);
    EXPECT_EQ(Text("DamageRate/Amounts"), "0\n0\n0");
}

TEST_F(Hud, GainsThatWaitAreAddedUpAndSpendingIsNotShown) {
    HoldWaves();
    MoneyModule& money = Get<MoneyModule>();
    // Soft gains of 10 and 15 make one line of +25. The -7 is dropped, not subtracted, or the line
    // would read +18; the hard gain keeps a line of its own.
    money.OnSoftChanged.Schedule(10);
    money.OnHardChanged.Schedule(3);
    money.OnSoftChanged.Schedule(15);
    money.OnSoftChanged.Schedule(-7);
    // Any command delivers them.
    Give({.Material = 1});

    RunFor(1.3);
    std::vector<std::string> lines;
    for (const Ref<SceneObject>& line : FindShown("Gains/Gain")) lines.push_back(ShownText(*line));
    // The order of the two lines is left open.
    EXPECT_THAT(lines, testing::UnorderedElementsAre("+25", "+3"));
    Play("wait 3\nexpect-no Gains/Gain");
}

TEST_F(Hud, AnAbilityRestsForGameTime) {
    HoldWaves();
    Play("tap BoostAbility\ntap HealAbility");
    EXPECT_TRUE(Player().GetComponent<WeaponSpeedBoostAbility>());
    EXPECT_TRUE(Player().GetComponent<ShipHealAbility>());

    // Only 31 seconds count, since game time stands still for the 20 between the two backs.
    Play("wait 30\nback\nwait 20\nback\nwait 1");
    EXPECT_NEAR(Fill("HealAbility/Cooldown"), 0.5f, 0.05f);
    // The button is still resting, so this tap must do nothing. That the component is missing also
    // shows that the first boost has run out.
    TapAt(Game(), FindTapPoint(*FindShown("BoostAbility").at(0)).value());
    EXPECT_FALSE(Player().GetComponent<WeaponSpeedBoostAbility>());

    // At 41 seconds of game time the rest is over.
    Play("wait 10\ntap BoostAbility");
    EXPECT_TRUE(Player().GetComponent<WeaponSpeedBoostAbility>());
}

TEST_F(Hud, TheViewButtonSwitchesTheCamera) {
    Play("tap CameraMode");
    EXPECT_TRUE(IBattleCamera::Current->InGlobalMode);
    Play("tap CameraMode");
    EXPECT_FALSE(IBattleCamera::Current->InGlobalMode);
}

TEST_F(Hud, EachButtonOpensItsScreenWhichHidesTheHudAndStopsTheBattle) {
    const std::pair<std::string, std::string> cases[] = {{"OpenUpgrades", "TemporaryUpgradesDialog"},
                                                         {"OpenInventory", "InventoryDialog"},
                                                         {"OpenTechnology", "TechnologyScreen"},
                                                         {"OpenShips", "ShipsStoreDialog"},
                                                         {"OpenCaptains", "CaptainsStoreDialog"},
                                                         {"OpenShop", "ShopScreen"},
                                                         {"OpenAchievements", "AchievementsDialog"},
                                                         {"OpenSettings", "SettingsScreen"},
                                                         {"OpenMap", "MapScreen"}};
    for (const auto& [button, screen] : cases) {
        Play("tap " + button + "\nwait 0.1\nexpect " + screen + "\nexpect-no WavePanel");
        EXPECT_EQ(Time::Scale(), 0) << screen;
        // Back has to restore the HUD, or the next case would have no button to tap.
        Play("back\nwait 0.1\nexpect WavePanel");
        EXPECT_EQ(Time::Scale(), 1) << screen;
    }
}

TEST_F(Hud, AFullyCapturedPointSendsThePlayerToTheMap) {
    // Called directly, which spares the test capturing a whole point.
    Get<IBattleUi>().ShowMaxLevelReached();
    Play(R"(expect GenericDialog "These waters are yours"
            tap ButtonA
            wait 0.3
            expect MapScreen
            expect-no GenericDialog)");
}

TEST_F(Hud, NoTextClipsOrOverlapsInAnyShapeOrLanguage) {
    HoldWaves();
    // Huge amounts, high upgrade levels and a giant hull make the texts long, which is when they
    // would clip.
    Give({.Soft = 2'000'000'000, .Hard = 888'000'000});
    SharedLogicCommand::TemporaryUpgradesModule::Upgrade("WeaponAttack", 120);
    SharedLogicCommand::TemporaryUpgradesModule::Upgrade("MachinegunDroneCount", 3);
    Player().SetHealthInfo({.Health = 8.88e40, .Armor = 1e40}, true);

    // At a height of 1080 these widths give 4:3 and 21:9.
    for (const int width : {1440, 2520}) {
        Global<Window>().InitialSize = {width, 1080};
        for (const char* locale : {"en_US", "ru_RU"}) {
            SCOPED_TRACE(std::to_string(width) + " " + locale);
            Get<ILocalization>().SetCurrentLocale(locale);
            // Brings up the boss banner, so that its texts are checked with the rest of the HUD.
            EnemyWavesManager::Instance()->WaveBossSpawned.Raise("", 5);
            Play(R"(wait 0.5
                    check-texts Hud
                    tap OpenUpgrades
                    wait 0.25
                    check-texts TemporaryUpgradesDialog
                    tap UnitsTab
                    check-texts TemporaryUpgradesDialog
                    back)");
            // Opened directly, without a lost battle; Continue closes it so that the next pass
            // finds the HUD clear.
            Get<IBattleUi>().ShowResults({});
            Play("wait 0.25\ncheck-texts ResultsDialog\ntap Continue");
        }
    }
}

}  // namespace
}  // namespace ironwake
