#pragma once

#include "engine/math/vector.h"

namespace ironwake {

// A choice among the three axes.
struct Axes {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static void Fields(auto& self, auto&& field) {
        field("x", self.X);
        field("y", self.Y);
        field("z", self.Z);
    }

    bool operator==(const Axes&) const = default;

    // Takes the chosen components from the first vector and the rest from the second.
    Vec3 Pick(Vec3 chosen, Vec3 rest) const {
        return {X ? chosen.x : rest.x, Y ? chosen.y : rest.y, Z ? chosen.z : rest.z};
    }
};

inline constexpr Axes kAllAxes{true, true, true};

}  // namespace ironwake
