/*
 * Places members in a row or a column by way of slots, each a member with the size worked out for
 * it so far. Widths are settled before heights, because a member's height may depend on its width.
 * Share then fits the slots to a length, and LineUp turns them into rectangles. A row shares its
 * width even while being measured, but a column shares its height only in Arrange, as measuring
 * gives it none.
 */
#include "engine/canvas/layout/linear_layout.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

std::vector<LinearLayout::Slot> LinearLayout::SlotsOfPreferredWidth() const {
    std::vector<Slot> slots;
    for (RectTransform* member : Members()) slots.push_back({member, {member->PreferredWidth(), 0}});
    return slots;
}

float LinearLayout::TotalLength(std::span<const Slot> slots, int axis) const {
    // Begins one spacing short to make up for the one added after the last slot: three of 50 with
    // gaps of 10 give 170.
    float length = slots.empty() ? 0 : -_spacing;
    for (const Slot& slot : slots) length += slot.Size[axis] + _spacing;
    return length;
}

float LinearLayout::Largest(std::span<const Slot> slots, int axis) {
    float largest = 0;
    for (const Slot& slot : slots) largest = std::max(largest, slot.Size[axis]);
    return largest;
}

void LinearLayout::Share(std::span<Slot> slots, int axis, float length) const {
    float totalFlex = 0;
    float shrinkable = 0;
    for (Slot& slot : slots) {
        totalFlex += slot.Member->Flex();
        // Flexible slots give up their own size before the total is taken, so flex alone decides:
        // in 300 with a fixed 100, flexes of 1 and 3 get 50 and 150.
        if (slot.Member->Flex() > 0) slot.Size[axis] = 0;
        if (!slot.Member->HasSize(axis)) shrinkable += slot.Size[axis];
    }

    const float spare = length - TotalLength(slots, axis);
    for (Slot& slot : slots) {
        if (spare > 0 && totalFlex > 0) {
            slot.Size[axis] += spare * slot.Member->Flex() / totalFlex;
        } else if (spare < 0 && shrinkable > 0 && !slot.Member->HasSize(axis)) {
            // Slots of 200 and 100 in a length of 240 lack 60, so both are scaled by 0.8 to 160
            // and 80. The limit at 0 applies when the members with a size of their own already
            // take too much.
            slot.Size[axis] *= std::max(0.0f, 1 + spare / shrinkable);
        }
    }
}

void LinearLayout::LineUp(std::span<const Slot> slots, int axis) const {
    const Rect line = Aligned(Room(), Vec2(TotalLength(slots, axis)));
    float used = 0;
    for (const auto& [member, size] : slots) {
        // Across the line each member is aligned by itself; the next step replaces the coordinate
        // along it.
        Vec2 corner = Aligned(Room(), size).Min;
        // A column starts at the top edge and works down, as y points up.
        corner[axis] = axis == 0 ? line.Min.x + used : line.Max.y - used - size.y;
        member->AssignSlot(Rect::FromSize(corner, size));
        used += size[axis] + _spacing;
    }
}

std::optional<float> HorizontalLayout::PreferredWidth() {
    return TotalLength(SlotsOfPreferredWidth(), 0) + _padding.Total().x;
}

std::optional<float> HorizontalLayout::PreferredHeight(float width) {
    return Largest(Slots(width - _padding.Total().x), 1) + _padding.Total().y;
}

void HorizontalLayout::Arrange() {
    std::vector<Slot> slots = Slots(Room().Width());
    for (Slot& slot : slots) {
        // Done only when arranging: the measured height has to remain that of the content.
        if (!slot.Member->HasSize(1)) slot.Size.y = Room().Height();
    }
    LineUp(slots, 0);
}

std::vector<LinearLayout::Slot> HorizontalLayout::Slots(float width) const {
    std::vector<Slot> slots = SlotsOfPreferredWidth();
    Share(slots, 0, width);
    // Must follow Share, since a member that was narrowed may need more height.
    for (Slot& slot : slots) slot.Size.y = slot.Member->PreferredHeight(slot.Size.x);
    return slots;
}

std::optional<float> VerticalLayout::PreferredWidth() {
    return Largest(SlotsOfPreferredWidth(), 0) + _padding.Total().x;
}

std::optional<float> VerticalLayout::PreferredHeight(float width) {
    return TotalLength(Slots(width - _padding.Total().x), 1) + _padding.Total().y;
}

void VerticalLayout::Arrange() {
    std::vector<Slot> slots = Slots(Room().Width());
    // Only the heights change here; the widths they were measured for stay.
    Share(slots, 1, Room().Height());
    LineUp(slots, 1);
}

std::vector<LinearLayout::Slot> VerticalLayout::Slots(float width) const {
    std::vector<Slot> slots;
    for (RectTransform* member : Members()) {
        // The height is asked for at the width the member will really get.
        const float memberWidth = member->HasSize(0) ? member->PreferredWidth() : width;
        slots.push_back({member, {memberWidth, member->PreferredHeight(memberWidth)}});
    }
    return slots;
}

}  // namespace ironwake
