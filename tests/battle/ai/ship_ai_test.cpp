/*
 * Runs the helmsmen of enemy ships, and once the player's autopilot, inside a simulated battle and
 * checks where the ships go. Most tests take one enemy from LoneEnemy, which puts both ships at
 * rest in known poses, and many then add rocks. From there some let the battle run until a
 * condition holds, while others call the helm, the tree's choice or the stuck detector directly. A
 * test that needs a moving ship has to set the velocity after LoneEnemy or Put, since both clear
 * it.
 */
#include "battle/ai/auto_pilot_controller.h"
#include "battle/ai/bot_ai_ship_controller.h"
#include "battle/ai/ship_tasks.h"
#include "battle/flow/map_manager.h"
#include "battle/ships/ship_movement.h"
#include "battle/stage/map_bounds.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/resources/layers_and_tags.h"
#include "support/battle_test.h"

namespace ironwake {
namespace {

class ShipAiTest : public BattleTest {
protected:
    // The only enemy on the sea, with the player's ship at rest in the middle, heading for +z.
    Ref<ShipController> LoneEnemy(Vec3 position, float heading) {
        const Ref<ShipController> enemy = AwaitEnemy().As<ShipController>();
        HoldWaves();
        MapManager::Instance()->Stop();
        Put(Player(), Vec3(0), 0);
        Put(*enemy, position, heading);
        return enemy;
    }

    // The velocity is cleared along with the pose, so a ship that is put somewhere a second time
    // within a test brings no drift from its earlier place.
    static void Put(ShipController& ship, Vec3 position, float heading) {
        MakeUnsinkable(ship);
        ship.Object().SetPose(position, FromEuler(0, heading, 0));
        ship.Model.MovementController->AllStop();
        ship.Model.Rigidbody->Velocity = Vec3(0);
    }

    // The scale stretches a box collider around the centre, so size gives full extents: {12, 10,
    // 24} reaches 6 to either side in x and 12 in z.
    static Ref<SceneObject> AddRock(Vec3 position, Vec3 size) {
        const Ref<SceneObject> rock = SceneObject::Create("Rock");
        rock->SetPosition(position);
        rock->SetLocalScale(size);
        LayerUtils::ChangeLayersRecursively(*rock, LayersAndTags::Names::NavigationObstacle);
        rock->AddComponent<BoxCollider>();
        return rock;
    }

