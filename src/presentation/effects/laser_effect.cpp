/*
 * Plays a laser shot as a chain of timed states: PlayTask switches rays and particles between the
 * states, and RunState drives each state frame by frame. Within a frame the effect first moves its
 * anchors to the weapon's muzzle and point of impact, then each active ray reads the state, its
 * progress and the beam's direction to set its own look and length. The thick ray's tip flows back
 * to the effect, which places the middle anchor by it on the next update. Init must precede the
 * play, as PlayTask asks the weapon for its beam time at once.
 */
#include "presentation/effects/laser_effect.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/ribbons/line_renderer.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

const Curve& CurveOf(LaserEffectState state, const Curve& charge, const Curve& fire, const Curve& fade) {
    if (state == LaserEffectState::Charge) return charge;
    return state == LaserEffectState::Fire ? fire : fade;
}

}  // namespace

REGISTER_COMPONENT(LaserEffect);
REGISTER_COMPONENT(LaserRay);
REGISTER_COMPONENT(LaserEnergy);

void LaserEffect::Wake() {
    _particleSystems = ParticleGroup(Object());
    if (StartTransform) _startParticleSystems = ParticleGroup(*StartTransform);
}

void LaserEffect::Init(Ref<ILaserSource> laserWeapon, float timeElapsed) {
    _laserWeapon = laserWeapon;
    _timeElapsed = timeElapsed;
}

void LaserEffect::Stop() {
    DisableRays();
    LaserEnergy->Object().SetActive(false);
    _startParticleSystems.Stop();
    Release();
}

Routine LaserEffect::PlayTask() {
    const float chargeTime = _laserWeapon->BeamSeconds();
    // A shot whose beam time is already over is not shown, not even its fade.
    if (_timeElapsed >= chargeTime) co_return Stop();
    Prepare();

    EnableRay(*ThinRay);
    _startParticleSystems.Play();
    // The beam time covers charge and fire together, and the fade comes on top: a beam of 3 s with
    // 0.2 s of fire charges for 2.8 s. If the beam is shorter than the fire state, the charge is
    // skipped and the fire keeps its full length.
    co_await RunState(LaserEffectState::Charge, std::max(chargeTime - FireStateDuration, 0.0f));

    EnableRay(*ThickRay);
    EnableRay(*TrailRay);
    LaserEnergy->Object().SetActive(true);
    LaserEnergy->PS->Play();
    co_await RunState(LaserEffectState::Fire, FireStateDuration);

    LaserEnergy->PS->Stop();
    _startParticleSystems.Stop();
    DisableRay(*ThinRay);
    co_await RunState(LaserEffectState::Fade, FadeStateDuration);

    while (_particleSystems.IsPlaying()) co_await NextFrame();
    Stop();
}

Routine LaserEffect::RunState(LaserEffectState state, float duration) {
    State = state;
    _currentStateDuration = duration;
    // Each state uses up its part of the elapsed time and leaves the rest to the next. With 2.9 s
    // elapsed, a charge of 2.8 s is skipped and 0.1 s remains, so a fire state of 0.2 s starts
    // halfway.
    _currentStateTime = std::min(_timeElapsed, duration);
    _timeElapsed -= _currentStateTime;
    for (const Ref<LaserRay>& ray : _activeRays) ray->OnStateChanged();
    // A state of no length also leaves here, so the rays never divide by a zero duration in
    // CurrentStateTimePercent.
    if (_currentStateTime >= duration) co_return;

    while (StateGoesOn()) {
        // In this order, or the beam would start where the muzzle of a moving ship was a frame ago.
        UpdatePositions(false);
        for (const Ref<LaserRay>& ray : _activeRays) ray->ExternalUpdate();
        co_await NextFrame();
        _currentStateTime = std::min(_currentStateTime + Time::Delta(), duration);
    }
}

// The fade goes by the rays and not by the clock, which halts at the full duration. UpdateLook
// clears `Visible` once the opacity is 0, so a fade curve that ends above 0 keeps this state going
// until Stop.
bool LaserEffect::StateGoesOn() const {
    if (State != LaserEffectState::Fade) return _currentStateTime < _currentStateDuration;
    return std::ranges::any_of(_activeRays, [](const Ref<LaserRay>& ray) { return ray->Visible; });
}

void LaserEffect::Prepare() {
    // Sets the end right on the impact, or it would creep over from where the last shot ended. It
    // also gives the beam its length before the rays first ask for it in OnStateChanged.
    UpdatePositions(true);
    LaserEnergy->Object().SetActive(false);
    DisableRays();
}

