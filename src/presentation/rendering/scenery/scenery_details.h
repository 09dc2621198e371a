#pragma once

#include "engine/scene/component.h"
#include "presentation/rendering/graphics_level.h"

namespace ironwake {

class Camera;
class ParticleSystem;

// Draws a plant at each child of its object, all in one particle system, at the high graphics level.
class VegetationRenderer final : public Component {
public:
    static bool VegetationEnabled() { return IsHighGraphics(); }

private:
    void Start() override;
    void Populate();

    Ref<ParticleSystem> _ParticleSystem;
    bool _PSPopulated = false;
};

// Takes the weather away from an environment that is loaded at the low graphics level.
class WeatherEffectController final : public Component {
private:
    void Start() override { Object().SetActive(IsHighGraphics()); }
};

// Keeps a flat thing turned to a camera: its forward axis points against the camera's.
class LookOnCamera final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("camera", self.Camera);
        field("active", self.Active);
        field("autoInitCamera", self.AutoInitCamera);
    }

    // The main camera stands in for one that is missing.
    Ref<ironwake::Camera> Camera;
    bool Active = true;
    bool AutoInitCamera = true;

private:
    void Wake() override;
    void Update() override;
};

// Lets a coarser level of detail share the baked light of the finest, which is the first child of their parent.
class CopyLightmapIronwake final : public Component {
public:
    void Rebake();
};

}  // namespace ironwake
