/*
 * Follows a player across a small invented map: choosing a point, winning the waves of the leg,
 * capturing the point on arrival, and then building, teleporting or collecting there. Tests send
 * commands through Run and read the result from the map module, the purse, the reports and the
 * heard events. The fixture's coordinates set the distances that the tests count on. A new player
 * starts at home bound for wreck, so a bare FinishLeg captures wreck.
 */
#include "shared_logic/modules/map_module.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/modules/mutations_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

class MapModuleTest : public ModuleTest {
protected:
    MapModuleTest() {
        SetRows(Defs.MapPointDefs, R"([
            {"Id": "home", "IsStart": true},
            {"Id": "wreck", "IsFirst": true, "PointX": 1, "IsLevelPoint": true, "InitPointType": "Treasure",
             "PointMechanicsId": "gold", "RewardId": "bounty"},
            {"Id": "mine", "PointX": 2.5, "InitPointType": "ResGenerator", "PointMechanicsId": "generate_materials"},
            {"Id": "lab", "PointX": -3.5, "InitPointType": "ResGenerator", "PointMechanicsId": "generate_tech"},
            {"Id": "market", "PointY": 2.9, "InitPointType": "TradePost", "PointMechanicsId": "bazaar"},
            {"Id": "node", "PointY": -2.51, "InitPointType": "TechNode", "PointMechanicsId": "hull"},
            {"Id": "lair", "PointY": 1.2, "InitPointType": "Boss", "PointMechanicsId": "kraken"}])");
        SetRows(Defs.MapLevelDefs, R"([{"Level": 2, "CountCapturePoints": 1}, {"Level": 1}])");
        SetRows(Defs.TreasureInPointDefs, R"([{"Id": "gold", "RewardId": "hoard"}])");
        SetRows(Defs.RewardDefs, R"([{"Id": "a", "RewardId": "hoard", "RewardType": "Hard", "ProductCount": 30},
            {"Id": "b", "RewardId": "bounty", "RewardType": "Technology", "ProductCount": 2}])");
        SetRows(Defs.ResourceGeneratorDefs, R"([
            {"Id": "generate_materials", "MaterialCount": [3, 4, 5, 6, 7], "TechCount": [0, 0, 0, 0, 0]},
            {"Id": "generate_tech", "MaterialCount": [0, 0, 0, 0, 0], "TechCount": [30, 40, 50, 60, 70]}])");
        SetRows(Defs.WelcomeBonusInPointDefs, R"([{"Id": "bazaar", "Coeffs": [1.5, 2, 3, 4, 5]},
            {"Id": "stall", "Coeffs": [1.25, 2, 3, 4, 5]}])");
        SetRows(Defs.MutationDefs, R"([{"Id": "hull", "Entity": "Ship", "Parammeter": "Health", "Bonus": 5}])");
    }

    MapModule& Map() { return Get<MapModule>(); }

    void WinWaves(int count) {
        for (int wave = 0; wave < count; ++wave) Run(MapModule_CompleteWave{});
    }
    // The number of waves is read once, before the first is won. Arriving starts another leg with
    // its own count, so asking again inside the loop would run past the arrival.
    void FinishLeg() { WinWaves(Map().GetRemainWave()); }
    void SailTo(const char* id) {
        Run(MapModule_ChooseNewLocation{id});
        FinishLeg();
    }

    std::string Leg() {
        return fmt::format("{} to {}, {} of {}", Map().GetStartLocation(), Map().GetFinalLocation(),
                           Map().GetCurrentWavesCount(), Map().GetTotalWavesCount());
    }
};

// Distance is rounded first and then multiplied by 4. Mine at 2.5 goes to 2 and needs 8 waves, lab
// at 3.5 goes to 4 and needs 16, while node at 2.51 is past the half and goes to 3, giving 12.
TEST_F(MapModuleTest, ALegTakesFourWavesForEachUnitWithHalvesRoundedToEven) {
    for (auto [id, waves] : {std::pair{"wreck", 4}, {"mine", 8}, {"node", 12}, {"lab", 16}, {"home", 0}}) {
        EXPECT_EQ(Map().GetDistanceWaveCount(id), waves) << id;
    }
}

