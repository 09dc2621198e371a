#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace ironwake {

// Children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({{0.5f, 1}}) {}

    static void Fields(auto& self, auto&& field) {
        LayoutGroup::Fields(self, field);
        field("cell", self._cell);
        field("spacing", self._spacing);
        field("columns", self._columns);
        field("stretch", self._stretches);
    }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Arrange() override;

private:
    int ColumnsIn(float width) const;
    // The room that so many cells of this size take.
    Vec2 Extent(size_t count, int columns, Vec2 cell) const;

    Vec2 _cell{160};
    Vec2 _spacing{0};
    // As many as fit, when 0.
    int _columns = 0;
    // Widens the cells until the columns fill the layout.
    bool _stretches = false;
};

}  // namespace ironwake
