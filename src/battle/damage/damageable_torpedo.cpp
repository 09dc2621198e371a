#include "battle/damage/damageable_torpedo.h"

#include "battle/damage/enemy_kills.h"
#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "foundation/resources/layers_and_tags.h"
#include "shared_logic/definitions/enemy_defs.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {
namespace {

constexpr float kExplosionRadius = 2;

}  // namespace

REGISTER_COMPONENT(DamageableTorpedo);

void DamageableTorpedo::Initialize(Ref<Damagable> target, const HitInfo& hitInfo, const EnemyWaveDef& def) {
    _target = target;
    _hitInfo = hitInfo;
    _speed *= def.SpeedKoeff;
    if (_battleEffects) _trail = _battleEffects->PlayTrailEffect(_trailEffectId, Object());
}

void DamageableTorpedo::PhysicsStep() {
    // Its object outlives it by the rest of the frame, which may hold another step.
    if (IsDead()) return;

    const Vec3 position = Object().Position();
    const Vec3 aim =
        WeaponController::GetShootingPointWithPrediction(position, _target, _speed, WeaponController::kAmidships);
    const Vec3 step = Flat(Normalized(aim - position) * _speed);
    Object().SetPose(position + step, LookRotation(step));
    if (Distance(position + step, aim) < kExplosionRadius || RunIntoHull()) Explode();
}

bool DamageableTorpedo::RunIntoHull() {
    const Ray ahead{Object().Position(), Object().Forward()};
    const auto hit = Physics::Raycast(ahead, 2 * _speed, LayersAndTags::Masks().Damagable);
    if (!hit || !hit->Object->GetComponent<Damagable>()) return false;
    Object().SetPosition(hit->Point);
    return true;
}

// The target takes the blow even when another hull was in the way. The blow carries no position, so that the
// struck ship shows no explosion of its own: the torpedo's, as it dies, is the one seen and heard.
void DamageableTorpedo::Explode() {
    if (_target) _target->ApplyHit(_hitInfo);
    SetHealth(0);
}

void DamageableTorpedo::KillEntity() {
    CreditKill(*this, Constants::ChallengeParammeteres::Torpedo);
    Damagable::KillEntity();
}

void DamageableTorpedo::PlayDestroyEffect() {
    if (const Ref<ITrail> trail = std::exchange(_trail, {})) trail->Detach();
    _hitInfo.Position = Object().Position();
    if (_battleEffects) _battleEffects->PlayDamageEffect(_hitInfo);
}

}  // namespace ironwake
