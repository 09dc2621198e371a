#pragma once

#include <string>

#include "foundation/core/di/injected.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

class IBattleSounds;
class ParticleSystem;

// Plays its first particle system and those below it, and is free again when the last particle has died. None of them
// may loop.
class ParticleEffect : public VisualEffect {
public:
    static void Fields(auto& self, auto&& field) { field("sound", self._sound); }

protected:
    virtual void OnParticleEffectStarted() {}
    virtual void OnParticleEffectComplete() {}

private:
    void Wake() override;
    Routine PlayTask() override;

    // The name of a track that is heard from where the effect starts, if any.
    std::string _sound;
    Injected<IBattleSounds> _sounds;
    Ref<ParticleSystem> _particleSystem;
};

// Follows the position of an object while it plays.
class AttachedParticleEffect final : public ParticleEffect {
public:
    Ref<SceneObject> Target;

private:
    void OnParticleEffectStarted() override { _followTask = StartRoutine(Follow()); }
    void OnParticleEffectComplete() override { _followTask.Stop(); }

    Routine Follow();

    RoutineHandle _followTask;
};

// Is the child of an object while it plays, and so is destroyed with it.
class ParentAttachedParticleEffect final : public ParticleEffect {
public:
    Ref<SceneObject> Parent;

private:
    void OnParticleEffectStarted() override;
    void OnParticleEffectComplete() override { Object().SetParent(EffectsHost()); }
};

// Shows a flip-book once: a system of one particle, which starts by itself and runs through a sheet of frames.
class SpritesheetEffect final : public VisualEffect {
private:
    void Wake() override;
    Routine PlayTask() override;

    Ref<ParticleSystem> _spritesheet;
};

// The flash and smoke at a muzzle. It lasts as long as the system of its first child, so that must be the slowest.
class FireEffect final : public VisualEffect {
public:
    static void Fields(auto& self, auto&& field) { field("inheriteVelocityCof", self.inheriteVelocityCof); }

    // The effect drifts with a share of this velocity, and slows down.
    Vec3 StartVelocity{0};
    float inheriteVelocityCof = 0.9f;

private:
    void Wake() override;
    void Update() override;
    Routine PlayTask() override;

    float _timer = 0;
    Ref<ParticleSystem> _mainParticle;
};

// A stream of anti-aircraft rounds and their smoke. Whoever plays it deactivates it.
class AABulletEffect final : public VisualEffect {
public:
    float Speed = 0;
    float Lifetime = 0;
    Ref<ParticleSystem> BulletPS;
    Ref<ParticleSystem> TrailPS;

private:
    void Wake() override;
    Routine PlayTask() override;
};

}  // namespace ironwake
