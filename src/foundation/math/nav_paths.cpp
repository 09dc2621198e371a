/*
 * Measures and draws navigation paths by walking their corners in pairs.
 */
#include "foundation/math/nav_paths.h"

#include "foundation/diagnostics/debug_line_drawer.h"

namespace ironwake {

float GetLength(const NavMeshPath& path) {
    // A complete path with fewer than two corners also gives -1, not 0.
    if (path.Status != NavMeshPathStatus::Complete || path.Corners.size() < 2) return -1;
    float length = 0;
    for (size_t i = 1; i < path.Corners.size(); ++i) length += Distance(path.Corners[i - 1], path.Corners[i]);
    return length;
}

// Ignores the status, so a path that stops short is drawn as far as its corners go.
void DrawDebug(const NavMeshPath& path, Color color, float duration) {
    for (size_t i = 1; i < path.Corners.size(); ++i) {
        DebugLineDrawer::DrawLineFor(duration, path.Corners[i - 1], path.Corners[i], color);
    }
}

}  // namespace ironwake
