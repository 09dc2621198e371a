/*
 * Steers the ship camera with posted input and scripted taps in a calm sea, and checks its angles,
 * what it aims at, the chests it opens and the time it books to each view. Targets are placed
 * relative to the current aim through OnAim, so the tests hold wherever the camera happens to
 * stand. Frames have to run after placing or tapping, because the camera takes up its surroundings
 * and its input as frames pass. ToGlobalModeBtnOnPress switches between the two views in both
 * directions.
 */
#include "presentation/camera/ship_camera.h"

#include "battle/chests/chest.h"
#include "battle/chests/chest_spawn_system.h"
#include "driver/interface_probe.h"
#include "engine/canvas/graphics/image.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/time.h"
#include "shared_logic/definitions/definitions.h"
#include "support/calm_sea_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

class ShipCameraTest : public CalmSeaTest {
protected:
    static ShipCamera& Eye() { return *ShipCamera::Instance(); }
    // DeltaAngle brings the stored angle into the range of half a turn either way, so 270 reads as
    // -90 and can be compared with the limits.
    static float Yaw() { return DeltaAngle(0, Eye().RootAngle().y); }
    static float Pitch() { return DeltaAngle(0, Eye().RootAngle().x); }

    // So far along the aim, and so far above it.
    static Vec3 OnAim(float distance, float above = 0) {
        const Vec3 eye = Eye().Object().Position();
        return eye + Normalized(Eye().GetLookPosition() - eye) * distance + kUp * above;
    }

    static Ref<SceneObject> PlaceBall(Vec3 position, std::string_view layer) {
        const Ref<SceneObject> ball = SceneObject::Create("Ball");
        ball->SetPosition(position);
        ball->Layer = LayerNamed(layer);
        ball->AddComponent<SphereCollider>();
        return ball;
    }

    static Ref<Chest> SpawnChest() {
        // Takes the first definition that needs no ads, so a click alone can open the chest. Flat
        // then puts it at height zero below a point 12 units along the aim.
        const auto& def =
            *Get<Definitions>().ChestsIronwakeDefs.FindIf([](const auto& row) { return !row.RequiredAds; });
        const Ref<Chest> chest = ChestSpawnSystem::Instance()->SpawnChest(def, Vec3(0));
        chest->Object().SetPosition(Flat(OnAim(12)));
        return chest;
    }

    void Drag(std::string_view pixels) { Play("drag " + std::string(pixels) + "\nwait 1"); }
};

TEST_F(ShipCameraTest, StartsToPortAndFollowsADragWithinItsLimits) {
    EXPECT_NEAR(Yaw(), -90, 0.01);

    // The whole screen is 700 * 0.35 * 0.26 degrees.
    Drag("480 300 800 372");
    // The drag covers 320 pixels across, a quarter of the screen, so 63.7 / 4 = 15.9 degrees. The
    // 72 pixels of the other coordinate are a tenth of the screen and give 6.37 degrees, with the
    // sign turned round.
    EXPECT_NEAR(Yaw(), -90 + 63.7 / 4, 0.1);
    EXPECT_NEAR(Pitch(), -6.37, 0.1);

    Eye().FP_ThresholdAngles_Hor = {-160, -20};
    // One such drag is worth about 25 degrees across and 22 up, so five of them run well past both
    // limits, and the angles must stop exactly there.
    for (int i = 0; i < 5; ++i) Drag("400 500 900 250");
    EXPECT_NEAR(Yaw(), Eye().FP_ThresholdAngles_Hor.y, 0.01);
    EXPECT_NEAR(Pitch(), Eye().FP_ThresholdAngles_Ver.y, 0.01);
}

TEST_F(ShipCameraTest, APressThatEndsUnderADialogDoesNotJerkTheView) {
    Input::Post(InputEvent::Press{{400, 400}});
    RunFrames(2);
    // The release arrives while the camera is disabled. If the press at 400 were still remembered,
    // the tap at 900 would count as a drag of 500 pixels, about 25 degrees.
    Eye().SetEnabled(false);
    Input::Post(InputEvent::Release{{400, 400}});
    RunFrames(3);

    Eye().SetEnabled(true);
    Play("tap-at 900 400\nwait 1");
    EXPECT_NEAR(Yaw(), -90, 0.01);
}

