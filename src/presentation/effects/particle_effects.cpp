/*
 * Runs effects that play or watch a particle system, wait until it is done and then release
 * themselves. `ParticleEffect` fixes the common sequence, with a hook on either side of the wait
 * through which its subclasses tie themselves to another object and let go again. `AABulletEffect`
 * stands apart: its routine ends after a frame without a release.
 */
#include "presentation/effects/particle_effects.h"

#include "battle/stage/battle_effects.h"
#include "engine/assets/component_type.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(ParticleEffect);
REGISTER_COMPONENT(AttachedParticleEffect);
REGISTER_COMPONENT(ParentAttachedParticleEffect);
REGISTER_COMPONENT(SpritesheetEffect);
REGISTER_COMPONENT(FireEffect);
REGISTER_COMPONENT(AABulletEffect);

void ParticleEffect::Wake() {
    _particleSystem = Object().GetComponentInChildren<ParticleSystem>();
}

Routine ParticleEffect::PlayTask() {
    _particleSystem->Play();
    OnParticleEffectStarted();
    // Follows the hook, so that an effect which has just been moved to its parent is heard from
    // there.
    if (!_sound.empty() && _sounds) _sounds->PlaySound3D(_sound, Object().Position());

    while (_particleSystem->IsAlive()) co_await NextFrame();
    // Precedes the release, so that the effect has stopped following, or left its parent, by the
    // time it is free.
    OnParticleEffectComplete();
    Release();
}

Routine AttachedParticleEffect::Follow() {
    for (;;) {
        co_await NextFrame();
        // Once the target is gone, the effect stays where it last was.
        if (Target) Object().SetPosition(Target->Position());
    }
}

void ParentAttachedParticleEffect::OnParticleEffectStarted() {
    Object().SetParent(Parent);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(Quat());
}

void SpritesheetEffect::Wake() {
    _spritesheet = Object().GetComponentInChildren<ParticleSystem>();
}

Routine SpritesheetEffect::PlayTask() {
    // The system starts by itself and gets a frame to do so; if it were not yet playing, the
    // effect would be released at once.
    co_await NextFrame();
    while (_spritesheet->IsPlaying()) co_await NextFrame();
    Release();
}

void FireEffect::Wake() {
    _mainParticle = Object().Child(0)->GetComponent<ParticleSystem>();
}

void FireEffect::Update() {
    constexpr float kSlowTime = 4;

    _timer += Time::Delta();
    // With a start velocity of 10 and a share of 0.9, the drift is 9 at first and 4.5 when the
    // timer reads 2 s.
    const Vec3 velocity = Lerp(StartVelocity * inheriteVelocityCof, Vec3(0), _timer / kSlowTime);
    Object().SetPosition(Object().Position() + velocity * Time::Delta());
}

Routine FireEffect::PlayTask() {
    _mainParticle->Object().SetActive(true);
    _mainParticle->Play();
    while (_mainParticle->IsPlaying()) co_await NextFrame();
    _mainParticle->Object().SetActive(false);
    Release();
}

void AABulletEffect::Wake() {
    BulletPS = GetComponent<ParticleSystem>();
    TrailPS = Object().Child(0)->GetComponent<ParticleSystem>();
}

Routine AABulletEffect::PlayTask() {
    co_await NextFrame();
}

}  // namespace ironwake
