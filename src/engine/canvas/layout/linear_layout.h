#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace ironwake {

// Children in a row or a column. Along the line a child has its own size, or else that of its content, and those with
// a flex share what is left. Across it a child has its own size, or else fills the layout.
class LinearLayout : public LayoutGroup {
public:
    static void Fields(auto& self, auto&& field) {
        LayoutGroup::Fields(self, field);
        field("spacing", self._spacing);
    }

protected:
    using LayoutGroup::LayoutGroup;

    struct Slot {
        RectTransform* Member;
        Vec2 Size;
    };

    // A slot for each member, as wide as it would like to be.
    std::vector<Slot> SlotsOfPreferredWidth() const;
    float TotalLength(std::span<const Slot> slots, int axis) const;
    static float Largest(std::span<const Slot> slots, int axis);
    // Grows the flexible slots into spare room, or shrinks those without a size of their own when there is too little.
    void Share(std::span<Slot> slots, int axis, float length) const;
    // From left to right, or from top to bottom.
    void LineUp(std::span<const Slot> slots, int axis) const;

private:
    float _spacing = 0;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout({{0, 0.5f}}) {}

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Arrange() override;

private:
    std::vector<Slot> Slots(float width) const;
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout({{0.5f, 1}}) {}

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Arrange() override;

private:
    std::vector<Slot> Slots(float width) const;
};

}  // namespace ironwake