TEST_F(ShipCameraTest, TheAimIsNarrowUpCloseAndForgivingFarAway) {
    // The same 2.4 units above the aim miss at distance 20 but hit at 50, where 4 units are too
    // many. An object on the Ship layer is not picked even when dead centre.
    const struct {
        float Distance, Above;
        std::string_view Layer;
        bool IsTarget;
    } cases[] = {{20, 0, "Damageable", true},     {20, 0, "Hitable", true},       {20, 0, "Ship", false},
                 {20, 2.4f, "Damageable", false}, {50, 2.4f, "Damageable", true}, {50, 4, "Damageable", false}};
    for (const auto& [distance, above, layer, isTarget] : cases) {
        const Ref<SceneObject> ball = PlaceBall(OnAim(distance, above), layer);
        RunFrames(1);
        EXPECT_EQ(Eye().AimedObject() == ball, isTarget) << distance << " " << above << " " << layer;
        EXPECT_FALSE(Eye().PointingOnEnemyDamageable());
        // Destroyed at once, so that a ball from one case cannot stand in the aim of the next.
        ball->DestroyImmediate();
    }
}

TEST_F(ShipCameraTest, KnowsTheEnemyUnderTheAimUntilSomethingComesBetween) {
    const Ref<ShipController> enemy = LaunchShip("enemy_cruiser", Flat(OnAim(40)));
    enemy->Object().Tag = "Enemy";
    int changes = 0;
    Eye().OnCurrentAimingObjChange.Add([&](auto) { ++changes; });
    RunFrames(5);
    EXPECT_EQ(Eye().SavedDamageable.Get(), enemy.Get());
    EXPECT_TRUE(Eye().PointingOnEnemyDamageable());
    EXPECT_TRUE(Eye().SavedMovement);

    // The ball stands at 10 units, between the camera and the ship at 40. The event has then fired
    // twice, once for the ship and once for the ball; frames on an unchanged target add nothing.
    PlaceBall(OnAim(10), "Hitable");
    RunFrames(5);
    EXPECT_FALSE(Eye().SavedDamageable);
    EXPECT_FALSE(Eye().SavedMovement);
    EXPECT_EQ(changes, 2);
}

TEST_F(ShipCameraTest, AClickOpensAChestInEitherView) {
    // The first pass clicks in the starting view and the second in the other one. The messages are
    // counted over the whole test, hence view + 1.
    for (int view = 0; view < 2; ++view) {
        const Ref<Chest> chest = SpawnChest();
        RunFor(1.5);
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(chest->Object().Position());
        Play(fmt::format("tap-at {} {}\nwait 0.2", pixel.x, pixel.y));
        EXPECT_EQ(Sent<ChestsModule_Ironwake_GiveRewardFromChest>(), view + 1);
        Eye().ToGlobalModeBtnOnPress();
    }
}

TEST_F(ShipCameraTest, NoChestOpensThroughTheInterfaceNorToATapThatClosedADialog) {
    const Ref<Chest> chest = SpawnChest();
    RunFor(1.5);
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(chest->Object().Position());
    const std::string tap = fmt::format("tap-at {} {}\nwait 0.2", pixel.x, pixel.y);

    // The battle stood still under the dialog as the press began.
    Eye().SetEnabled(false);
    // The press comes while the camera is disabled and the release after it is enabled again, so
    // the camera has seen no whole tap.
    Input::Post(InputEvent::Press{Vec2(pixel)});
    RunFrames(1);
    Eye().SetEnabled(true);
    Input::Post(InputEvent::Release{Vec2(pixel)});
    RunFrames(3);
    EXPECT_EQ(Sent<ChestsModule_Ironwake_GiveRewardFromChest>(), 0);

    // The image lies under the Hud and covers the chest's pixel. Repeating the same tap once the
    // panel is gone shows that the panel, not the position, had stopped it.
    const Ref<SceneObject> panel = SceneObject::Create("Panel", FindShown("Hud").front());
    panel->AddComponent<Image>();
    Play(tap);
    EXPECT_EQ(Sent<ChestsModule_Ironwake_GiveRewardFromChest>(), 0);

    panel->DestroyImmediate();
    Play(tap);
    EXPECT_EQ(Sent<ChestsModule_Ironwake_GiveRewardFromChest>(), 1);
}