TEST_F(MapModuleTest, ArrivingCapturesThePointAndPaysItsTreasureOnce) {
    EXPECT_EQ(Map().GetTreasureBonus("wreck"), 30);
    WinWaves(3);
    Listen(Map().OnSetStartLocation, "start");
    Listen(Map().OnSetNewLocation, "leg");
    Listen(Map().OnWaveComplited, "wave");
    Listen(Map().OnReachedPoint, "reached");
    Reported();

    WinWaves(1);
    EXPECT_EQ(Leg(), "wreck to wreck, 1 of 2");
    EXPECT_THAT(Heard(), ElementsAre("start wreck", "leg", "wave", "reached wreck 1 38"));
    EXPECT_THAT(Reported(), ElementsAre("gain Soft EndPack 0 EndPack", "gain Soft CapturePoint 38 CapturePoint",
                                        "gain Hard gold 30 TreasureRewardMap", "gain Technology wreck 2 CapturePoint"));

    // The stay at wreck is a leg of two waves that raises its capture level to 2. Neither the
    // treasure nor the bounty is paid again for it.
    FinishLeg();
    EXPECT_EQ(Map().GetCaptureLevelPoint("wreck"), 2);
    EXPECT_EQ(Leg(), "wreck to wreck, 1 of 3");
    EXPECT_EQ(Purse().Hard, 30);
    EXPECT_EQ(Purse().Technology, 2);
    EXPECT_EQ(Map().GetTreasureBonus("wreck"), 0);
}

