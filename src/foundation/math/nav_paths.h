#pragma once

#include "engine/math/color.h"
#include "engine/navigation/nav_mesh.h"

namespace ironwake {

// The length of a course, or -1 unless it reaches its goal.
float GetLength(const NavMeshPath& path);

// Shows a course as debug lines for so many seconds.
void DrawDebug(const NavMeshPath& path, Color color, float duration);

}  // namespace ironwake
