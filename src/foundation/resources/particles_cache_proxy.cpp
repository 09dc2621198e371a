/*
 * Holds one shared reference in a particle cache between enabling and disabling and rewrites it on
 * updates, so that the particle follows its object. The angle-dependent kind replaces only the
 * update step, deriving size and alpha from how directly the object faces the top camera.
 */
#include "foundation/resources/particles_cache_proxy.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/camera.h"

namespace ironwake {

REGISTER_COMPONENT(ParticlesCacheProxy);
REGISTER_COMPONENT(ParticlesCacheProxyAngleDependent);

void ParticlesCacheProxy::Wake() {
    if (!_particlesCache) _particlesCache = LazyDependency<ParticlesCache>().Val();
}

void ParticlesCacheProxy::OnEnable() {
    if (!_particlesCache) return;
    _reference = _particlesCache->AddParticle(_particleSystemName, Object().Position(), ToEuler(Object().Rotation()),
                                              _applyRotation, StartColor);
    if (_reference) _reference->AutoRespawn = AutoRespawn;
}

void ParticlesCacheProxy::OnDisable() {
    // Emptying the member makes later `ShowAs` calls return early, while the cache sees the flag
    // through its own shared pointer.
    if (_reference) std::exchange(_reference, nullptr)->Killed = true;
}

void ParticlesCacheProxy::ShowAs(Color color, float size) {
    if (!_reference) return;
    _reference->Position = Object().Position();
    _reference->Rotation = ToEuler(Object().Rotation());
    _reference->StartColor = color;
    _reference->StartSize = size;
    _reference->ApplyStartSize = ApplyStartSize;
}

void ParticlesCacheProxyAngleDependent::Update() {
    const Ref<Camera> camera = _cameraStack ? _cameraStack->TopCamera() : nullptr;
    if (!camera) return;
    const float factor = _angleToSize.Evaluate(Clamp01(Dot(-Object().Forward(), camera->Object().Forward())));
    // Only alpha is clamped: a curve value of 1.5 gives full opacity and 1.5 times the size.
    ShowAs(StartColor.WithAlpha(Clamp01(factor)), StartSize * factor);
}

}  // namespace ironwake
