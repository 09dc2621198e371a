#pragma once

#include "engine/canvas/controls/pointer.h"
#include "engine/scene/component.h"

namespace ironwake {

// Zooms its rectangle in fixed steps, about the mouse or between two fingers: the world map.
class UIChangeZoom final : public Component, public IScrollHandler {
public:
    static void Fields(auto& self, auto&& field) {
        field("minimumScale", self._minimumScale);
        field("initialScale", self._initialScale);
        field("maximumScale", self._maximumScale);
        field("scaleIncrement", self._scaleIncrement);
    }

    // One step in or out, by the sign of `delta`, which leaves that point of the rectangle where it is.
    void Zoom(float delta, Vec2 localPoint);

    void OnScroll(const PointerEvent& event) override;

private:
    void Wake() override { SetScale(_initialScale); }
    void Update() override;
    void ZoomAtScreenPoint(float delta, Vec2 point);
    void SetScale(float scale);

    float _minimumScale = 0.4f;
    float _initialScale = 0.8f;
    float _maximumScale = 1;
    float _scaleIncrement = 0.05f;
    float _scale = 1;
};

}  // namespace ironwake
