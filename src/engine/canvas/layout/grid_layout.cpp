/*
 * Measures and places members in a grid of equal cells. ColumnsIn decides how many columns a width
 * holds and Extent how much room they take. PreferredHeight and Arrange share both, so that for
 * the same width the height asked for matches the rows placed.
 */
#include "engine/canvas/layout/grid_layout.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(GridLayout);

std::optional<float> GridLayout::PreferredWidth() {
    const size_t count = Members().size();
    // No width is known yet, so without a fixed number all members count as one row.
    const int columns = _columns > 0 ? _columns : std::max(static_cast<int>(count), 1);
    return Extent(count, columns, _cell).x + _padding.Total().x;
}

std::optional<float> GridLayout::PreferredHeight(float width) {
    return Extent(Members().size(), ColumnsIn(width - _padding.Total().x), _cell).y + _padding.Total().y;
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const int columns = ColumnsIn(Room().Width());
    Vec2 cell = _cell;
    // The added spacing stands for the gap that the last column lacks: 320 wide with 3 columns and
    // gaps of 10 gives 330 / 3 - 10 = 100.
    if (_stretches || cell.x <= 0) cell.x = (Room().Width() + _spacing.x) / static_cast<float>(columns) - _spacing.x;

    const Rect grid = Aligned(Room(), Extent(members.size(), columns, cell));
    for (int index = 0; RectTransform * member : members) {
        const Vec2 step = Vec2(index % columns, index / columns) * (cell + _spacing);
        // The y axis points up, so rows are counted down from the top edge.
        member->AssignSlot(Rect::FromSize({grid.Min.x + step.x, grid.Max.y - step.y - cell.y}, cell));
        ++index;
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kSlack = 0.01f;
    if (_columns > 0 || _cell.x <= 0) return std::max(_columns, 1);
    // The slack keeps a rounding error from costing a column when the cells fit exactly.
    return std::max(FloorToInt((width + _spacing.x + kSlack) / (_cell.x + _spacing.x)), 1);
}

Vec2 GridLayout::Extent(size_t count, int columns, Vec2 cell) const {
    // Integer division that rounds up: 7 members in 3 columns take (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // No members means no rows, which would come out as minus one spacing.
    return glm::max(cells * (cell + _spacing) - _spacing, Vec2(0));
}

}  // namespace ironwake