TEST_F(MapModuleTest, ComingBackOrWinningAtTheTopLevelPaysNothing) {
    FinishLeg();
    const BigInteger soft = Purse().Soft;
    Listen(Map().OnReachedPoint, "reached");
    SailTo("home");
    WinWaves(2);
    EXPECT_EQ(Leg(), "home to home, 1 of 0");
    // Four waves to wreck, four back to home and two more won while staying there make 10. Those
    // last two still count, although the leg at home stays at 1 of 0.
    EXPECT_EQ(Map().GetAllComplitedWaves(), 10);
    SailTo("wreck");
    EXPECT_EQ(Leg(), "wreck to wreck, 1 of 2");
    EXPECT_EQ(Purse().Soft, soft);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(MapModuleTest, TurningBackTakesOneWave) {
    Run(MapModule_ChooseNewLocation{"node"});
    WinWaves(4);
    Run(MapModule_ChooseNewLocation{"home"});
    // Turning round swaps the ends of the leg and keeps its length of 12, but moves the current
    // wave to the last one, although four had been won on the way out.
    EXPECT_EQ(Leg(), "node to home, 12 of 12");
    EXPECT_TRUE(Map().IsRevertPath());

    Run(MapModule_ChooseNewLocation{"mine"});
    EXPECT_EQ(Leg(), "home to mine, 1 of 8");
    FinishLeg();
    Run(MapModule_ChooseNewLocation{"mine"});
    EXPECT_EQ(Leg(), "mine to mine, 2 of 1");
}

TEST_F(MapModuleTest, ANewGenerationSailsFromHomeToTheNearestPointWorthTaking) {
    FinishLeg();
    Run(GenerationModule_EndGeneration{});
    Run(GenerationModule_StartGeneration{});
    EXPECT_EQ(Leg(), "home to wreck, 1 of 4");

    SailTo("mine");
    Map().State.CapturedPoints.back().CaptureLevel = 5;
    Run(GenerationModule_EndGeneration{});
    Run(GenerationModule_StartGeneration{});
    EXPECT_EQ(Leg(), "home to lair, 1 of 4");
}

TEST_F(MapModuleTest, KeyPointsWidenTheOpenCircle) {
    // The farthest point is 3.5 from home and the first level opens a third of that, about 1.17:
    // wreck at 1 is inside, lair at 1.2 is not. Capturing wreck, the one key point, raises the map
    // to level 2 and brings lair within reach.
    EXPECT_EQ(Map().GetLevelRadius(), 3.5f / 3);
    EXPECT_FALSE(Map().IsLockMapLevelPoint("wreck"));
    EXPECT_TRUE(Map().IsLockMapLevelPoint("lair"));
    EXPECT_FALSE(Map().IsMaxMapLevel());
    FinishLeg();
    EXPECT_EQ(Map().GetMapLevel(), 2);
    EXPECT_EQ(Map().GetNeedKeyForLevel(), 1);
    EXPECT_FALSE(Map().IsLockMapLevelPoint("lair"));
}

TEST_F(MapModuleTest, TheSpecialBossWaitsOnlyAtTheVeryEndOfTheLeg) {
    Run(MapModule_ChooseNewLocation{"lair"});
    // Lair is four waves away and a wave has ten sub-waves, so the boss belongs to sub-wave 40.
    // The getter is read before the sub-wave is completed, and the twenty after the arrival must
    // name no boss.
    for (int subWave = 1; subWave <= 60; ++subWave) {
        EXPECT_EQ(Map().GetSpecialBossId(), subWave == 40 ? "kraken" : "") << subWave;
        Run(EnemyWavesModule_CompleteSubWave{});
    }
}

TEST_F(MapModuleTest, ATechNodeGivesALargerMutationAtEachLevel) {
    EXPECT_EQ(Map().GetMutationBonus("node", true), 5);
    SailTo("node");
    EXPECT_EQ(Map().GetMutationBonus("node", true), 10);
    FinishLeg();
    // The two captures add up: 5 for the first level and 10 for the second make 15 percent, which
    // the mutations module returns as the fraction 0.15.
    EXPECT_EQ(Get<MutationsModule>().GetBonus("Ship", "Health"), Decimal::Parse("0.15"));
}

TEST_F(MapModuleTest, AMainBuildingNeedsAFreeSiteAndCostsMoreThanTheLast) {
    FinishLeg();
    SailTo("market");
    Purse().Material = 9;
    EXPECT_TRUE(Refuses(MapModule_BuildMain{"market", BuildingType::Mine}));
    EXPECT_TRUE(Refuses(MapModule_BuildMain{"wreck", BuildingType::TradePost}));

    Purse().Material = 10;
    Listen(Map().OnBuildInPoint, "built");
    EXPECT_TRUE(Run(MapModule_BuildMain{"wreck", BuildingType::TradePost}));
    EXPECT_EQ(Purse().Material, 0);
    EXPECT_EQ(Reported().back(), "spend Material TradePost 10 MapBuild 0");
    EXPECT_THAT(Heard(), ElementsAre("built wreck"));
    // Both trade posts count: bazaar gives 1.5 at its first level and the newly built post gives
    // 1.25 from the stall row, together 2.75.
    EXPECT_EQ(Map().GetWelcomeBonusMapCoeff(), 2.75);
    EXPECT_EQ(Map().GetNextTradePostBonus("wreck", false), 0.25f);
}

TEST_F(MapModuleTest, APointTakesOnePortAndOneDefence) {
    SailTo("market");
    Purse().Material = 13;
    EXPECT_TRUE(Refuses(MapModule_BuildPortInPoint{"market"}));
    Purse().Material = 100;
    EXPECT_TRUE(Run(MapModule_BuildDefencesInPoint{"market"}));
    EXPECT_TRUE(Refuses(MapModule_BuildDefencesInPoint{"market"}));
    EXPECT_TRUE(Run(MapModule_BuildPortInPoint{"market"}));
    EXPECT_EQ(Purse().Material, 100 - 5 - 14);

    // The coefficient is a float widened to double, so comparing it with a plain 1.1 would fail.
    EXPECT_EQ(Map().GetPointDpsCoeff(), double{1.1f});
    Run(MapModule_ChooseNewLocation{"home"});
    EXPECT_EQ(Map().GetPointDpsCoeff(), 1);
}

TEST_F(MapModuleTest, AFreeBuildingIsASuccess) {
    // A new player has no Material and the money module refuses to spend 0, so a price of zero has
    // to be let through without a successful payment.
    EXPECT_TRUE(Run(MapModule_BuildPortInPoint{"home"}));
    EXPECT_TRUE(Map().IsHasPortInPoint("home"));
}

TEST_F(MapModuleTest, ATeleportCostsHardCurrencyUnlessThereIsAPort) {
    Purse().Hard = 14;
    EXPECT_TRUE(Refuses(MapModule_TeleportInPoint{"mine"}));
    EXPECT_TRUE(Refuses(MapModule_TeleportInPointWithPort{"home"}));

    Purse().Hard = 15;
    EXPECT_TRUE(Run(MapModule_TeleportInPoint{"mine"}));
    EXPECT_EQ(Leg(), "mine to mine, 1 of 2");
    EXPECT_EQ(Reported().back(), "spend Hard mine 15 MapTeleport 1");
    Run(MapModule_BuildPortInPoint{"home"});
    EXPECT_TRUE(Run(MapModule_TeleportInPointWithPort{"home"}));
    EXPECT_EQ(Leg(), "home to home, 1 of 0");
}

TEST_F(MapModuleTest, ResourcesPileUpByWholePeriodsFromTheFirstCapture) {
    SetSetting("MaxMaterialInMap", "100");
    SetSetting("MaxTechInMap", "300");
    const DateTime start = Now;
    SailTo("mine");
    FinishLeg();
    Now += TimeSpan::FromHours(1);
    SailTo("lab");
    Purse().Material = 10;
    ASSERT_TRUE(Run(MapModule_BuildMain{"home", BuildingType::Mine}));

    // Technology is compared with the cap of Material, and then given its own.
    const std::tuple<double, int32_t, int32_t> cases[] = {{-30, 0, 0},  {23.99, 0, 0},  {24, 11, 30},
                                                          {72, 33, 90}, {120, 55, 300}, {2400, 100, 300}};
    // A period lasts 24 hours and starts with the capture of mine; lab and the building at home,
    // added an hour later, share it. At 24 hours Material is 4 from mine at level 2 plus 7 from
    // home at level 5, which is 11, and lab gives 30 Technology.
    for (auto [hours, material, technology] : cases) {
        EXPECT_EQ(Map().MaterialCount(start + TimeSpan::FromHours(hours)), material) << hours;
        EXPECT_EQ(Map().TechnologyCount(start + TimeSpan::FromHours(hours)), technology) << hours;
    }
    EXPECT_EQ(Map().GetResCooldown(Now), TimeSpan::FromHours(23));

    Now = start + TimeSpan::FromHours(30);
    // The second take finds nothing left. The stored date is the time of the command, not the one
    // passed in, which is a minute earlier.
    for (int take = 0; take < 2; ++take) Run(MapModule_TakeAllResources{Now - TimeSpan::FromMinutes(1)});
    EXPECT_EQ(Purse().Material, 11);
    EXPECT_EQ(Purse().Technology, 30);
    EXPECT_EQ(Map().GetLastTakeDate(), Now);
}

TEST_F(MapModuleTest, APointShowsWhatItWillYieldBeforeItIsCaptured) {
    EXPECT_EQ(Map().GetResName("lab", false), CurrencyType::Technology);
    EXPECT_EQ(Map().GetResName("mine", true), CurrencyType::Material);
    EXPECT_EQ(Map().GetResName("lair", true), CurrencyType::Hard);
    EXPECT_EQ(Map().GetResCount("mine", CurrencyType::Material, false), 3);
    SailTo("mine");
    EXPECT_EQ(Map().GetResCount("mine", CurrencyType::Material, true), 4);
}

TEST_F(MapModuleTest, ASaveFromBeforeBuildingsIsBroughtUpToDate) {
    SailTo("lab");
    const Bytes current = Map().SerializedState();
    // Rebuilding a point from its id and level resets the remaining fields to their defaults, as
    // in a save that lacks them; the command must bring back the same bytes.
    for (MapPoint& point : Map().State.CapturedPoints) point = {point.Id, point.CaptureLevel};
    Run(MapModule_UpdateMapStateForBuilding{});
    EXPECT_EQ(Map().SerializedState(), current);
}

TEST_F(MapModuleTest, SkippingWavesAndMovingTheClockNeedTheDebugSwitch) {
    for (bool isDebug : {false, true}) {
        Global<SharedLogicSettings>().IsDebug = isDebug;
        Run(MapModule_SkipWave{3});
        Run(MapModule_SetResourceTakeTime{Now});
        EXPECT_EQ(Map().GetAllComplitedWaves(), isDebug ? 3 : 0);
        EXPECT_EQ(Map().GetLastTakeDate(), isDebug ? Now : DateTime());
    }
}

}  // namespace
}  // namespace ironwake
