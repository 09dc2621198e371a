/*
 * Defines how each kind of shot moves and what it may hit. Shells and torpedoes home by HomingStep
 * and fall back on VelocityVec when the target is gone. A rocket instead works out its next
 * position from an arc, a damped height and a spiral, and its direct hit spreads to whatever lies
 * within the weapon's radius.
 */
#include "battle/projectiles/projectile_kinds.h"

#include <algorithm>

#include "battle/ships/ship_controller.h"
#include "battle/weapons/weapon.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "foundation/resources/layers_and_tags.h"

namespace ironwake {

REGISTER_COMPONENT(TurretProjectile);
REGISTER_COMPONENT(TorpedoProjectile);
REGISTER_COMPONENT(RocketProjectile);

void TurretProjectile::UpdatePosition() {
    Advance(PossibleTarget ? HomingStep() : VelocityVec);
}

void TorpedoProjectile::UpdatePosition() {
    if (!PossibleTarget) VelocityVec = Flat(VelocityVec);
    // Flattening drops the vertical part without making up the length: a step of 5 that goes 3
    // along and 4 down moves the torpedo 3.
    Advance(PossibleTarget ? Flat(HomingStep()) : VelocityVec);
}

void TorpedoProjectile::RaycastStep() {
    // Without an instigator this search finds nothing, and the torpedo runs on until its lifetime
    // or the generation ends.
    if (!ProjectileHitInfo.Instigator) return;
    const auto hit = Physics::Raycast({Object().Position(), VelocityVec}, Reach(), LayersAndTags::Masks().Damagable);
    if (const Ref<Damagable> target = VictimOf(hit)) Strike(*target, *hit);
}

void RocketProjectile::Wake() {
    // Both values are drawn once for each instance. Reset leaves them alone, so a reused rocket
    // keeps its phase and its aiming point.
    _triganometryOffset = Random::Range(0.0f, 100.0f);
    _shootingPointOffset = Random::Range(0.1f, 0.9f);
}

// A rocket that has lost its target dives into the sea where it last saw it.
Vec3 RocketProjectile::GetShootPoint() {
    // A height of -1 lies below the surface, so the rocket gets under y = 0, where the base
    // RaycastStep hands it to the sea.
    if (!PossibleTarget) return WithY(_lastShootingPoint, -1);
    return _lastShootingPoint = PossibleTarget->GetShootingPoint(_shootingPointOffset);
}

Vec3 RocketProjectile::GetNextPosition() {
    constexpr float kLaziestClimb = 0.2f;
    constexpr float kHeadStart = 0.05f;

    const Vec3 position = Object().Position();
    if (!_weapon) {
        KillProjectile();
        return position;
    }

    // What is left of the way is measured along the line from the world's origin to the target, so the arc differs
    // from place to place.
    const Vec3 target = GetShootPoint();
    // The floor of 1 keeps the division below defined and the logarithm from going negative.
    const float range = std::max(Distance(target, _weapon->Object().Position()), 1.0f);
    // With a range of 100 and 25 left to go, progress is 0.75.
    const float progress = 1 - Distance(target, Project(position, target)) / range;

    // The arc grows slowly with distance: at a range of 64 the logarithm is 6, so a curve value of
    // 0.5 puts the top 3 units above the target.
    const float top = target.y + std::log2(range) * FlyTrajectory.Evaluate(progress);
    // The smoothing time shrinks along the way, from 0.19 at progress 0 to 0.09 halfway, so the
    // height follows the arc ever more tightly.
    const float height = SmoothDamp(position.y, Lerp(position.y, top, progress), yDampVelocity,
                                    Lerp(kLaziestClimb, 0, progress + kHeadStart), Time::kPhysicsStep);
    // Only the length of VelocityVec matters to a rocket. The damped height replaces the vertical
    // part of the step.
    return WithY(position + Normalized(target - position) * Length(VelocityVec), height) + Spiral(progress);
}

Vec3 RocketProjectile::Spiral(float progress) const {
    constexpr double kRadiansPerSecond = 4;
    constexpr float kSwerve = 0.33f;

    // At 4 radians a second one turn takes about 1.57 seconds. The random offset keeps rockets
    // fired together from turning in step.
    const double phase = _triganometryOffset + Time::Now() * kRadiansPerSecond;
    const Vec3 outwards =
        Object().Right() * static_cast<float>(std::sin(phase)) + Object().Up() * static_cast<float>(std::cos(phase));
    return outwards * SpiralTrajectory.Evaluate(progress) * kSwerve;
}

void RocketProjectile::PerformHit(Damagable& target, bool shield) {
    ProjectileHitInfo.Normal = Object().Forward();
    // Bystanders come first because the base call returns the rocket to the pool. They take the
    // same hit as the victim, with no falloff by distance and no check of their team.
    for (const Ref<Damagable>& bystander : GetExplosionHits()) {
        if (bystander != &target && bystander != ShipController::LocalPlayerShip) {
            bystander->ApplyHit(ProjectileHitInfo, shield);
        }
    }
    Projectile::PerformHit(target, shield);
}

std::vector<Ref<Damagable>> RocketProjectile::GetExplosionHits() const {
    const LayerMask layer = LayerMask::Of(LayerNamed(LayersAndTags::Names::Damageable));
    std::vector<Ref<Damagable>> caught;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Object().Position(), WeaponDef.Radius, layer)) {
        const Ref<Damagable> entity = collider->Object().GetComponentInParent<Damagable>();
        // A ship with several colliders in the sphere is found once for each, but must be hurt
        // only once.
        if (entity && std::ranges::count(caught, entity) == 0) caught.push_back(entity);
    }
    return caught;
}

}  // namespace ironwake
