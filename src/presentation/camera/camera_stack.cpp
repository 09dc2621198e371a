/*
 * Keeps a list of cameras in which the last one is switched on, together with its audio listener
 * if it has one. A change of the top switches the old one off, edits the list and switches the new
 * one on, and listeners hear of each switch just before it.
 */
#include "presentation/camera/camera_stack.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/audio/audio_source.h"
#include "engine/render/cameras/camera.h"

namespace ironwake {
namespace {

void SwitchCamera(Camera& camera, bool isOn) {
    camera.SetEnabled(isOn);
    if (const auto listener = camera.GetComponent<AudioListener>()) listener->SetEnabled(isOn);
}

}  // namespace

REGISTER_COMPONENT(CameraStack);
REGISTER_COMPONENT(CameraStackNode);
REGISTER_COMPONENT(CameraSettings);

Ref<Camera> CameraStack::TopCamera() const {
    return Cameras.empty() ? nullptr : Cameras.back();
}

void CameraStack::Push(Ref<Camera> cam) {
    if (!cam) return Log::Error("Can't push null to camera stack");

    // Erasing first keeps a camera from standing in the list twice.
    std::erase(Cameras, cam);
    ActivateTop(false);
    Cameras.push_back(cam);
    ActivateTop(true);
}

void CameraStack::Pop() {
    if (Cameras.size() < 2) return;

    ActivateTop(false);
    Cameras.pop_back();
    ActivateTop(true);
}

void CameraStack::RemoveCamera(Ref<Camera> cam) {
    // The top leaves through Pop so that the one beneath is switched on; a camera lower down needs
    // no switching.
    if (cam == TopCamera()) return Pop();
    std::erase(Cameras, cam);
}

void CameraStack::ActivateTop(bool state) {
    const Ref<Camera> top = TopCamera();
    if (!top) return;

    OnCameraChanged.Raise(top, state);
    SwitchCamera(*top, state);
}

void CameraStackNode::Wake() {
    _camera = GetComponent<Camera>();
}

void CameraStackNode::SafeStart() {
    if (_activateOnStart) return _stack->Push(_camera);
    SwitchCamera(*_camera, false);
}

void CameraStackNode::OnDestroy() {
    if (_stack) _stack->RemoveCamera(_camera);
}

// Relies on Start, which finds the camera and records the values put back here.
void CameraSettings::RestoreSettings() {
    _cam->FieldOfView = _fov;
    Object().SetLocalRotation(_rotation);
}

void CameraSettings::Start() {
    _cam = GetComponent<Camera>();
    _fov = _cam->FieldOfView;
    _rotation = Object().LocalRotation();
}

}  // namespace ironwake
