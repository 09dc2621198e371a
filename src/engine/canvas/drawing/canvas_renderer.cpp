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

bool CanvasRenderer::Paint(std::span<const ShownObject> shown) {
    bool hasRepainted = false;
    _items.clear();
    for (const auto& [frame, state, place, depth] : shown) {
        if (state.Tint.A <= 0 || state.Clip.IsEmpty()) continue;
        const PaintContext context{
            {place.AxisX, place.AxisY, place.Origin + state.Nudge}, state.Clip, state.Tint, state.CanvasScale};
        for (const Ref<Widget>& widget : frame->Widgets()) {
            Graphic* graphic = widget && widget->IsEnabled() ? widget->AsGraphic() : nullptr;
            if (!graphic) continue;
            graphic->Guarded([&] { hasRepainted |= graphic->Repaint(context, _atlas); });
            _items.push_back({&graphic->Painted(), graphic->GetMaterial()});
        }
    }
    return hasRepainted;
}

}  // namespace ironwake