    // Where the enemy's tree decides to go from where it lies now.
    static Vec3 ChosenPlace(ShipController& enemy) {
        // Runs just the tree's destination task, with the target filled in by hand, so the answer
        // depends on the present pose and no frame has to pass. The tree must hold a
        // TargetDestinationTask, and that task must set a destination.
        const AIShipController& helm = *enemy.GetComponent<AIShipController>();
        helm.ShipBlackboard().AttackTarget = ShipController::LocalPlayerShip;
        const auto isChoice = [](BehaviourTreeTask* task) { return task->Cast<TargetDestinationTask>() != nullptr; };
        (*std::ranges::find_if(helm.Tree().Tasks, isChoice))->UpdateTask();
        return helm.ShipBlackboard().MoveDestination.value();
    }
};

TEST_F(ShipAiTest, TheAutopilotSailsItsCircuitAgainAndAgainWellInsideTheBorder) {
    RunFrames(2);
    HoldWaves();
    // Adds up the small turns between checks, because a single angle from the start could not tell
    // the second round from the first. Turns of negative sign count as progress, so sailing the
    // other way would lower the sum.
    float degreesSailed = 0;
    Vec3 last = Player().Object().Position();
    const auto hasSailedTwoRounds = [&] {
        const Vec3 position = Player().Object().Position();
        degreesSailed -= SignedAngle(ToXZ(last), ToXZ(position));
        last = position;
        // Leaving the ring between 35 and 52 from the middle also ends the run. The sum is then
        // still short of 720, and the check below fails with the place where it happened.
        return degreesSailed > 720 || Length(position) > 52 || Length(position) < 35;
    };
    RunUntil(hasSailedTwoRounds, 500);
    EXPECT_GT(degreesSailed, 720) << "It left the circuit at " << last.x << ", " << last.z;
}

// The gunner should seldom have to turn round. This holds the circuit, the spawn points and the ships' handling
// together.
TEST_F(ShipAiTest, EnemiesKeepToThePortBeamThroughLongFights) {
    MakeUnsinkable(Player());
    // Hooked up before the wait for the first enemy, so that enemies added during that wait are
    // covered too.
    Waves().EnemiesDamageableList.OnAdded.Add([](Ref<Damagable> enemy) { MakeUnsinkable(*enemy); });
    AwaitEnemy();

    int sightings = 0;
    int abeam = 0;
    for (int second = 1; second <= 600; ++second) {
        RunFor(1);
        for (const Ref<Damagable>& enemy : Enemies()) {
            const Vec3 bearing = Player().Object().InverseTransformPoint(enemy->Object().Position());
            ++sightings;
            // In the player's own frame port is -x, so this counts enemies within 45 degrees of
            // the port beam. A bearing of x = -30, z = 20 counts, since 30 > 20, but x = -30, z =
            // 40 does not.
            abeam += -bearing.x > std::abs(bearing.z);
        }
        if (second % 60 == 0) SharedLogicCommand::EnemyWavesModule::CompleteSubWave();
    }
    // The comparison is strict, so a run without a single sighting fails as well: 0 is not greater
    // than 0.
    EXPECT_GT(abeam, sightings * 0.8);
}

TEST_F(ShipAiTest, AnEnemySailsRoundAnIslandToItsPlaceAndOpensFire) {
    // The enemy heads for +x, and the rock added next lies right on its line to the player.
    const Ref<ShipController> enemy = LoneEnemy({-90, 0, 0}, 90);
    AddRock({-65, 0, 0}, {12, 10, 24});

    float leastBerth = kInfinity;
    const auto isInPlace = [&] {
        const Vec3 position = enemy->Object().Position();
        // Clearance from the rock's box, whose half extents are 6 and 12, taken on the axis where
        // the ship is farther out. At x = -65, z = -15 it is max(-6, 3) = 3. Off a corner this is
        // less than the true distance, so the check errs on the strict side.
        leastBerth = std::min(leastBerth, std::max(std::abs(position.x + 65) - 6, std::abs(position.z) - 12));
        return MapBounds::Instance()->CheckPositionInBoundsPlayer(position);
    };
    EXPECT_TRUE(RunUntil(isInPlace, 90));
    // The berth is measured from the ship's centre, so half its width must still fit in between.
    EXPECT_GT(leastBerth, enemy->Model.ShipWidth / 2);
    EXPECT_GT(Ui.HitsOnPlayer, 0);
}

// Driven into a corner of the sea beside its islet: the border holds the bow and the islet the side, so that it can
// neither sail on nor turn. It must find that it is stuck, and back out.
TEST_F(ShipAiTest, AnEnemyPinnedBetweenAnIsletAndTheBorderWorksItsWayOut) {
    // A heading of 229 points almost straight away from the player; the other two swing the bow to
    // either side of that.
    for (const float heading : {229.0f, 200.0f, 250.0f}) {
        const Ref<ShipController> enemy = LoneEnemy({-100, 0, -89}, heading);
        Player().Model.AutoPilotController->SetEnabled(false);
        enemy->Model.Rigidbody->Velocity = enemy->Object().Forward() * 3.0f;
        enemy->Model.MovementController->SetThrottle(1);
        // The start is about 134 from the middle, so coming within 70 takes far more than a short
        // move astern.
        const auto isWithinReach = [&] { return Length(enemy->Object().Position()) < 70; };
        EXPECT_TRUE(RunUntil(isWithinReach, 150)) << "Heading " << heading;
    }
}

// The player lies at the origin heading for +z, and the zone is narrowed to 10 ahead and astern, from 22 to 48 abeam.
TEST_F(ShipAiTest, AnEnemyCirclesThePlayerInTheZoneOrElseBacksAwayOrElseClosesIn) {
    const Ref<ShipController> enemy = LoneEnemy({-30, 0, 0}, 0);
    MapBounds& bounds = *MapBounds::Instance();
    bounds.PlayerOffsetLeft = -22;
    bounds.PlayerOffsetRight = 48;
    bounds.PlayerOffsetForward = 10;
    // Both places expected below fit the zone just while the step stays under 18: backing away
    // from 30 ends at 48, the outer limit, and closing in from 40 ends at 22, the inner one.
    const float step = enemy->Model.SafeShipLength();
    ASSERT_LT(step, 18);

    // The place around the player, 30 degrees off the line to it, lies outside the zone.
    EXPECT_LT(Distance(ChosenPlace(*enemy), {-30 - step, 0, 0}), 1e-3f);
    Put(*enemy, {40, 0, 0}, 0);
    // From 40 there is little room outward: backing away passes 48 as soon as the step exceeds 8,
    // which leaves closing in.
    EXPECT_LT(Distance(ChosenPlace(*enemy), {40 - step, 0, 0}), 1e-3f);

    // An unarmed enemy keeps to 4 from the player, when the zone allows it.
    bounds.PlayerOffsetLeft = 10;
    bounds.PlayerOffsetForward = 50;
    // This copy shares ownership of the weapons, which keeps them alive through Clear so that they
    // can be handed back.
    const std::vector<std::shared_ptr<WeaponController>> weapons = enemy->Model.WeaponControllerList.Items();
    enemy->Model.WeaponControllerList.Clear();
    Put(*enemy, {-30, 0, 0}, 0);
    EXPECT_NEAR(Length(ChosenPlace(*enemy)), 4, 1e-3f);
    enemy->Model.WeaponControllerList.AddRange(weapons);
    const float range = weapons.at(0)->Weapon->WeaponDef.Range;
    // Once armed again, the enemy keeps to 0.4 of its first weapon's range: a range of 50 would
    // give 20.
    EXPECT_NEAR(Length(ChosenPlace(*enemy)), range * 0.4f, 1e-3f);
}

// Two helmsmen think in a frame, and none while a menu stops the battle.
TEST_F(ShipAiTest, NoHelmsmanThinksWhileTheBattleStandsStill) {
    const Ref<ShipController> enemy = LoneEnemy({-35, 0, -40}, 0);
    ShipMovement& movement = *enemy->Model.MovementController;
    Ui.HasOtherMenu = true;
    RunFrames(1);
    // A marker value: if a helmsman thinks, the throttle moves off it. It is set after a frame
    // under the menu, so that no earlier order can overwrite it.
    movement.SetThrottle(0.25f);
    // At two helmsmen a frame a full round takes half as many frames as there are helmsmen, so
    // this wait gives this one several turns.
    RunFrames(2 * static_cast<int>(AIShipController::ActiveAIControllers().size()) + 30);
    EXPECT_EQ(movement.Throttle, 0.25f);

    Ui.HasOtherMenu = false;
    const auto hasThought = [&] { return movement.Throttle != 0.25f; };
    EXPECT_TRUE(RunUntil(hasThought, 0.5));
}

TEST_F(ShipAiTest, AShipThatHasRunAgroundBacksOffAndGoesOn) {
    const Ref<ShipController> enemy = LoneEnemy({-80, 0, 0}, 90);
    // The rock is 4 thick, so its near face lies at -80 plus half the ship's length, right at the
    // bow.
    AddRock({-78 + enemy->Model.ShipLength / 2, 0, 0}, {4, 10, 16});
    const Ref<AIShipController> helm = enemy->GetComponent<AIShipController>();
    const ShipMovement& movement = helm->MovementController();
    // With the component off, the orders come from the test's own calls below, one at each check.
    helm->SetEnabled(false);

    const auto steerIntoTheRock = [&] {
        helm->MoveToDirection({kRight, 1});
        return movement.Throttle < 0;
    };
    ASSERT_TRUE(RunUntil(steerIntoTheRock, 5));
    EXPECT_EQ(std::abs(movement.Rudder), 1);
    // The same order to sail into the rock goes on being given, so the throttle turns forward
    // again through the helm's own decision.
    EXPECT_TRUE(RunUntil(std::not_fn(steerIntoTheRock), 40));
}

TEST_F(ShipAiTest, AShipThatIsWedgedAtBothEndsRocksBackAndForth) {
    const Ref<ShipController> enemy = LoneEnemy({-80, 0, 0}, 90);
    enemy->GetComponent<AIShipController>()->SetEnabled(false);
    // With a half thickness of 1, each rock leaves half a ship's length less 1 free at its end: a
    // ship 20 long would have 9.
    for (const float end : {-1.0f, 1.0f}) AddRock({-80 + end * enemy->Model.ShipLength, 0, 0}, {2, 10, 16});

    StuckDetector detector;
    // The detector keeps its state from one call to the next, so each time is counted from the
    // previous change and the four checks below depend on their order. If no change comes, the
    // result is about 30 and the check fails.
    const auto secondsUntilThrottleIs = [&](float throttle) {
        const double start = Time::Now();
        const auto hasChanged = [&] {
            detector.CheckStuck(*enemy);
            return detector.EscapeThrottle() == throttle;
        };
        RunUntil(hasChanged, 30);
        return Time::Now() - start;
    };
    EXPECT_NEAR(secondsUntilThrottleIs(-1), 1, 0.5);
    EXPECT_NEAR(secondsUntilThrottleIs(1), 14, 0.5);
    EXPECT_NEAR(secondsUntilThrottleIs(-1), 2, 0.5);
    EXPECT_NEAR(secondsUntilThrottleIs(1), 4, 0.5);
}

TEST_F(ShipAiTest, NeighboursAndObstaclesBendTheCourseAndSlowTheShip) {
    const Ref<ShipController> enemy = LoneEnemy({0, 0, -15}, 0);
    const Ref<AIShipController> helm = enemy->GetComponent<AIShipController>();
    const Heading ahead{kForward, 1};
    EXPECT_EQ(helm->ApplySeparation(ahead).Speed, 1);

    Put(*enemy, {0, 0, -12}, 0);
    // Separation sets in below 15 and grows with the missing share: (15 - 12) / 15 = 0.2. With the
    // player right ahead it costs speed, leaving 0.65.
    EXPECT_NEAR(helm->ApplySeparation(ahead).Speed, 1 - 1.75f * 0.2f, 1e-4);

    Put(*enemy, {-7.5f, 0, 0}, 0);
    EXPECT_EQ(helm->ApplySeparation(ahead).Speed, 1);
    // At 7.5 the share is 0.5. With the player abeam the speed stays whole and the course bends
    // instead, by 20.25 degrees to port, away from it.
    EXPECT_NEAR(SignedAngle(kForward, helm->ApplySeparation(ahead).Direction, kUp), -90 * 0.5f * 0.45f, 0.1);

    // At 2 a second the lookout sees 24 ahead, and this rock is half way there.
    Put(*enemy, {-30, 0, 0}, 0);
    AddRock({-30, 0, 12 + enemy->Model.ShipWidth + 1}, {20, 10, 2});
    // A ship at rest looks no distance ahead, so the same rock is no danger until the velocity is
    // set.
    EXPECT_EQ(helm->PingSensor().Danger, 0);
    enemy->Model.Rigidbody->Velocity = kForward * 2.0f;
    EXPECT_NEAR(helm->ApplyLocalAvoidance(ahead).Speed, 0, 0.02);
}

TEST_F(ShipAiTest, ADestinationOnLandBecomesTheNearestOpenWater) {
    const Ref<AIShipController> helm = LoneEnemy({-30, 0, -40}, 0)->GetComponent<AIShipController>();
    AddRock({-30, 0, 0}, {20, 10, 20});

    EXPECT_EQ(helm->MoveToPosition({-30, 0, -5}, 1, 1), MoveResult::UnderWay);
    // The rock's near side is at z = -10, so the wanted place at -5 is on land and is moved out to
    // about 4 clear of that side.
    EXPECT_NEAR(helm->ShipBlackboard().MoveDestination.value().z, -14, 1.5);
    // This place is half a unit from the ship, so it counts as reached at once and the throttle is
    // cut.
    EXPECT_EQ(helm->MoveToPosition({-30, 0, -39.5f}, 1, 1), MoveResult::Reached);
    EXPECT_EQ(helm->MovementController().Throttle, 0);
}

}  // namespace
}  // namespace ironwake
