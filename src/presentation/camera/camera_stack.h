#pragma once

#include <vector>

#include "foundation/di/initable_behaviour.h"
#include "foundation/resources/top_camera_source.h"

namespace ironwake {

// Cameras that take over from one another: only the top one sees and hears. The game's is on the ship's camera rig,
// and the container offers it to whoever needs to know which way the player looks.
class CameraStack final : public Component, public ITopCameraSource {
public:
    // With the top camera, just before it is switched on or off.
    Event<Ref<Camera>, bool> OnCameraChanged;

    // The last is the top.
    std::vector<Ref<Camera>> Cameras;

    Ref<Camera> TopCamera() const override;

    // One that is in the stack already moves to the top.
    void Push(Ref<Camera> cam);

    // Neither takes away the only camera.
    void Pop();
    void RemoveCamera(Ref<Camera> cam);

private:
    void ActivateTop(bool state);
};

// Enters its camera in a stack for as long as it lives, or keeps it switched off until somebody pushes it.
class CameraStackNode final : public InitableBehaviour {
public:
    static void Fields(auto& self, auto&& field) {
        InitableBehaviour::Fields(self, field);
        field("stack", self._stack);
        field("activateOnStart", self._activateOnStart);
    }

private:
    void Wake() override;
    void SafeStart() override;
    void OnDestroy() override;

    Ref<CameraStack> _stack;
    bool _activateOnStart = false;
    Ref<Camera> _camera;
};

// Remembers how its camera was set up, for whoever zooms or turns it for a while.
class CameraSettings final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("isStaticCamera", self._isStaticCamera); }

    bool IsStaticCamera() const { return _isStaticCamera; }
    void RestoreSettings();

private:
    void Start() override;

    bool _isStaticCamera = false;
    Ref<Camera> _cam;
    float _fov = 0;
    Quat _rotation;
};

}  // namespace ironwake
