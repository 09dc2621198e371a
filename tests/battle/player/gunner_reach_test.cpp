#include "battle/flow/map_manager.h"
#include "battle/ships/ship_movement.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/math/rotation.h"
#include "presentation/camera/ship_camera.h"
#include "support/battle_test.h"

namespace ironwake {
namespace {

// A newcomer has only the first-person guns, and a sub-wave does not end until they have sunk its last enemy.
class GunnerReach : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        _yawLimits = Eye().FP_ThresholdAngles_Hor;
        _pitchLimits = Eye().FP_ThresholdAngles_Ver;
    }

    static ShipCamera& Eye() { return *ShipCamera::Instance(); }

    // Turns the view towards the target as far as a drag could, by closing the camera's limits on that direction.
    void LookAt(const Damagable& target) const {
        const Vec3 way = Eye().Object().InverseTransformPoint(target.GetShootingPoint(WeaponController::kAmidships));
        const Vec3 angles = ToEuler(LookRotation(way));
        Eye().FP_ThresholdAngles_Hor = Vec2(Clamp(DeltaAngle(0, angles.y), _yawLimits.x, _yawLimits.y));
        Eye().FP_ThresholdAngles_Ver = Vec2(Clamp(DeltaAngle(0, angles.x), _pitchLimits.x, _pitchLimits.y));
    }

    double DamageDealtTo(const Damagable& enemy, double seconds) {
        const double before = enemy.Health;
        const auto keepAiming = [&] {
            LookAt(enemy);
            return false;
        };
        RunUntil(keepAiming, seconds);
        return before - enemy.Health;
    }

private:
    Vec2 _yawLimits;
    Vec2 _pitchLimits;
};

// An enemy that has lost its place to port makes straight for the ship, and stays close by on whatever side that is.
TEST_F(GunnerReach, AnEnemyCanBeSunkWhereverItSettles) {
    const Ref<ShipController> enemy = AwaitEnemy().As<ShipController>();
    HoldWaves();
    MakeUnsinkable(Player());
    MakeUnsinkable(*enemy);
    DamageDealtTo(*enemy, 2);
    const double abeam = DamageDealtTo(*enemy, 20);
    ASSERT_GT(abeam, 0);

    for (const bool isUnderWay : {true, false}) {
        if (!isUnderWay) {
            MapManager::Instance()->Stop();
            Player().Model.MovementController->AllStop();
        }
        for (float bearing = 0; bearing < 360; bearing += 30) {
            const Quat towards = Player().Object().Rotation() * FromEuler(0, bearing, 0);
            enemy->Object().SetPosition(Flat(Player().Object().Position() + towards * kForward * 16.0f));
            DamageDealtTo(*enemy, 20);
            const double dealt = DamageDealtTo(*enemy, 20);
            EXPECT_GT(dealt, abeam / 2) << "From " << bearing << " degrees, under way: " << isUnderWay;
        }
    }
}

}  // namespace
}  // namespace ironwake
