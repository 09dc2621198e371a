/*
 * Shows a beam between two points for as long as its user wants it. Aim stores the ends and moves
 * everything there, while the play routine repeats the placement each frame. Stop hides the line
 * at once, but the routine runs on until the remaining particles have died, and only then releases
 * the effect.
 */
#include "presentation/effects/drones/drone_laser_effect.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/render/ribbons/line_renderer.h"

namespace ironwake {

REGISTER_COMPONENT(DroneLaserEffect);
REGISTER_COMPONENT(HealLaserEffect);

void DroneLaserEffect::Wake() {
    _lineRenderer = GetComponent<LineRenderer>();
    _particleSystems = ParticleGroup(Object());
}

// It moves at once, or a beam that is aimed after it was played would show for a frame where its last user left it.
void DroneLaserEffect::Aim(Vec3 start, Vec3 end) {
    LaserStartPosition = start;
    LaserEndPosition = end;
    LaserDirection = end - start;
    UpdatePositions();
}

void DroneLaserEffect::Stop() {
    Active = false;
    SetEffectEnabled(false);
    // Without a stored distance, Distance falls back to the maximum of 200, so the next shot does
    // not inherit this one's length.
    CurrentShotDist.reset();
}

Routine DroneLaserEffect::PlayTask() {
    Active = Visible = true;
    SetEffectEnabled(true);
    while (Visible) {
        UpdatePositions();
        Visible = Active || _particleSystems.IsAlive();
        co_await NextFrame();
    }
    Release();
}

void DroneLaserEffect::UpdatePositions() {
    // The minus sign points the up axis against the beam: one that runs along +X gets an up axis
    // toward -X.
    const Quat backAlongBeam = FromToRotation(kUp, -Normalized(LaserDirection));
    Object().SetPosition(LaserStartPosition);
    StartTransform->SetPose(LaserStartPosition, backAlongBeam);
    EndTransform->SetPose(LaserEndPosition, backAlongBeam);
    _lineRenderer->Points = {LaserStartPosition, LaserEndPosition};
}

void DroneLaserEffect::SetEffectEnabled(bool enabled) {
    _lineRenderer->SetEnabled(enabled);
    if (enabled) {
        _particleSystems.Play();
    } else {
        _particleSystems.Stop();
    }
}

}  // namespace ironwake
