#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/particles/particle.h"
#include "engine/render/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace ironwake {

// Whether a call also reaches the particle systems on the active objects below.
enum class WithChildren { No, Yes };

// Emits, moves and draws a cloud of textured specks: smoke, sparks, spray. docs/rendering.md shows how templates
// describe one. It moves in the late update on scaled time, and loses its particles when it is disabled.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();

    static void Fields(auto& self, auto&& field) {
        Renderer::Fields(self, field);
        ParticleSettings::Fields(self.Settings, field);
        ParticleLook::Fields(self.Look, field);
        field("playOnEnable", self.PlayOnEnable);
        field("emission", self.IsEmissionEnabled);
    }

    // Starts emitting from the beginning, unless it is emitting already. The first particles come in the late update,
    // so the object may still be placed after this call.
    void Play(WithChildren children = WithChildren::Yes);
    // Ends the emission; particles live on.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);

    // From `Play` until `Stop`, or until it has nothing more to emit and its last particle has died.
    bool IsPlaying() const { return _isPlaying; }
    // Whether there are particles, or are still to be any.
    bool IsAlive(WithChildren children = WithChildren::Yes) const;

    // Adds particles at once, playing or not, as far as there is room. Returns them, to be adjusted.
    std::span<Particle> Emit(int count);
    // The live particles, oldest first, to be read or changed in place.
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }

    void Simulate(float seconds);

    Bounds WorldBounds() const override;
    // The systems of one effect then keep the order of their objects.
    Vec3 SortingPoint() const override { return Object().Position(); }
    void Draw(DrawContext& context) const override;

    ParticleSettings Settings;
    ParticleLook Look;
    bool PlayOnEnable = true;
    // While false, its clock runs but nothing is born.
    bool IsEmissionEnabled = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool IsEmpty() const override { return _particles.empty(); }

    std::vector<Ref<ParticleSystem>> Family(WithChildren children);
    void Prewarm();
    void Move(std::span<Particle> particles, float seconds) const;
    void AdvanceEmission(float seconds);
    void EmitSteadily(float seconds);
    void EmitBursts(float from, float to);
    bool HasMoreToEmit() const;
    Particle NewParticle();

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _isPlaying = false;
    bool _isEmitting = false;
    // Seconds into the current cycle, negative during the delay.
    float _clock = 0;
    // The fraction of a particle that the rates have left over.
    float _owed = 0;
    // None until the first step after `Play`.
    std::optional<Vec3> _lastPosition;
};

}  // namespace ironwake
