#pragma once

#include "engine/scene/component.h"

namespace ironwake {

class Camera;
class Light;

enum class FOV_MODE { DECAL, VISUAL_PART };

struct Constrain2 {
    float min = 0;
    float max = 0;

    static void Fields(auto& self, auto&& field) {
        field("min", self.min);
        field("max", self.max);
    }
};

// A showroom camera. It circles a model slowly, lets the player drag it round, and flies in to a detail and back.
class OrbitCameraRotate final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("floatingSpeed", self.floatingSpeed);
        field("mouseSensX", self.mouseSensX);
        field("mouseSensY", self.mouseSensY);
        field("verticalConstr", self.verticalConstr);
        field("decalFOV", self.decalFOV);
        field("visualPartFov", self.visualPartFov);
        field("car", self.car);
        field("isSetupCamera", self.isSetupCamera);
        field("cameraLight", self.cameraLight);
    }

    // Degrees a second.
    float floatingSpeed = 1;
    float mouseSensX = 15;
    float mouseSensY = 15;
    // The heights between which it can be dragged.
    Constrain2 verticalConstr;
    float decalFOV = 40;
    float visualPartFov = 40;
    // The model on show.
    Ref<SceneObject> car;
    // Never circles.
    bool isSetupCamera = false;
    Ref<Light> cameraLight;

    // Leaves the circle for the pose of this object, until the next press.
    void SetFocus(Ref<SceneObject> focus);
    // Holds the camera still, unless it is dragged.
    void SetPhotoMode(bool isOn);
    void SetFloat(bool isFloating);
    void SetFovDestination(float val) { FOVdestination = val; }
    void SetFOVMode(FOV_MODE mode);
    void ToggleLight(bool isOn);
    bool IsClickOnScreen(Ref<Camera>) const { return true; }

    // Each takes one frame's step, and answers whether it has arrived.
    bool MoveToPosRot(Vec3 position, Quat rotation, float threshold);
    bool ChangeFov(bool immediately);

private:
    void Start() override;
    void Update() override;

    void FlyToFocus();
    void Circle();
    void FollowDrag(Vec2 drag);
    void TurnAroundModel(float degrees);

    Ref<Camera> _camera;
    int moveDir = 1;
    bool isFloatAround = true;
    bool isPhotoMode = false;
    Ref<SceneObject> curFocus;

    // Where it left the circle.
    Vec3 lastPos{0};
    Quat lastRot;
    bool isGetLastPos = false;

    float origFOV = 0;
    float FOVdestination = 0;
    float defaultFloatingSpeed = 0;
    Vec2 lastMousePos{0};
};

}  // namespace ironwake
