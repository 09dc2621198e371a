#pragma once

#include <vector>

#include "battle/stage/battle_effects.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "presentation/effects/particle_group.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

class LaserEnergy;
class LaserRay;
class LineRenderer;
class ParticleSystem;

enum class LaserEffectState { Idle, Charge, Fire, Fade };

// The shot of a laser gun: a thin ray while it charges, then a thick one with a trail, which fade. The gun usually
// stops it as the fade begins.
class LaserEffect final : public VisualEffect, public ILastingEffect {
public:
    // The share of the way to the point of impact that the beam's end covers each frame.
    static constexpr float RayLerpSpeed = 0.05f;

    static void Fields(auto& self, auto&& field) {
        field("fireStateDuration", self.FireStateDuration);
        field("fadeStateDuration", self.FadeStateDuration);
        field("laserEnergy", self.LaserEnergy);
        field("start", self.StartTransform);
        field("end", self.EndTransform);
        field("middle", self.MiddleTransform);
        field("thinRay", self.ThinRay);
        field("thickRay", self.ThickRay);
        field("trailRay", self.TrailRay);
    }

    float FireStateDuration = 0.2f;
    float FadeStateDuration = 0.2f;
    Ref<ironwake::LaserEnergy> LaserEnergy;
    Ref<SceneObject> StartTransform;
    Ref<SceneObject> EndTransform;
    // Rides on the tip of the thick ray.
    Ref<SceneObject> MiddleTransform;
    Ref<LaserRay> ThinRay;
    Ref<LaserRay> ThickRay;
    Ref<LaserRay> TrailRay;

    // From the beam's start to its end.
    Vec3 PositionDelta{0};
    LaserEffectState State = LaserEffectState::Idle;

    // `timeElapsed` is the part of the shot that is past already, and is skipped.
    void Init(Ref<ILaserSource> laserWeapon, float timeElapsed);
    void Stop() override;

    bool IsShowing(Ref<ILaserSource> laserWeapon) const { return IsActiveAndEnabled() && _laserWeapon == laserWeapon; }
    Vec3 Direction() const { return Normalized(PositionDelta); }
    float Length() const { return ironwake::Length(PositionDelta); }
    float CurrentStateTimePercent() const { return _currentStateTime / _currentStateDuration; }

private:
    void Wake() override;
    Routine PlayTask() override;

    Routine RunState(LaserEffectState state, float duration);
    bool StateGoesOn() const;
    void Prepare();
    void UpdatePositions(bool firstTime);
    void EnableRay(LaserRay& ray);
    void DisableRay(LaserRay& ray);
    void DisableRays();

    float _currentStateTime = 0;
    float _currentStateDuration = 0;
    Ref<ILaserSource> _laserWeapon;
    Vec3 _lerpedEndPosition{0};
    std::vector<Ref<LaserRay>> _activeRays;
    ParticleGroup _particleSystems;
    ParticleGroup _startParticleSystems;
    float _timeElapsed = 0;
};

// One line of a laser's beam, whose width and opacity follow a curve over each state of the shot.
class LaserRay final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("lengthSpeed", self.LengthSpeed);
        field("chargeWidth", self.ChargeStateWidthCurve);
        field("fireWidth", self.FireStateWidthCurve);
        field("fadeWidth", self.FadeStateWidthCurve);
        field("chargeAlpha", self.ChargeStateAlphaCurve);
        field("fireAlpha", self.FireStateAlphaCurve);
        field("fadeAlpha", self.FadeStateAlphaCurve);
        field("chargeColor", self.ChargeStateColorCurve);
    }

    // Hundreds of units a second by which the ray grows; at 0 it has its full length at once.
    float LengthSpeed = 0;
    Curve ChargeStateWidthCurve;
    Curve FireStateWidthCurve;
    Curve FadeStateWidthCurve;
    Curve ChargeStateAlphaCurve;
    Curve FireStateAlphaCurve;
    // The fade lasts until this reaches 0.
    Curve FadeStateAlphaCurve;
    // How far the line's start has taken on the colour of its end.
    Curve ChargeStateColorCurve;

    bool Visible = false;
    Vec3 StartPosition{0};
    Vec3 EndPosition{0};

    void OnStateChanged();
    void ExternalUpdate();

private:
    void Wake() override;

    void UpdateLook();
    void UpdateLength();

    Ref<LaserEffect> _laserEffect;
    Ref<LineRenderer> _lineRenderer;
    Color _startColor;
    Color _endColor;
    Color _tintColor;
    float _length = 0;
    float _targetLength = 0;
};

// The sparks of a laser that is firing.
class LaserEnergy final : public Component {
public:
    Ref<ParticleSystem> PS;

private:
    void Wake() override;
};

}  // namespace ironwake
