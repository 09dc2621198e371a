/*
 * Runs the battle with its real interface and checks the markers, damage numbers, reticle, target
 * panel and ammunition counters on screen. Ships are moored at places measured from the camera,
 * hit directly or given a set health, and the result is read from the objects shown. Play runs
 * short scripts, one instruction a line, in which until waits for something to appear within a
 * number of seconds. Distances, waits and health values are chosen together, so changing one may
 * move a test past the threshold it stands on.
 */
#include "battle/chests/chest_spawn_system.h"
#include "battle/player/focus_controller.h"
#include "driver/interface_probe.h"
#include "engine/assets/templates.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/cameras/camera.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "presentation/camera/ship_camera.h"
#include "screens/battle_ui_bridge.h"
#include "support/gunnery_test.h"
#include "ui/hud/boss_help_message.h"
#include "ui/markers/hit_marker.h"
#include "ui/markers/reward_markers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The firing range with the real interface, and no gun to disturb the numbers.
class BattleMarkers : public GunneryTest {
protected:
    // The real interface is registered after the base has set up the range and then gets two
    // frames to appear. The player is disarmed last, and a test that needs a gun arms him again.
    void SetUp() override {
        GunneryTest::SetUp();
        ContainerHolder::Container().RegisterInstance<IBattleUi>(_realUi);
        RunFrames(2);
        Disarm(Player());
    }

    // An enemy that lies still, so far ahead of the gunner and to the right.
    Ref<ShipController> Moor(float ahead = 25, float right = 0) {
        const Ref<ShipController> ship = SpawnTarget(1000);
        // Kinematic, so that physics does not carry the ship away from the spot where the test put
        // it.
        ship->Model.Rigidbody->IsKinematic = true;
        ship->Object().SetPosition(BeforeTheEye(ahead, right));
        RunFrames(8);
        return ship;
    }

    // Negative values mean behind and to the left, so (20, -30) lies about 56 degrees left of the
    // line of sight and (-20, -30) lies behind the viewer.
    static Vec3 BeforeTheEye(float ahead, float right) {
        const SceneObject& eye = Camera::Main()->Object();
        return Flat(eye.Position() + eye.Forward() * ahead + eye.Right() * right);
    }

    // Goes straight to the target, so the amount is exact and no gun, ammunition or aim takes
    // part.
    static void Hit(Damagable& target, double amount, bool isCritical = false) {
        HitInfo hit;
        hit.Ammount = amount;
        hit.IsCritical = isCritical;
        target.ApplyHit(hit);
    }

    static std::vector<std::string> Numbers() {
        std::vector<std::string> numbers;
        for (const Ref<SceneObject>& text : FindShown("DamageText")) numbers.push_back(ShownText(*text));
        return numbers;
    }

    // A path names nested parts and a number after # picks one of several matches. With nothing
    // shown, at(0) throws and the test fails there.
    template <class T = Image>
    static T& Shown(std::string_view name) {
        return *FindShown(name).at(0)->GetComponent<T>();
    }

private:
    BattleUiBridge _realUi;
};

TEST_F(BattleMarkers, AnArrowFollowsEachEnemyAndPointsAfterThoseBesideTheView) {
    Play("expect-no ShipStatusMarkerWidget");
    const Ref<ShipController> ship = Moor(25, 8);
    const Vec3 masthead = Camera::Main()->WorldToScreenPoint(ship->Object().Find("MarkerAnchor")->Position());
    // The depth is dropped from the projected point, since the marker lies flat on the screen.
    EXPECT_LT(Distance(FindShown("ShipStatusMarkerWidget").at(0)->Position(), Vec3(Vec2(masthead), 0)), 1);
    Play("expect-no EdgeArrow/Pointer");

    ship->Object().SetPosition(BeforeTheEye(20, -30));
    Play("until EdgeArrow/Pointer 0.2");
    EXPECT_LT(FindShown("EdgeArrow/Pointer").at(0)->Position().x, 50);

    ship->Object().SetPosition(BeforeTheEye(-20, -30));
    // A ship behind the viewer gets no marker at all, not even an arrow at the edge.
    Play("wait 0.5\nexpect-no ShipStatusMarkerWidget");
}

