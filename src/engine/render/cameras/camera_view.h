#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/scene/layers.h"

namespace ironwake {

// What a camera sees at one moment.
struct CameraView {
    CameraView(const Mat4& worldToCamera, const Mat4& projection, LayerMask layers);

    // May also be true of a box that lies just off a corner of the view.
    bool Sees(const Bounds& bounds) const;
    // The share of the view's height that something of this size fills at this place.
    float RelativeHeight(Vec3 center, float size) const;

    Mat4 ViewProjection;
    LayerMask Layers;
    Vec3 Position;
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;

private:
    // Their normals point inwards.
    std::array<Vec4, 6> _planes;
    float _zoom;
};

}  // namespace ironwake
