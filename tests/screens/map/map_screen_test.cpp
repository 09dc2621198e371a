/*
 * Plays the world map through its taps and checks the shown texts against the map and money
 * modules. Helpers open the map, select a point, set a course to it or capture it by a paid
 * teleport. The waits in them cover the screen's animations, so later taps and measured positions
 * meet a settled map. Much of the set-up goes through the game's commands rather than the map,
 * which therefore has to be opened again afterwards.
 */
#include "screens/map/map_screen.h"

#include "base/format.h"
#include "driver/interface_probe.h"
#include "engine/canvas/graphics/image.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

constexpr int kTeleportPrice = 100;

// Around home, map_point_1 has a treasure, 2 a mine, 3 a laboratory and 4 nothing; 5 is in the arctic, one ring out.
class WorldMap : public GameTest {
protected:
    void Open() { Play("tap OpenMap\n wait 1.2"); }

    // Captures without sailing. The teleport brings up the reward dialog, which has to be received
    // before the map can be used again.
    void Capture(const std::string& id) {
        Give({.Hard = kTeleportPrice});
        SharedLogicCommand::MapModule::TeleportInPoint(id);
        Play("until Receive\n wait 0.3\n tap Receive");
    }

    void Select(const std::string& id) { Play("tap " + id + "/Select\n wait 0.4"); }
    void SetCourse(const std::string& id) {
        Select(id);
        Play("tap Choose\n wait 1.2");
    }

    // The name must be on screen, as asking for the first match of an empty result throws.
    static Vec2 At(std::string_view name) { return Vec2(FindShown(name).at(0)->Position()); }
    static MapModule& Map() { return Get<MapModule>(); }
    static int32_t Hard() { return Get<MoneyModule>().Hard().ToInt32(); }
    static int32_t Material() { return Get<MoneyModule>().Material().ToInt32(); }
};

TEST_F(WorldMap, ShowsTheReachedWatersAndSetsACourse) {
    Open();
    Play(R"(expect ChartLevel "0 / 2"
            expect Uncharted 2
            expect-no map_point_5/Select
            expect map_point_1/Teleport 100
            tap ChartLevel
            expect-no ButtonA
            tap ButtonB)");

    Select("map_point_0");
    Play("expect-no Choose\n expect-no Distance\n expect-no Teleport");
    // The ship is already bound for this point, so it offers a teleport but no choice of course.
    Select("map_point_1");
    Play("expect Yield +40\n expect-no Choose\n expect Teleport");
    Select("map_point_4");
    Play("expect-no Yield\n expect Distance 3");

    SetCourse("map_point_2");
    EXPECT_EQ(Map().GetFinalLocation(), "map_point_2");
    Play("expect map_point_2/Teleport\n expect-no Choose\n expect Course");
    EXPECT_LT(Distance(At("Destination"), At("map_point_2/Select")), 1);
}

TEST_F(WorldMap, TheShipAdvancesAndCanTurnBack) {
    // Waves are held so that the ship stands exactly where the two skipped ones bring it.
    HoldWaves();
    SkipWaves(2);
    Open();
    Play("expect Way \"Under way: wave 3, arriving by wave 4\"");

    // Two waves of three divide the way as 2/3 : 1.
    const Vec2 expected = Lerp(At("map_point_0/Select"), At("map_point_1/Select"), 0.4f);
    EXPECT_LT(Distance(At("Points/Ship"), expected), 1);

    // Choosing the point the ship came from reverses the path instead of starting a new one.
    SetCourse("map_point_0");
    EXPECT_TRUE(Map().IsRevertPath());
}

TEST_F(WorldMap, PansZoomsAndFindsTheShipAgain) {
    Open();
    const Vec2 centre = At("Points/Ship");
    // Measured before the map is moved, as the distance between two points changes with the zoom
    // but not with panning.
    const float apart = Distance(centre, At("map_point_2/Select"));

    Play("drag 200 400 400 450\n wait 1");
    // The drag goes 200 to the right, and the margin leaves room for a pan that falls a little
    // short.
    EXPECT_GT(At("Points/Ship").x, centre.x + 150);
    Play("wheel 640 360 down\n wheel 640 360 down");
    EXPECT_LT(Distance(At("Points/Ship"), At("map_point_2/Select")), apart * 0.9f);

    Play("tap FindShip\n wait 1.2");
    EXPECT_LT(Distance(At("Points/Ship"), centre), 1);
}

TEST_F(WorldMap, TeleportCostsGemsCapturesAndNamesNewWaters) {
    Open();
    // Without enough gems the button leads to the shop.
    Play("tap Teleport\n expect ShopScreen\n back");

    // Two captures complete the first chart level, which opens the outer ring where map_point_5
    // lies.
    Capture("map_point_2");
    Capture("map_point_3");
    Give({.Hard = kTeleportPrice});
    const int32_t gems = Hard();
    Open();
    SetCourse("map_point_5");
    // ButtonA declines the offer, so the gems must be untouched; ButtonB below accepts it.
    Play("tap Teleport\n expect GenericDialog \"First Frost\"\n tap ButtonA");
    EXPECT_EQ(Hard(), gems);

    Play(R"(tap Teleport
            tap ButtonB
            wait 0.5
            expect AreaName "The Frozen Reach"
            wait 2
            expect-no AreaName
            expect CapturePointDialog "First Frost"
            tap Receive
            expect-no Course
            expect ChartLevel "3 / 5")");
    EXPECT_EQ(Hard(), gems - kTeleportPrice);
    EXPECT_EQ(Map().GetCaptureLevelPoint("map_point_5"), 1);

    // Home is at the top level, where the waves go on without end.
    Give({.Hard = kTeleportPrice});
    SharedLogicCommand::MapModule::TeleportInPoint("map_point_0");
    Play("wait 3");
    // The wave under way is the one after those completed, and at the top level the text names it
    // both as the current wave and as the last one needed.
    const int32_t wave = Map().GetAllComplitedWavesInGenerate() + 1;
    Play(fmt::format("expect Way \"Capturing: wave {0}, complete by wave {0}\"", wave));
}

