/*
 * Picks the children that a layout places and aligns a block within its room.
 */
#include "engine/canvas/layout/layout_group.h"

namespace ironwake {

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Ref<RectTransform>& child : Frame().Children()) {
        if (child->TakesPartInLayout()) members.push_back(child.Get());
    }
    return members;
}

Rect LayoutGroup::Aligned(const Rect& room, Vec2 size) const {
    // The alignment divides the spare room: at 0.5, a block of 200 in 300 has 50 on either side.
    return Rect::FromSize(room.Min + (room.Size() - size) * _alignment.Point, size);
}

}  // namespace ironwake
