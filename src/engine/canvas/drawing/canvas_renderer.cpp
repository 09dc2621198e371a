#include "engine/canvas/drawing/canvas_renderer.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

void CanvasRenderer::Prepare(std::span<const ShownObject> shown) {
    const bool hasRepainted = Paint(shown);
    // A full atlas mostly holds what is no longer on screen. If this frame alone fills it, it is too small.
    if (_atlas.IsFull()) {
        _atlas.Clear();
        Paint(shown);
    }
    if (_atlas.IsFull()) {
        _atlas.Grow();
        Paint(shown);
    }
    _atlas.FinishFrame();
    if (!hasRepainted && _items == _batchedItems) return;

    _batcher.Clear();
    for (const Item& item : _items) _batcher.Add(*item.Mesh, item.Look);
    _batcher.Finish();
    _batchedItems = _items;
}

namespace {

void ForEachShownGraphic(std::span<const ShownObject> shown, const auto& visit) {
    for (const ShownObject& object : shown) {
        if (object.State.Tint.A <= 0 || object.State.Clip.IsEmpty()) continue;
        for (const Ref<Widget>& widget : object.Frame->Widgets()) {
            if (Graphic* graphic = widget && widget->IsEnabled() ? widget->AsGraphic() : nullptr)
                visit(object, *graphic);
        }
    }
}

}  // namespace

bool CanvasRenderer::Paint(std::span<const ShownObject> shown) {
    // A screen opened for the first time brings dozens of new pictures: they are decoded side by side.
    ForEachShownGraphic(
        shown, [&](const ShownObject&, Graphic& graphic) { graphic.Guarded([&] { graphic.PrepareRepaint(_atlas); }); });

    bool hasRepainted = false;
    _items.clear();
    ForEachShownGraphic(shown, [&](const ShownObject& object, Graphic& graphic) {
        const auto& [frame, state, place, depth] = object;
        const PaintContext context{
            {place.AxisX, place.AxisY, place.Origin + state.Nudge}, state.Clip, state.Tint, state.CanvasScale};
        graphic.Guarded([&] { hasRepainted |= graphic.Repaint(context, _atlas); });
        _items.push_back({&graphic.Painted(), graphic.GetMaterial()});
    });
    return hasRepainted;
}

}  // namespace ironwake
