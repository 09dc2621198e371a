/*
 * Spins, slides and zooms a row of models. Dragging sets a speed, Update turns it into an angle
 * and slows it, and ApplyRotation gives that one angle to every model. ToggleZoom works only from
 * the Resting state, while ShowIndex may interrupt a zoom. A click merely raises OnObjectZoomed.
 */
#include "ui/widgets/object_preview.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(ObjectPreview);

void ObjectPreview::Start() {
    constexpr float kDesignAspect = 16.0f / 9;
    // A narrower screen gets a wider view: at 4:3 the factor is 1.33, so 45 degrees become 60. The
    // factor multiplies the current value, so it must be applied once only.
    if (_fitCameraToWidth) Camera->FieldOfView *= kDesignAspect / (ScreenSize().x / ScreenSize().y);
    SelectCurrent();
}

void ObjectPreview::SelectCurrent() {
    if (_currIndex < std::ssize(_models)) _currModel = _models[_currIndex];
}

void ObjectPreview::AddModel(Ref<SceneObject> model) {
    // Adding a listed model again moves it to the end instead of listing it twice.
    std::erase(_models, model);
    _models.push_back(model);
    if (!_currModel) SelectCurrent();
    if (!_freezePosition) model->SetLocalPosition(Cell(static_cast<int>(_models.size()) - 1));
}

void ObjectPreview::ShowNext() {
    if (_currIndex + 1 < std::ssize(_models)) ShowIndex(_currIndex + 1);
}

void ObjectPreview::ShowPrev() {
    if (_currIndex > 0) ShowIndex(_currIndex - 1);
}

void ObjectPreview::ShowIndex(int index) {
    if (index == _currIndex) return;

    // Both lookups precede any change, so a bad index throws with the preview still intact.
    const Ref<SceneObject> next = _models.at(index);
    const Ref<SceneObject> previous = _models.at(_currIndex);
    // The zoom's tweens would otherwise go on writing the position that the slide is about to
    // drive.
    StopZooming();
    // Slide works in local coordinates and keeps y and z, so a zoomed model must first return to
    // the common root.
    if (std::exchange(_isZoomed, false)) {
        previous->SetParent(_modelsRoot);
        previous->SetLocalPosition(Cell(_currIndex));
    }

    // Going from 0 to 1 with cells 2 wide, the next model moves from 2 to 0 and the previous from
    // 0 to -2. A longer jump slides just as far.
    const float entryX = index > _currIndex ? _cellSizeX : -_cellSizeX;
    Slide(*next, entryX, 0);
    Slide(*previous, 0, -entryX);
    _currIndex = index;
    _currModel = next;
    _speedX = 0;
}

void ObjectPreview::Slide(SceneObject& model, float fromX, float toX) {
    const Vec3 position = model.LocalPosition();
    model.SetLocalPosition({fromX, position.y, position.z});
    TweenLocalPosition(model, {toX, position.y, position.z}, _moveTime).SetEase(Ease::InOutCubic).Unscaled();
}

void ObjectPreview::ToggleZoom() {
    if (_state != State::Resting || !_currModel || !_closeViewModelRoot) return;

    _isZoomed = !_isZoomed;
    MoveCurrent(_isZoomed ? _closeViewModelRoot : _modelsRoot, _isZoomed ? Vec3(0) : Cell(_currIndex));
    _state = State::ZoomMoving;
    // Leftover speed would make Update fight the rotation tween. The angle restarts at zero
    // because that is where the tween ends.
    _speedX = 0;
    _angleY = 0;
}

void ObjectPreview::MoveCurrent(Ref<SceneObject> parent, Vec3 position) {
    const auto rest = Callback([this] { _state = State::Resting; });
    // The parent changes first, since the tween's target is in the new parent's space.
    _currModel->SetParent(parent);
    _zoomMoves = {TweenLocalPosition(_currModel, position, _moveTime).Unscaled().OnComplete(rest),
                  TweenLocalRotation(_currModel, FromEuler(Vec3(0)), _moveTime).Unscaled().OnComplete(rest)};
}

void ObjectPreview::StopZooming() {
    for (const Tween& move : _zoomMoves) move.Kill();
    // The state is reset here rather than left to the killed tweens' callbacks. A drag in progress
    // is left alone.
    if (_state == State::ZoomMoving) _state = State::Resting;
}

void ObjectPreview::OnBeginDrag(const PointerEvent&) {
    if (_state != State::Resting) return;
    _state = State::Dragging;
    OnStartRotation.Raise();
}

void ObjectPreview::OnDrag(const PointerEvent& event) {
    if (event.Delta.x == 0 || Time::UnscaledDelta() <= 0) return;
    // Dividing by the frame time makes the turn match the finger: 10 pixels in 0.02 seconds give
    // -100 degrees a second, which Update turns into -2 degrees.
    _speedX = -_sensivityX * event.Delta.x / Time::UnscaledDelta();
    ApplyRotation();
}

void ObjectPreview::OnEndDrag(const PointerEvent&) {
    _state = State::Resting;
    OnEndRotation.Raise();
}

void ObjectPreview::OnPointerClick(const PointerEvent& event) {
    if (!event.IsDragging && event.Delta == Vec2(0)) OnObjectZoomed.Raise();
}

void ObjectPreview::Update() {
    if (_speedX == 0 || !_currModel) return;
    _angleY += _speedX * Time::UnscaledDelta();
    ApplyRotation();
    Decelerate(Time::UnscaledDelta());
}

// Braking grows with the square of the speed. Released at 500 degrees a second, the defaults give
// 90 + 30 * 30 = 990, so 0.02 seconds take off 19.8. MoveTowards stops at zero, so the spin never
// reverses.
void ObjectPreview::Decelerate(float seconds) {
    const float friction = _state == State::Dragging ? _holdDecceleration : _freeDecceleration;
    const float resistance = _speedX * _decelerationSpeedMultipler;
    const float deceleration = std::min(friction + resistance * resistance, _maxAcceleration);
    _speedX = Clamp(MoveTowards(_speedX, 0, deceleration * seconds), -_maxSpeed, _maxSpeed);
}

void ObjectPreview::ApplyRotation() {
    for (const Ref<SceneObject>& model : _models) {
        // Clearing the local rotation first makes the angle absolute instead of adding it up each
        // frame. The turn is then applied in world space, so a tilted parent does not tilt its
        // axis.
        model->SetLocalRotation(FromEuler(Vec3(0)));
        model->SetRotation(AngleAxis(_angleY, kUp) * model->Rotation());
    }
}

}  // namespace ironwake
