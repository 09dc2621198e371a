#pragma once

#include "engine/math/curve.h"
#include "foundation/core/di/injected.h"
#include "foundation/resources/particles_cache.h"
#include "foundation/resources/top_camera_source.h"

namespace ironwake {

// While enabled, has one particle of a `ParticlesCache` drawn at its object.
class ParticlesCacheProxy : public Component {
public:
    bool AutoRespawn = false;
    Color StartColor = kWhite;
    float StartSize = 1;
    bool ApplyStartSize = true;

    static void Fields(auto& self, auto&& field) {
        field("autoRespawn", self.AutoRespawn);
        field("particlesCache", self._particlesCache);
        field("particleSystemName", self._particleSystemName);
        field("applyRotation", self._applyRotation);
        field("startColor", self.StartColor);
        field("startSize", self.StartSize);
        field("applyStartSize", self.ApplyStartSize);
    }

protected:
    void ShowAs(Color color, float size);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { ShowAs(StartColor, StartSize); }

    // The container's, unless the template names one.
    Ref<ParticlesCache> _particlesCache;
    std::string _particleSystemName;
    bool _applyRotation = false;
    std::shared_ptr<ParticlesCacheReference> _reference;
};

// A glow that swells and brightens as it turns toward the camera, like a searchlight.
class ParticlesCacheProxyAngleDependent final : public ParticlesCacheProxy {
public:
    static void Fields(auto& self, auto&& field) {
        ParticlesCacheProxy::Fields(self, field);
        field("angleToSize", self._angleToSize);
    }

private:
    void Update() override;

    Injected<ITopCameraSource> _cameraStack;
    // From 0, edge-on or facing away, to 1, facing the camera.
    Curve _angleToSize;
};

}  // namespace ironwake
