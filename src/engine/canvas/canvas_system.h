#pragma once

#include <memory>

#include "engine/canvas/canvas.h"

namespace ironwake {

class CanvasRenderer;

// An active object on an enabled canvas, as it stands in this frame.
struct ShownObject {
    RectTransform* Frame;
    WidgetState State;
    Placement Place;
    // 0 for the canvas itself.
    int Depth;

    Rect ScreenRect() const { return Place.ToScreen(Frame->PlacedRect()); }
    bool IsFadedOut() const { return State.Tint.A < 0.01f; }
    // Neither faded out nor wholly cut off.
    bool IsVisible() const { return !IsFadedOut() && ScreenRect().Overlaps(State.Clip); }
};

// Knows every canvas: lays them out after the late updates, finds what is under a finger, and has them drawn.
// `Global<CanvasSystem>()`.
class CanvasSystem {
public:
    CanvasSystem();
    ~CanvasSystem();

    void Add(Canvas& canvas) { _canvases.push_back(canvas); }
    void LayOut();

    // From back to front. The list holds until the scene next changes, or until the next call.
    const std::vector<ShownObject>& Shown();
    // The topmost object that catches a touch at this point of the screen.
    Ref<SceneObject> Raycast(Vec2 screenPoint);

    // Made on first use, since a run that draws nothing needs no atlas.
    CanvasRenderer& Renderer();

private:
    void Collect(RectTransform& frame, WidgetState state, int depth);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<ShownObject> _shown;
    std::unique_ptr<CanvasRenderer> _renderer;
    Subscription _settling;
    Subscription _drawing;
};

}  // namespace ironwake
