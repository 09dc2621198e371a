/*
 * Plays the splashes of ships and chests that enter the battle. ShipRespawnEffect hands its target
 * to two separate effects and releases itself at once. The splash effects set their pose, wait if
 * they must, and then share Splash, which plays the particles to their end and releases the
 * effect.
 */
#include "presentation/effects/ships/respawn_effects.h"

#include "battle/damage/rails.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"

namespace ironwake {

REGISTER_COMPONENT(ShipRespawnEffect);
REGISTER_COMPONENT(MineJumpRespawnEffect);
REGISTER_COMPONENT(ShipJumpRespawnEffect);
REGISTER_COMPONENT(ShipDownWaterEffect);

Routine ShipRespawnEffect::PlayTask() {
    if (!Target) co_return Stop();

    const auto jump = GetEffect<ShipJumpRespawnEffect>("RespawnEffect");
    // The target and the rail must be set before Play, since the task gives up without them.
    jump->Target = Target;
    jump->ViewRail = ViewRail;
    jump->Play();

    const auto wash = GetEffect<ShipDownWaterEffect>("ShipDownWaterEffectBig");
    wash->Target = Target;
    wash->Play();
    Stop();
}

void JumpRespawnEffect::Stop() {
    _particleSystems.Stop();
    Release();
}

Routine JumpRespawnEffect::Splash() {
    // The effect is released only after the last particle system has finished, as Stop would cut
    // the others short.
    _particleSystems.Play();
    while (_particleSystems.IsPlaying()) co_await NextFrame();
    Stop();
}

Routine MineJumpRespawnEffect::PlayTask() {
    if (!Target) co_return Stop();
    Object().SetPose(Flat(Target->Position()), Target->Rotation());
    co_await Splash();
}

Routine ShipJumpRespawnEffect::PlayTask() {
    if (!Target || !ViewRail) co_return Stop();
    Object().SetPose(Flat(ViewRail->GetLerpPoint(0)), Target->Rotation());
    co_await Splash();
}

Routine ShipDownWaterEffect::PlayTask() {
    if (!Target || !HasParticles()) co_return Stop();
    Object().SetPose(Target->Position(), Target->Rotation());
    while (Target && !IsTargetAfloat()) co_await NextFrame();
    // The wait also ends when the ship disappears, and then there is nothing to splash.
    if (!Target) co_return Stop();
    co_await Splash();
}

// The angle is read in [0, 360), so a pitch the other way counts as steep, however slight.
bool ShipDownWaterEffect::IsTargetAfloat() const {
    constexpr float kMaxPitch = 3;
    constexpr float kMaxHeight = 0.1f;

    return ToEuler(Target->Rotation()).x < kMaxPitch && Target->Position().y < kMaxHeight;
}

}  // namespace ironwake
