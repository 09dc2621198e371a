#pragma once

#include "engine/canvas/widget.h"

namespace ironwake {

// Places the active children of its object, in their order, whenever one of them or its own rectangle has changed.
// A child's anchor and offset no longer count, unless it ignores the layout.
class LayoutGroup : public Widget {
public:
    static void Fields(auto& self, auto&& field) {
        field("padding", self._padding);
        field("align", self._alignment);
    }

protected:
    explicit LayoutGroup(Alignment alignment) : _alignment(alignment) {}

    std::vector<RectTransform*> Members() const;
    Rect Room() const { return _padding.Inside(Frame().PlacedRect()); }
    // A rectangle of this size within `room`, by the alignment.
    Rect Aligned(const Rect& room, Vec2 size) const;

    Edges _padding;

private:
    Alignment _alignment;
};

}  // namespace ironwake
