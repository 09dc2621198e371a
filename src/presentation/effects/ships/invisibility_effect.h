#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/particles/particle_system.h"
#include "presentation/effects/ships/water_ring.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

// What effects that make something invisible share: a copy of its mesh on the first child, which dissolves while
// particles run along a rail, and a ring on the sea. A subclass says how each moment looks, and how it comes back.
class InvisibilityEffectBase : public VisualEffect {
public:
    static void Fields(auto& self, auto&& field) {
        field("disappearDuration", self.DisappearDuration);
        field("reappearDuration", self.ReappearDuration);
        field("dissolveNoise", self.DissolveNoise);
        field("dissolveParticles", self.DissolvePS);
        field("sparks", self.SparksPS);
        field("rail", self.PSRail);
        field("railMovementMap", self.RailMovementMap);
        field("ring", self.InvisibilityDistance);
        field("color", self.InvisibilityColor);
    }

    float DisappearDuration = 3;
    float ReappearDuration = 3;
    std::shared_ptr<Texture> DissolveNoise;
    Ref<ParticleSystem> DissolvePS;
    Ref<ParticleSystem> SparksPS;
    // Its two children are its ends.
    Ref<SceneObject> PSRail;
    Curve RailMovementMap;
    Ref<Renderer> InvisibilityDistance;
    Color InvisibilityColor = kWhite;

protected:
    void Wake() override;
    void OnEnable() override;

    virtual Routine DisappearTask();
    virtual Routine ReappearTask() = 0;
    virtual void SetDisappearAnimationFraction(float fraction) = 0;

    void Follow(const SceneObject& target);
    static void SetRailPosition(const SceneObject& rail, SceneObject& target, float fraction);
    static void SetEmissionEnabled(ParticleSystem& ps, bool value);

    Ref<Renderer> _effectMeshRenderer;
    WaterRing _ring;
    bool _dissolveInProgress = false;

private:
    void SetParticlesActive(bool active);
};

// The same, keeping to a target that is a component of class T.
template <class T>
class InvisibilityEffect : public InvisibilityEffectBase {
public:
    Ref<T> Target;

private:
    void Update() override {
        if (Target) Follow(Target->Object());
    }
};

}  // namespace ironwake
