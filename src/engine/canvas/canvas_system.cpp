/*
 * Lays out the canvases when the application settles, and draws them when the frame renderer
 * reaches its overlay. Both drawing and touch go through Shown, which flattens the canvases into
 * one list, lower sort orders first and parents before their children. Drawing takes that list as
 * it is, while Raycast walks it backwards to meet the topmost object first.
 */
#include "engine/canvas/canvas_system.h"

#include <ranges>

#include "engine/canvas/controls/event_system.h"
#include "engine/canvas/drawing/canvas_renderer.h"
#include "engine/platform/application.h"
#include "engine/render/frame_renderer.h"

namespace ironwake {

namespace {

// A canvas within another one is hidden with it.
bool IsShown(const Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled()) return false;
    const Ref<SceneObject> parent = canvas.Object().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return !outer || IsShown(*outer);
}

bool Catches(const ShownObject& shown, Vec2 screenPoint) {
    // The clip is tested in screen space, the rectangle and the widgets in the object's own space,
    // hence the conversion between.
    if (!shown.State.BlocksRaycasts || !shown.State.Clip.Contains(screenPoint)) return false;
    const Vec2 local = shown.Place.ToLocal(screenPoint);
    if (!shown.Frame->PlacedRect().Contains(local)) return false;
    return std::ranges::any_of(shown.Frame->Widgets(), [local](const Ref<Widget>& widget) {
        return widget && widget->IsEnabled() && widget->Catches(local);
    });
}

}  // namespace

CanvasSystem::CanvasSystem()
    : _settling(App().OnSettle.Subscribe([this] { LayOut(); })),
      _drawing(Global<FrameRenderer>().OnOverlay.Subscribe([this] {
          Renderer().Prepare(Shown());
          Renderer().Draw();
      })) {
    Global<EventSystem>();
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::LayOut() {
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas->Object().IsActiveInHierarchy()) canvas->Guarded([&] { canvas->LayOut(); });
    }
}

const std::vector<ShownObject>& CanvasSystem::Shown() {
    // Sorting a copy keeps the order of _canvases, which the stable sort uses to settle equal sort
    // orders.
    std::vector<Ref<Canvas>> canvases = _canvases;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !IsShown(*canvas); });
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->SortOrder; });

    _shown.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        Collect(canvas->Frame(), {.Clip = {Vec2(0), ScreenSize()}, .CanvasScale = canvas->ScaleFactor()}, 0);
    }
    return _shown;
}

// The state is passed by value, so what a widget changes reaches its own object and those below,
// but not its siblings.
void CanvasSystem::Collect(RectTransform& frame, WidgetState state, int depth) {
    for (const Ref<Widget>& widget : frame.Widgets()) {
        if (!widget) continue;
        // A canvas within another one has its own place in the order.
        if (depth > 0 && widget->IsCanvas()) return;
        widget->Modify(state);
    }
    _shown.push_back({&frame, state, Placement::Of(frame.Object().LocalToWorld()), depth});
    for (const Ref<RectTransform>& child : frame.Children()) {
        // An inactive child cuts off its whole branch, so its own flag is enough here.
        if (child->Object().IsActiveSelf()) Collect(*child, state, depth + 1);
    }
}

Ref<SceneObject> CanvasSystem::Raycast(Vec2 screenPoint) {
    // Objects may have moved since the last layout, and the touch must meet them where they are
    // now.
    LayOut();
    for (const ShownObject& shown : Shown() | std::views::reverse) {
        if (Catches(shown, screenPoint)) return shown.Frame->Object();
    }
    return nullptr;
}

CanvasRenderer& CanvasSystem::Renderer() {
    // Made on first use, so that layout and raycasts work without a renderer.
    if (!_renderer) _renderer = std::make_unique<CanvasRenderer>();
    return *_renderer;
}

}  // namespace ironwake
