/*
 * Resizes a plane every frame to the height and width of the camera's view at its distance.
 */
#include "foundation/scene/camera_sized_plane.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera.h"

namespace ironwake {

REGISTER_COMPONENT(CameraSizedPlane);

void CameraSizedPlane::Start() {
    if (!_camera && Object().Parent()) _camera = Object().Parent()->GetComponent<Camera>();
    if (_camera) return;
    Log::Error("CameraSizedPlane needs reference to Camera or be child of Camera");
    // Update uses the camera without a check, so it must not run without one.
    SetEnabled(false);
}

void CameraSizedPlane::Update() {
    const float distance = Distance(Object().Position(), _camera->Object().Position());
    // Half the height is the distance times the tangent of half the angle: 10 units at 60 degrees
    // give 2 * 10 * 0.577 = 11.5.
    const float height = 2 * distance * std::tan(_camera->FieldOfView * kDegToRad / 2);
    Object().SetLocalScale({height * _camera->Aspect(), height, 1});
}

}  // namespace ironwake