TEST_F(BattleMarkers, QuickHitsFoldIntoOneNumberButNeverIntoACriticalOne) {
    const Ref<ShipController> ship = Moor();
    for (int i = 0; i < 3; ++i) Hit(*ship, 10);
    // Three hits made at once are taken up one a frame, so the same number reads 10, then 20, then
    // 30.
    for (const char* sum : {"10", "20", "30"}) {
        RunFrames(1);
        EXPECT_THAT(Numbers(), ElementsAre(sum));
    }

    Hit(*ship, 77, true);
    Hit(*ship, 5);
    RunFrames(2);
    // The plain 5 passes over the critical 77 and joins the older number, 30 + 5 = 35. Two hits
    // need two frames.
    EXPECT_THAT(Numbers(), ElementsAre("35", "77"));
    EXPECT_NE(Shown<Label>("DamageText#1").GetColor(), Shown<Label>("DamageText#2").GetColor());

    RunFor(0.5);
    // Half a second later the old number takes no more, so a new one starts. A hit of 0.3 is shown
    // as 1, not as 0.
    Hit(*ship, 0.3);
    RunFrames(1);
    EXPECT_THAT(Numbers(), ElementsAre("35", "77", "1"));
    RunFor(1.6);
    EXPECT_THAT(Numbers(), IsEmpty());
}

TEST_F(BattleMarkers, TheLastBlowIsShownAndProvidersLeaveAfterKillsAndClearingsAlike) {
    const Ref<ShipController> sunk = Moor(25, -6);
    const Ref<ShipController> cleared = Moor(25, 6);
    const auto lingering = [] {
        return Scenes::FindAll<HitMarkerProvider>().size() + Scenes::FindAll<RewardMarkerProvider>().size();
    };

    Hit(*sunk, 400);
    Hit(*sunk, 500, true);
    // The ship has 1000 health, and 400 + 500 leaves 100, so this blow sinks it. Its number is
    // still the full 600.
    Hit(*sunk, 600, true);
    // This ship is taken away by hand without a death, the other way in which providers lose their
    // owner.
    Waves().EnemiesDamageableList.Remove(cleared);
    cleared->Object().SetActive(false);
    cleared->Object().Destroy();
    RunFor(0.5);
    EXPECT_THAT(Numbers(), ElementsAre("400", "500", "600"));
    // Two kinds of provider for two ships, still there so that the last numbers can finish.
    EXPECT_EQ(lingering(), 4u);

    RunFor(1.7);
    EXPECT_EQ(lingering(), 0u);
    for (const auto& widget : Scenes::FindAll<MarkerWidget>()) EXPECT_FALSE(widget->Object().IsActiveSelf());
}

TEST_F(BattleMarkers, ChestsDronesTorpedoesAndTheFocusHaveTheirOwn) {
    for (const char* id : {"chest_coins", "chest_gems"}) {
        // Both chests lie at the same spot, so a difference in colour comes from their kind and
        // not from their place.
        ChestSpawnSystem::Instance()->SpawnChest(Get<Definitions>().ChestsIronwakeDefs.At(id), BeforeTheEye(12, 0));
    }
    Instantiate(RequireTemplate("Prefabs/EnemyTorpedo"), BeforeTheEye(30, 5), Quat());
    Upgrade("LaserDroneCount");
    FocusController::Instance()->FocusedShip = Moor();
    Play(R"(until TorpedoMarkerWidget 1
            until FocusMarkerWidget 1
            until DroneStatusMarkerWidget 5)");

    EXPECT_NE(Shown("ChestMarkerWidget/Body/Arrow#1").GetColor(), Shown("ChestMarkerWidget/Body/Arrow#2").GetColor());
    const Color ownDrone = Shown("DroneStatusMarkerWidget/Body/Arrow").GetColor();
    // The player's own drone is told by an arrow with more blue than red.
    EXPECT_GT(ownDrone.B, ownDrone.R);
}

