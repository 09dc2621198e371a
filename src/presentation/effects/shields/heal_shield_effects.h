#pragma once

#include <vector>

#include "battle/stage/battle_effects.h"
#include "engine/math/curve.h"
#include "presentation/effects/visual_effect.h"

// The shell around a ship that heals itself. It closes, stays and opens as three effects, of which every player ship
// has its own: "HealShieldAppearEffect_<model id>" and so on.

namespace ironwake {

class Renderer;

// Keeps to a ship, and ends when that is gone.
class HealShieldBaseEffect : public VisualEffect {
public:
    Ref<SceneObject> Target;

    void Play() override;

protected:
    void OnDisable() override { Target = {}; }
    void Update() override;
};

class HealShieldAppearEffect final : public HealShieldBaseEffect {
public:
    static Ref<HealShieldAppearEffect> PlayOn(ShipController& ship);

    static void Fields(auto& self, auto&& field) {
        field("applyDelay", self.ApplyDelay);
        field("duration", self.Duration);
    }

    // Seconds until the applied effect is due, and until this one ends.
    float ApplyDelay = 0;
    float Duration = 0;

private:
    Routine PlayTask() override;
};

// Stays until it is stopped, and lights up when it is told of hits.
class HealShieldAppliedEffect final : public HealShieldBaseEffect, public ILastingEffect {
public:
    // How the shield answers hits of about one size.
    struct DamageCategory {
        float DamageAmount = 0;
        // The level for a second after such a hit.
        float ShieldReaction = 0;
        // A hit also raises the level by the step at once, while it is below the amount times the multiplier.
        float OverheatStep = 0;
        float OverheatLimitMultiplier = 0;
        double LastDamageTime = 0;

        static void Fields(auto& self, auto&& field) {
            field("damageAmount", self.DamageAmount);
            field("shieldReaction", self.ShieldReaction);
            field("overheatStep", self.OverheatStep);
            field("overheatLimitMultiplier", self.OverheatLimitMultiplier);
        }
    };

    static Ref<HealShieldAppliedEffect> PlayOn(ShipController& ship);

    static void Fields(auto& self, auto&& field) {
        field("damageCategories", self._damageCategories);
        field("minShieldReaction", self.MinShieldReaction);
        field("raiseSpeed", self.RaiseSpeed);
        field("fallSpeed", self.FallSpeed);
    }

    float MinShieldReaction = 0;
    float RaiseSpeed = 10;
    float FallSpeed = 5;

    void ApplyDamage(float damageAmount);
    void Stop() override { Release(); }

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    Routine PlayTask() override { co_return; }

    float WantedReaction() const;

    Ref<Renderer> _renderer;
    // Smallest first.
    std::vector<DamageCategory> _damageCategories;
    float _shieldReactionLevel = 0;
};

class HealShieldDisappearEffect final : public HealShieldBaseEffect {
public:
    static Ref<HealShieldDisappearEffect> PlayOn(ShipController& ship);

    static void Fields(auto& self, auto&& field) { field("duration", self.Duration); }

    float Duration = 0;

private:
    Routine PlayTask() override;
};

// Plays the three in turn.
class HealShieldEffectRoot final : public VisualEffect {
public:
    Ref<ShipController> Target;

    void ApplyDamage(float damageAmount);
    void Disappear();
    void Stop();

private:
    Routine PlayTask() override;

    Ref<HealShieldAppliedEffect> _appliedEffect;
};

// Slides one half of the shell sideways and brightens it, along curves over seconds.
class HealShieldPartAnimator final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("moveX", self.MoveX);
        field("brightness", self.BrightnessCurve);
    }

    Curve MoveX;
    Curve BrightnessCurve;

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;

    void Show();

    Ref<Renderer> _renderer;
    float _timer = 0;
};

}  // namespace ironwake
