/*
 * Runs the part of an invisibility effect that does not depend on the kind of target. Wake finds
 * the mesh and takes over the ring, OnEnable hides mesh and particles, and DisappearTask shows
 * them while it drives the subclass's animation from 0 towards 1.
 */
#include "presentation/effects/ships/invisibility_effect.h"

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/time.h"

namespace ironwake {

void InvisibilityEffectBase::Wake() {
    _effectMeshRenderer = Object().Child(0)->GetComponent<MeshRenderer>();
    _effectMeshRenderer->OwnMaterial();
    _ring = WaterRing(*InvisibilityDistance);
}

void InvisibilityEffectBase::OnEnable() {
    SetParticlesActive(false);
    _effectMeshRenderer->SetEnabled(false);
}

Routine InvisibilityEffectBase::DisappearTask() {
    _dissolveInProgress = false;
    // The emitters go to the start of the rail a frame before they are switched on, so that they
    // do not begin where an earlier run left them.
    SetRailPosition(*PSRail, DissolvePS->Object(), 0);
    SetRailPosition(*PSRail, SparksPS->Object(), 0);
    co_await NextFrame();

    SetParticlesActive(true);
    _effectMeshRenderer->SetEnabled(true);
    for (float elapsed = 0; elapsed < DisappearDuration; elapsed += Time::Delta()) {
        SetDisappearAnimationFraction(elapsed / DisappearDuration);
        co_await NextFrame();
    }
    _effectMeshRenderer->SetEnabled(false);
}

void InvisibilityEffectBase::Follow(const SceneObject& target) {
    Object().SetPose(target.Position(), target.Rotation());
    _ring.LayAround(target);
}

void InvisibilityEffectBase::SetRailPosition(const SceneObject& rail, SceneObject& target, float fraction) {
    // A fraction of 0.25 lies a quarter of the way from the first child to the second.
    target.SetPosition(Lerp(rail.Child(0)->Position(), rail.Child(1)->Position(), fraction));
}

void InvisibilityEffectBase::SetEmissionEnabled(ParticleSystem& ps, bool value) {
    ps.IsEmissionEnabled = value;
}

void InvisibilityEffectBase::SetParticlesActive(bool active) {
    DissolvePS->Object().SetActive(active);
    SparksPS->Object().SetActive(active);
}

}  // namespace ironwake
