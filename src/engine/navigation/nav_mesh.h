#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace ironwake {

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A course as straight legs between corners, the start first. A partial one ends as near its goal as it can get.
struct NavMeshPath {
    std::vector<Vec3> Corners;
    NavMeshPathStatus Status = NavMeshPathStatus::Invalid;

    explicit operator bool() const { return Status != NavMeshPathStatus::Invalid; }
};

struct NavMeshSettings {
    // The part of the sea that is charted, as (x, z).
    Rect Area;
    // The berth that courses give every obstacle.
    float AgentRadius = 4;
    float CellSize = 1;
};

// The open water between obstacles, at height 0.
class NavMesh {
public:
    // Each obstacle is a cloud of points, and blocks the convex outline that they have when seen from above.
    NavMesh(const NavMeshSettings& settings, std::span<const std::vector<Vec3>> obstacles);
    ~NavMesh();

    // Invalid when either end is off the mesh, whatever its height.
    NavMeshPath CalculatePath(Vec3 start, Vec3 goal) const;
    // The nearest point of open water, if there is one within the distance.
    std::optional<Vec3> SamplePosition(Vec3 source, float maxDistance) const;

private:
    struct Chart;

    // Null when there is no open water at all.
    std::unique_ptr<Chart> _chart;
    float _cellSize;
};

}  // namespace ironwake