TEST_F(ShipCameraTest, DwellingOpensAChestOnlyAfterAnUnbrokenSecond) {
    const RaycastHit hit{.Object = SpawnChest()->Object()};
    const auto dwell = [&](int frames) {
        // No frames run between the calls, so the dwell is counted per call. Two runs of 25 would
        // be enough together, but the empty hit list between them starts the count again; 25 + 10
        // unbroken calls then open the chest once.
        for (int i = 0; i < frames; ++i) Eye().OpenChestByCamera({&hit, 1});
        return Sent<ChestsModule_Ironwake_GiveRewardFromChest>();
    };
    EXPECT_EQ(dwell(25), 0);
    Eye().OpenChestByCamera({});
    EXPECT_EQ(dwell(25), 0);
    EXPECT_EQ(dwell(10), 1);
}

TEST_F(ShipCameraTest, BothViewsLookTheSameWayAndOutliveAChangeOfShip) {
    Drag("480 400 800 300");
    const Vec2 angles(Yaw(), Pitch());
    // A unit vector along the aim, kept because the two views are compared by direction and not by
    // position.
    const Vec3 direction = OnAim(1) - OnAim(0);

    EquipShip("ship_vanguard");
    EXPECT_TRUE(IsNear({Yaw(), Pitch(), 0}, Vec3(angles, 0), 0.01f));

    Eye().ToGlobalModeBtnOnPress();
    EquipShip("ship_tempest");
    RunFrames(1);
    // In the global view the point ten units along the aim is the camera container of the ship
    // just equipped, so the view has moved over to the new ship. The direction may differ by up to
    // 3 degrees, while returning to the first view restores its angles.
    EXPECT_TRUE(IsNear(OnAim(10), Player().Model.GlobalCameraContainer->Position(), 0.01f));
    EXPECT_LT(Angle(OnAim(1) - OnAim(0), direction), 3);

    Eye().ToGlobalModeBtnOnPress();
    EXPECT_TRUE(IsNear({Yaw(), Pitch(), 0}, Vec3(angles, 0), 0.01f));
}

TEST_F(ShipCameraTest, BooksWholeSecondsToTheViewThatIsLeft) {
    // Books what has run up so far, so that the measurement starts from zero. The 0.9 seconds that
    // follow hold no whole second and add nothing; of the 3.5 in the other view 3 are booked, when
    // the restart ends it.
    Eye().UpdateModeTotalTime();
    const int32_t before = Prefs().GetInt("TotalSecInLocalMode");
    RunFor(0.9);
    Eye().ToGlobalModeBtnOnPress();
    RunFor(3.5);
    Restart();
    EXPECT_EQ(Prefs().GetInt("TotalSecInLocalMode"), before);
    EXPECT_EQ(Prefs().GetInt("TotalSecInGlobalMode"), 3);
}

TEST_F(ShipCameraTest, AShakeMovesThePictureButNotTheAimAndDiesAway) {
    Eye().ShakeOnce(1, 1);
    Eye().ShakeOnce(0.25f, 0.2f);
    RunFor(0.9);
    EXPECT_FLOAT_EQ(Eye().CameraShake.CurrentIntensity, 0.2f);
    // The shake shows as a gap between the main camera and the object that carries the aim, whose
    // angles stay as they were. Afterwards the offset must be exactly zero, or the picture would
    // stay displaced.
    EXPECT_GT(Distance(Camera::Main()->Object().Position(), Eye().Object().Position()), 0.001f);
    EXPECT_NEAR(Yaw(), -90, 0.01);

    RunFor(1);
    EXPECT_EQ(Eye().CameraShake.PositionOffset, Vec3(0));
}

}  // namespace
}  // namespace ironwake