void LaserEffect::UpdatePositions(bool firstTime) {
    if (!StartTransform || !_laserWeapon) return;

    // Comes before the start is moved, and the rays update only after this method, so the middle
    // takes its place from the previous update.
    MiddleTransform->SetPosition(ThickRay->Visible ? ThickRay->EndPosition : StartTransform->Position());
    StartTransform->SetPosition(_laserWeapon->Muzzle().Position());
    const Vec3 impact = _laserWeapon->RayEnd();
    // The share is per frame, whatever the frame time: a gap of 100 units to a resting impact
    // shrinks to 95, then to 90.25.
    _lerpedEndPosition = firstTime ? impact : Lerp(_lerpedEndPosition, impact, RayLerpSpeed);
    EndTransform->SetPosition(_lerpedEndPosition);
    PositionDelta = _lerpedEndPosition - StartTransform->Position();
}

void LaserEffect::EnableRay(LaserRay& ray) {
    ray.Visible = true;
    // A ray listed twice would be updated twice a frame, and so grow at double speed.
    if (std::ranges::count(_activeRays, Ref(ray)) == 0) _activeRays.emplace_back(ray);
    ray.Object().SetActive(true);
}

void LaserEffect::DisableRay(LaserRay& ray) {
    ray.Visible = false;
    std::erase(_activeRays, Ref(ray));
    ray.Object().SetActive(false);
}

void LaserEffect::DisableRays() {
    // Walks a list of its own, because DisableRay erases from `_activeRays`.
    for (const Ref<LaserRay>& ray : {ThinRay, ThickRay, TrailRay}) DisableRay(*ray);
}

void LaserRay::Wake() {
    _laserEffect = Object().GetComponentInParent<LaserEffect>();
    _lineRenderer = GetComponent<LineRenderer>();
    _startColor = _lineRenderer->StartColor;
    _endColor = _lineRenderer->EndColor;
    _tintColor = _lineRenderer->OwnMaterial()->GetColor("_TintColor");
}

void LaserRay::OnStateChanged() {
    _targetLength = _laserEffect->Length();
    if (_laserEffect->State == LaserEffectState::Charge) {
        _lineRenderer->StartColor = _startColor;
        _lineRenderer->EndColor = _endColor;
    }
    // A ray with a speed starts again from nothing, while the fade keeps the length reached so
    // far, so that the beam doesn't grow anew as it dims.
    if (_laserEffect->State != LaserEffectState::Fade) _length = LengthSpeed > 0 ? 0 : _targetLength;
}

void LaserRay::ExternalUpdate() {
    if (!Visible) return;

    UpdateLook();
    UpdateLength();
    StartPosition = _laserEffect->StartTransform->Position();
    EndPosition = StartPosition + _laserEffect->Direction() * _length;
    _lineRenderer->Points = {StartPosition, EndPosition};
}

void LaserRay::UpdateLook() {
    const LaserEffectState state = _laserEffect->State;
    const float t = _laserEffect->CurrentStateTimePercent();
    if (state == LaserEffectState::Charge) {
        _lineRenderer->StartColor = Lerp(_startColor, _endColor, ChargeStateColorCurve.Evaluate(t));
    }

    const float alpha = CurveOf(state, ChargeStateAlphaCurve, FireStateAlphaCurve, FadeStateAlphaCurve).Evaluate(t);
    // The colour is the one read in Wake, and only its opacity changes, so nothing builds up from
    // frame to frame.
    _lineRenderer->OwnMaterial()->SetColor("_TintColor", _tintColor.WithAlpha(alpha));
    if (state == LaserEffectState::Fade) Visible = alpha > 0;

    _lineRenderer->WidthMultiplier =
        CurveOf(state, ChargeStateWidthCurve, FireStateWidthCurve, FadeStateWidthCurve).Evaluate(t);
}

// While charging, the ray spans the whole beam at once. After that it grows towards the length
// taken at the last change of state: with a speed of 2 and a frame of 0.02 s it gains 4 units, cut
// off at that length.
void LaserRay::UpdateLength() {
    constexpr float kUnitsPerSpeed = 100;

    if (_laserEffect->State == LaserEffectState::Charge) {
        _length = _targetLength = _laserEffect->Length();
    } else if (_length < _targetLength) {
        _length = std::min(_length + LengthSpeed * Time::Delta() * kUnitsPerSpeed, _targetLength);
    }
}

void LaserEnergy::Wake() {
    PS = GetComponent<ParticleSystem>();
}

}  // namespace ironwake
