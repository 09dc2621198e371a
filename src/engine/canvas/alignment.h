#pragma once

#include "engine/math/vector.h"

namespace ironwake {

struct FieldSource;

// A place within a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
struct Alignment {
    Vec2 Point{0.5f};

    bool operator==(const Alignment&) const = default;
};

// "center", "left", "top", "bottom-right" and so on, or [x, y].
void ReadField(const FieldSource& source, Alignment& alignment);

}  // namespace ironwake
