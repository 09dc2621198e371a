/*
 * Flies a pooled shot and delivers its hit. Init arms it, then each physics step moves it through
 * UpdatePosition and looks for a victim, first by overlap and from then on by raycast. Every hit
 * passes through Deliver, which applies it and returns the shot to the pool. Subclasses change the
 * movement, the search or the effect of a direct hit.
 */
#include "battle/projectiles/projectile.h"

#include "battle/damage/scenery_hits.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/ships/ship_controller.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "foundation/resources/layers_and_tags.h"
#include "shared_logic/modules/generation_module.h"

namespace ironwake {
namespace {

constexpr std::string_view kShieldTag = "Shield";

}  // namespace

// Does not touch the age of the shot. A reused projectile has to pass through Reset first, or the
// time of its last flight counts against this one.
void Projectile::Init(Ref<Damagable> target, Vec3 shootingOffset, Vec3 velocity, const WeaponStatsIronwake& weaponDef,
                      const HitInfo& hitInfo, int teamId) {
    PossibleTarget = target;
    ShootingTargetOffset = shootingOffset;
    VelocityVec = velocity;
    WeaponDef = weaponDef;
    ProjectileHitInfo = hitInfo;
    _teamId = teamId;
    _inited = true;
}

void Projectile::Reset() {
    _lifetimeTimer = 0;
    _inited = false;
}

void Projectile::OnEnable() {
    WhileEnabled(_generationModule->OnGenerationFinished, &Projectile::KillProjectile);
}

void Projectile::KillProjectile() {
    // May be called twice in one step, as when a hit and old age coincide. The pool ignores a
    // projectile that is already disabled.
    _pool->Pool(*this);
}

void Projectile::PhysicsStep() {
    if (!_inited) return;
    Step();
    _lifetimeTimer += Time::kPhysicsStep;
    if (_lifetimeTimer > WeaponDef.ProjectileLifetime) KillProjectile();
}

void Projectile::Step() {
    UpdatePosition();
    // The timer is still 0 only in the first step after Reset, because PhysicsStep adds to it
    // after Step. So the overlap test runs once a flight, and a hit there skips the raycast.
    if (_lifetimeTimer > 0 || !StrikeAtPointBlank()) RaycastStep();
}

// With a boss alongside, the first step already ends inside its hull, where no cast would find it.
bool Projectile::StrikeAtPointBlank() {
    if (!PossibleTarget) return false;
    const Vec3 position = Object().Position();
    // A sphere of radius 0 finds the colliders that contain the point itself. Only those of the
    // intended target count.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, 0, LayersAndTags::Masks().Damagable)) {
        if (!collider->Object().IsWithin(PossibleTarget->Object())) continue;
        ProjectileHitInfo.Position = position;
        // An overlap yields no surface normal, so the reverse of the heading stands in for it.
        ProjectileHitInfo.Normal = -Object().Forward();
        PerformHit(*PossibleTarget, false);
        return true;
    }
    return false;
}

Vec3 Projectile::HomingStep() const {
    const Vec3 position = Object().Position();
    const Vec3 aim = WeaponController::GetShootingPointWithPrediction(position, PossibleTarget, WeaponDef.Speed,
                                                                      WeaponController::kAmidships);
    // The result is always WeaponDef.Speed long, however far the target is: at speed 3 and 30
    // units away, the step is 3 units. Adding the offset to the aim keeps the spread of a salvo
    // while homing.
    return Normalized(aim + ShootingTargetOffset - position) * WeaponDef.Speed;
}

void Projectile::Advance(Vec3 step) {
    Object().SetPose(Object().Position() + step, LookRotation(step));
}

// A shot passes through its own side. One step may deliver twice: to a hull below the waterline, and to the sea.
void Projectile::RaycastStep() {
    const Ray ray{Object().Position(), GetMovementDirection()};

    // The cast starts where the move has just ended. With a velocity of 3 it covers 6 units, so
    // successive casts overlap and a thin hull is not stepped over.
    const auto hull = Physics::Raycast(ray, Reach(), LayersAndTags::Masks().Damagable);
    if (const Ref<Damagable> target = VictimOf(hull)) {
        // Returning here skips the scenery and the sea as well for this step.
        if (target->TeamId == _teamId) return;
        Strike(*target, *hull);
    }

    const auto scenery = Physics::Raycast(ray, Reach(), LayersAndTags::Masks().Hitable);
    if (const Ref<IHitable> receiver = scenery ? scenery->Object->GetComponent<IHitable>() : nullptr) {
        if (receiver->TeamId == _teamId) return;
        MoveTo(*scenery);
        Deliver(receiver.Get(), false);
    }

    if (Object().Position().y < 0) {
        ProjectileHitInfo.Position = Flat(Object().Position());
        Deliver(WaterPlane::Instance().Get(), false);
    }
}

Ref<Damagable> Projectile::VictimOf(const std::optional<RaycastHit>& hit) const {
    const Ref<ShipController> shooter = ProjectileHitInfo.Instigator;
    if (!hit || (shooter && hit->Object->IsWithin(shooter->Object()))) return nullptr;
    return hit->Object->GetComponent<Damagable>();
}

void Projectile::Strike(Damagable& target, const RaycastHit& hit) {
    MoveTo(hit);
    // The tag is read from the collider that was struck, so one Damagable can have both shielded
    // and bare parts.
    PerformHit(target, hit.Collider->Object().Tag == kShieldTag);
}

void Projectile::MoveTo(const RaycastHit& hit) {
    Object().SetPosition(hit.Point);
    ProjectileHitInfo.Position = hit.Point;
    ProjectileHitInfo.Normal = hit.Normal;
}

// Only hits on a Damagable come this way. Scenery and sea go straight to Deliver, so an override
// of this method does not affect them.
void Projectile::PerformHit(Damagable& target, bool shield) {
    Deliver(&target, shield);
}

void Projectile::Deliver(IHitable* target, bool shield) {
    // The hit comes before the return to the pool. A null target still ends the flight.
    if (target) target->ApplyHit(ProjectileHitInfo, shield);
    KillProjectile();
}

}  // namespace ironwake