TEST_F(BattleMarkers, AimingAtAnEnemyColoursTheReticleAndNamesIt) {
    Play("expect Reticle\nexpect-no TargetName");
    EXPECT_LT(Distance(FindShown("Reticle").at(0)->Position(), Vec3(ScreenSize() / 2.0f, 0)), 0.01f);
    const Color idle = Shown("Reticle/Ring").GetColor();

    const Ref<ShipController> ship = Moor(40);
    ship->SetHealth(250);
    Play(R"(until TargetName 1
            wait 0.1
            expect TargetName "ENEMY PATROL")");
    EXPECT_NE(Shown("Reticle/Ring").GetColor(), idle);
    // The ship was moored with 1000 health, so 250 fills a quarter of the bar.
    EXPECT_FLOAT_EQ(Shown("TargetBar/Hull/Fill").FillAmount(), 0.25f);
    EXPECT_EQ(Shown("TargetBar/Armor/Fill").FillAmount(), 0);

    // The panel is already open, so it has to take up the new language without being aimed again.
    Get<ILocalization>().SetCurrentLocale("ru_RU");
    Play("wait 0.1\nexpect TargetName КАТЕР\ncheck-texts Aim");
    // Health this close to zero counts as sunk for the panel, although it is not zero.
    ship->SetHealth(0.005);
    Play("wait 0.1\nexpect-no TargetName");

    ShipCamera::Instance()->ToGlobalModeBtnOnPress();
    Play("wait 0.1\nexpect-no Reticle");
}

// The panel calls an enemy after its object, which is its model's, or the torpedo's template.
TEST_F(BattleMarkers, EveryEnemyIsNamedInBothLanguages) {
    // Underscores become spaces and the rest goes to capitals, so a torpedo is looked up as
    // ENEMYTORPEDO. This must stay in step with the way the panel builds its key.
    const auto nameOf = [](const EnemyWaveDef& def) {
        std::string name = def.RoleType == WaveRoleType::Torpedo ? "EnemyTorpedo" : def.ModelId;
        std::ranges::replace(name, '_', ' ');
        return ToUpper(name);
    };
    ILocalization& localization = Get<ILocalization>();
    for (const EnemyWaveDef& def : Get<Definitions>().EnemyWaveDefs) {
        localization.SetCurrentLocale("en_US");
        const std::string english = LocalizedString::GetValue(nameOf(def));
        localization.SetCurrentLocale("ru_RU");
        // A name left untranslated would read the same in both languages, and the wave's id then
        // tells which one.
        EXPECT_NE(LocalizedString::GetValue(nameOf(def)), english) << def.Id;
    }
}

// The panel moves up in the top view, where the news of a boss also appears.
TEST_F(BattleMarkers, TheTopViewsTargetPanelStaysClearOfTheBossNews) {
    Moor(40);
    Play("until TargetName 1");
    ShipCamera::Instance()->ToGlobalModeBtnOnPress();
    // The event is raised without a boss, which is enough to bring up the news and leaves the
    // aimed ship as the target.
    EnemyWavesManager::Instance()->WaveBossSpawned.Raise("", 3);
    Play("wait 0.5\nexpect BossBanner\nexpect TargetName\nexpect-no Reticle");

    const auto screenRect = [](SceneObject& object) { return RectTransform::Of(object).ScreenRect(); };
    const Rect banner = screenRect(*FindShown("BossBanner").at(0));
    const Rect warning = screenRect(Scenes::FindFirst<BossHelpMessage>()->Object());
    // Name and bar are separate objects, so each is held against both pieces of news.
    for (const char* part : {"TargetName", "TargetBar"}) {
        const Rect panel = screenRect(*FindShown(part).at(0));
        EXPECT_FALSE(panel.Overlaps(banner)) << part;
        EXPECT_FALSE(panel.Overlaps(warning)) << part;
    }
}

TEST_F(BattleMarkers, TheCountersFollowTheLightGunThroughAReload) {
    Play("wait 0.1\nexpect-no LightAmmo/Count");
    WeaponController& gun = Arm(Player(), "turret_1");
    RunFor(0.5);
    gun.BulletsCount = 3;
    Play("wait 0.1\nexpect-no HeavyAmmo/Count\nexpect Reticle/Dot\nexpect LightAmmo/Count 3");

    // The reload is set by hand, with a timer longer than the one second waited, so it is still
    // under way when the counters are read.
    gun.BulletsCount = 0;
    gun.IsRecharging = true;
    gun.FireWaitTimer = 5;
    Play("wait 1\nexpect LightAmmo/Count Reloading\nexpect ReloadMark\nexpect-no Reticle/Dot");
    EXPECT_LT(Shown("ClipTrack/Clip").FillAmount(), 0.01f);
}

}  // namespace
}  // namespace ironwake
