/*
 * Moves a camera between three states: circling the model, flying to a focus, and flying back to
 * where it left the circle. Update picks one each frame from the flags that the public setters
 * change. The flights and the circle share the field-of-view easing, and a press during a flight
 * to a focus sends the camera home from the next frame on.
 */
#include "presentation/camera/orbit_camera_rotate.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kFlightRate = 2;
constexpr float kArrivalDistance = 0.01f;

bool HasTouchBegun() {
    return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::Phase) > 0;
}

}  // namespace

REGISTER_COMPONENT(OrbitCameraRotate);

void OrbitCameraRotate::SetFocus(Ref<SceneObject> focus) {
    isFloatAround = false;
    curFocus = focus;
}

void OrbitCameraRotate::SetPhotoMode(bool isOn) {
    isPhotoMode = isOn;
    floatingSpeed = isOn ? 0 : defaultFloatingSpeed;
    if (!isOn) SetFloat(true);
}

void OrbitCameraRotate::SetFloat(bool isFloating) {
    isFloatAround = isFloating;
    if (isFloating) FOVdestination = origFOV;
}

void OrbitCameraRotate::SetFOVMode(FOV_MODE mode) {
    if (mode == FOV_MODE::DECAL) FOVdestination = decalFOV;
    if (mode == FOV_MODE::VISUAL_PART) FOVdestination = visualPartFov;
}

void OrbitCameraRotate::ToggleLight(bool isOn) {
    cameraLight->SetEnabled(isOn);
}

bool OrbitCameraRotate::MoveToPosRot(Vec3 position, Quat rotation, float threshold) {
    const float step = kFlightRate * Time::Delta();
    Object().SetPose(Slerp(Object().Position(), position, step), Slerp(Object().Rotation(), rotation, step));
    const bool isThere = Distance(Object().Position(), position) <= threshold;
    // Arrival needs both the place and the lens. With a destination of 40, a field of view of 38
    // goes on easing, while 39.2 is set to 40 and reported as arrived.
    return ChangeFov(isThere && _camera->FieldOfView >= FOVdestination - 1);
}

bool OrbitCameraRotate::ChangeFov(bool immediately) {
    const float step = kFlightRate * Time::Delta();
    _camera->FieldOfView = immediately ? FOVdestination : Lerp(_camera->FieldOfView, FOVdestination, step);
    return immediately;
}

void OrbitCameraRotate::Start() {
    _camera = GetComponent<Camera>();
    origFOV = FOVdestination = _camera->FieldOfView;
    Object().LookAt(car->Position());
    defaultFloatingSpeed = floatingSpeed;
    lastMousePos = Input::MousePosition();
}

void OrbitCameraRotate::Update() {
    if (!isFloatAround || isSetupCamera) {
        FlyToFocus();
    } else if (isGetLastPos && !isPhotoMode) {
        isGetLastPos = !MoveToPosRot(lastPos, lastRot, kArrivalDistance);
    } else {
        Circle();
    }
    lastMousePos = Input::MousePosition();
}

void OrbitCameraRotate::FlyToFocus() {
    if (Input::IsMousePressedThisFrame()) SetFloat(true);
    // The pose is stored once per trip. The flag stays up until the way back is finished, so a new
    // focus chosen in mid-flight can't replace the place on the circle with a point in the air.
    if (!isGetLastPos) {
        lastPos = Object().Position();
        lastRot = Object().Rotation();
        isGetLastPos = true;
    }
    if (curFocus) MoveToPosRot(curFocus->Position(), curFocus->Rotation(), kArrivalDistance);
}

void OrbitCameraRotate::Circle() {
    // A finger may land far from where the last one lifted; without this the gap would count as a
    // drag.
    if (HasTouchBegun()) lastMousePos = Input::MousePosition();
    if (Input::IsMouseHeld()) {
        FollowDrag(Input::MousePosition() - lastMousePos);
    } else {
        TurnAroundModel(floatingSpeed * static_cast<float>(moveDir) * Time::Delta());
    }
    ChangeFov(false);
}

void OrbitCameraRotate::FollowDrag(Vec2 drag) {
    // The idle circling goes on in the direction of the last sideways drag.
    if (drag.x != 0) moveDir = drag.x > 0 ? 1 : -1;

    const Vec3 position = Object().Position();
    const float height = Clamp(position.y - drag.y, verticalConstr.min, verticalConstr.max);
    // With a sensitivity of 15 and a frame of 0.02 s it goes 0.3 of the way: from height 5 toward
    // a limit of 6 it reaches 5.3.
    Object().SetPosition(WithY(position, Lerp(position.y, height, mouseSensY * Time::Delta())));
    Object().LookAt(car->Position());
    TurnAroundModel(drag.x * Time::Delta() * mouseSensX);
}

void OrbitCameraRotate::TurnAroundModel(float degrees) {
    const Quat turn = AngleAxis(degrees, kUp);
    const Vec3 center = car->Position();
    // Place and rotation get the same turn, so the model keeps its position in the picture.
    // Normalizing stops rounding errors from piling up over many frames.
    Object().SetPose(center + turn * (Object().Position() - center), Normalized(turn * Object().Rotation()));
}

}  // namespace ironwake