TEST_F(WorldMap, BuildingNeedsAMineAndAPortMakesTheTeleportFree) {
    Capture("map_point_4");
    Open();
    Select("map_point_4");
    // There is no mine yet, so even a captured point offers no building.
    Play("expect-no BuildPanel\n back");

    Capture("map_point_2");
    Give({.Material = 100});
    const int32_t material = Material();
    Open();
    Select("map_point_0");
    Play("expect BuildPanel\n expect-no Main");
    Select("map_point_4");
    Play("expect-no BuildPanel#2\n tap Port/Build\n tap ButtonA");
    // Declining in the dialog costs nothing.
    EXPECT_EQ(Material(), material);

    Play(R"(tap Port/Build
            tap ButtonB
            expect Port/Built
            tap ChangeKind
            tap Laboratory
            tap Main/Build
            tap ButtonB
            expect-no Main
            expect Output "+2 technology")");
    // The port and the laboratory together take 22 material, and changing the kind is free.
    EXPECT_EQ(Material(), material - 12 - 10);

    const int32_t gems = Hard();
    SetCourse("map_point_4");
    // With a port at the destination no price is shown, and the teleport happens without asking.
    Play("expect Progress arrival\n expect-no Teleport/Price\n tap Teleport\n expect-no GenericDialog");
    EXPECT_TRUE(Map().IsReachedPoint());
    EXPECT_EQ(Hard(), gems);

    // The buildings must come back from the save, not just from memory.
    Restart();
    Open();
    Select("map_point_4");
    Play("expect Port/Built\n expect Defences/Build");
}

TEST_F(WorldMap, MissingMaterialIsBoughtWithGemsOrLeadsToTheShop) {
    Capture("map_point_2");
    // Spends material on defences first, so that the port is out of reach.
    SharedLogicCommand::MapModule::BuildDefencesInPoint("map_point_2");
    // Each missing unit of material costs 5 gems, so a shortfall of 10 would cost 50.
    const int32_t cost = (Map().GetPortBuildPrice("map_point_2") - Material()) * 5;
    // The first attempt must fail for lack of gems, or the shop would not open.
    ASSERT_GT(cost, Hard());
    Open();
    Select("map_point_2");
    Play(Format("tap Port/Build\n expect GenericDialog \"{0} gems\"\n tap ButtonB\n expect ShopScreen", cost));
    Play("tap ButtonB\n back");
    EXPECT_FALSE(Map().IsHasPortInPoint("map_point_2"));

    // Tops the gems up to exactly the cost, so that both currencies end at zero once the port is
    // bought.
    Give({.Hard = cost - Hard()});
    Open();
    Select("map_point_2");
    Play("tap Port/Build\n tap ButtonB\n expect Port/Built");
    EXPECT_EQ(Hard(), 0);
    EXPECT_EQ(Material(), 0);
}

TEST_F(WorldMap, TheCountdownEndsInResourcesToCollect) {
    Open();
    Play("expect-no Resources\n back");
    Capture("map_point_2");
    const int32_t material = Material();

    // Ten seconds short of the hour, so the countdown is still running when the map opens and ends
    // while it is being watched.
    Play("away 3590");
    Open();
    Play("expect NextDelivery 00:0\n expect-no Collect\n until Collect 12\n expect MaterialDue +3");
    Play("tap Collect\n wait 0.1\n expect-no Collect\n expect MaterialDue +0");
    // One hour of this mine brings 3 material.
    EXPECT_EQ(Material(), material + 3);
}

TEST_F(WorldMap, MaterialCollectedWithThePanelOpenBrightensWhatItNowPaysFor) {
    Capture("map_point_2");
    SharedLogicCommand::MapModule::BuildDefencesInPoint("map_point_2");
    // Leaves the purse one unit short of the port, so that the 3 units collected later are what
    // make it affordable.
    const int32_t shortfall = Map().GetPortBuildPrice("map_point_2") - Material() - 1;
    // The gift below must not be negative, which this guards should the prices change.
    ASSERT_GE(shortfall, 0);
    Give({.Material = shortfall});
    Play("away 3600");
    Open();
    Select("map_point_2");
    const auto price = [] { return FindShown("Port/Build").at(0)->GetComponent<Image>()->GetColor(); };
    const Color dull = price();

    Play("tap Collect\n wait 0.1");
    const Color bright = price();
    EXPECT_NE(bright, dull);
    // Selecting the point again rebuilds the panel from the current purse. An unchanged colour
    // proves that the open panel had already been brought up to date.
    Select("map_point_2");
    EXPECT_EQ(price(), bright);
}

// As when a save from a clock years ahead is opened: the mine delivers an hour from now, not once that time has come.
TEST_F(WorldMap, AClockTurnedBackRestartsTheDeliveryRatherThanStallingIt) {
    Capture("map_point_2");
    const int32_t material = Material();
    // Moves the last delivery about three years into the future, measured in ticks.
    Map().State.LastTakeResTimestamp += 3 * 365 * kTicksPerDay;

    Open();
    // The wait restarts at a full hour, and the hour away then completes exactly one delivery.
    Play("expect NextDelivery \"Ready in 1 h\"\n expect-no Collect\n back\n away 3600");
    Open();
    Play("expect MaterialDue +3\n tap Collect");
    EXPECT_EQ(Material(), material + 3);
}

}  // namespace
}  // namespace ironwake
