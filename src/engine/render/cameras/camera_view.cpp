/*
 * Derives a camera's axes, position and six clip planes from its matrices once, so that Sees and
 * RelativeHeight can answer for many objects cheaply.
 */
#include "engine/render/cameras/camera_view.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace ironwake {

CameraView::CameraView(const Mat4& worldToCamera, const Mat4& projection, LayerMask layers)
    : ViewProjection(projection * worldToCamera), Layers(layers), _zoom(projection[1][1]) {
    const Mat4 pose = Inverse(worldToCamera);
    Right = pose[0];
    Up = pose[1];
    Forward = pose[2];
    Position = pose[3];

    const Mat4 rows = glm::transpose(ViewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w, so w + x and w - x must not be negative.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool CameraView::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        // Tests the box's corner farthest along the normal: if that is outside, so is the whole
        // box.
        return Dot(normal, center) + Dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

float CameraView::RelativeHeight(Vec3 center, float size) const {
    const float distance = Distance(center, Position);
    // With a 90-degree view the zoom is 1, so size 2 at distance 10 fills 0.1.
    return distance > 0 ? size * _zoom / (2 * distance) : kInfinity;
}

}  // namespace ironwake
