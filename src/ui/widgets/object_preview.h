#pragma once

#include <vector>

#include "engine/canvas/controls/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace ironwake {

class Camera;

// A carousel of models, which the player spins with a finger, leafs through and takes a closer look at.
// It moves in real time, since the game stands still on a menu.
class ObjectPreview final : public Component, public IDragHandler, public IClickHandler {
public:
    Event<> OnStartRotation;
    Event<> OnEndRotation;
    Event<> OnObjectZoomed;
    Ref<ironwake::Camera> Camera;

    static void Fields(auto& self, auto&& field) {
        field("sensivityX", self._sensivityX);
        field("freeDecceleration", self._freeDecceleration);
        field("holdDecceleration", self._holdDecceleration);
        field("decelerationSpeedMultipler", self._decelerationSpeedMultipler);
        field("maxAcceleration", self._maxAcceleration);
        field("maxSpeed", self._maxSpeed);
        field("moveTime", self._moveTime);
        field("cellSizeX", self._cellSizeX);
        field("fitCameraToWidth", self._fitCameraToWidth);
        field("camera", self.Camera);
        field("modelsRoot", self._modelsRoot);
        field("closeViewModelRoot", self._closeViewModelRoot);
        field("models", self._models);
        field("freezePosition", self._freezePosition);
    }

    void AddModel(Ref<SceneObject> model);

    void ShowNext();
    void ShowPrev();
    // Throws when there is no such model.
    void ShowIndex(int index);

    bool IsZoomed() const { return _isZoomed; }
    void ToggleZoom();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    enum class State { Resting, Dragging, ZoomMoving };

    void Start() override;
    void Update() override;

    void SelectCurrent();
    void Decelerate(float seconds);
    void ApplyRotation();
    void Slide(SceneObject& model, float fromX, float toX);
    void MoveCurrent(Ref<SceneObject> parent, Vec3 position);
    void StopZooming();
    Vec3 Cell(int index) const { return {_cellSizeX * index, 0, 0}; }

    // Degrees of spin for a pixel of drag.
    float _sensivityX = 0.2f;
    // In degrees and seconds.
    float _freeDecceleration = 90;
    float _holdDecceleration = 500;
    float _decelerationSpeedMultipler = 0.06f;
    float _maxAcceleration = 360000;
    float _maxSpeed = 1080;
    float _moveTime = 0.8f;
    float _cellSizeX = 2;
    bool _fitCameraToWidth = false;
    Ref<SceneObject> _modelsRoot;
    Ref<SceneObject> _closeViewModelRoot;
    std::vector<Ref<SceneObject>> _models;
    // Whether added models stay where they are.
    bool _freezePosition = false;

    Ref<SceneObject> _currModel;
    int _currIndex = 0;
    float _speedX = 0;
    float _angleY = 0;
    State _state = State::Resting;
    bool _isZoomed = false;
    std::vector<Tween> _zoomMoves;
};

}  // namespace ironwake
