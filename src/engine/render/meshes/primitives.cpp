/*
 * Builds the basic shapes from two patterns: flat squares that are turned into place, and a grid
 * wrapped around a globe. Both push their vertices row by row from the bottom and then have the
 * builder join them, so the order of the loops decides which side is the front.
 */
#include "engine/render/meshes/primitives.h"

#include "engine/math/rotation.h"

namespace ironwake {
namespace {

constexpr int kMeridians = 24;
constexpr int kParallels = 12;

// A square that faces -z, `offset` out from the origin, and is then turned.
void AddFace(MeshBuilder& builder, Quat turn, float offset) {
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        builder.Vertices.push_back({.Position = turn * Vec3(uv - 0.5f, -offset), .Normal = turn * -kForward, .Uv = uv});
    }
    builder.JoinGrid(2, 2);
}

void AddCube(MeshBuilder& builder) {
    // Faces share no vertices, 24 in all, which keeps the normals sharp at the edges.
    for (const float yaw : {0, 90, 180, 270}) AddFace(builder, FromEuler(0, yaw, 0), 0.5f);
    for (const float pitch : {90, -90}) AddFace(builder, FromEuler(pitch, 0, 0), 0.5f);
}

void AddGlobe(MeshBuilder& builder, bool isDome) {
    for (int parallel = 0; parallel <= kParallels; ++parallel) {
        // The last meridian lies on the first, but has u = 1 in place of 0, so the texture closes
        // without running backwards.
        for (int meridian = 0; meridian <= kMeridians; ++meridian) {
            const Vec2 grid = Vec2(meridian, parallel) / Vec2(kMeridians, kParallels);
            const float latitude = Lerp(isDome ? 0 : -kPi / 2, kPi / 2, grid.y);
            const Vec2 outward(std::cos(grid.x * 2 * kPi), std::sin(grid.x * 2 * kPi));
            const Vec3 normal = FromXZ(outward * std::cos(latitude), std::sin(latitude));
            // On a dome, the rim is a circle of radius 0.5 around the texture's middle, and the
            // top is the middle. Halfway up, at the first meridian, uv is (0.75, 0.5).
            const Vec2 uv = isDome ? 0.5f + outward * (0.5f * (1 - grid.y)) : grid;
            builder.Vertices.push_back({.Position = normal / 2.0f, .Normal = normal, .Uv = uv});
        }
    }
    builder.JoinGrid(kMeridians + 1, kParallels + 1);
}

}  // namespace

std::shared_ptr<Mesh> MakePrimitive(Primitive shape) {
    MeshBuilder builder;
    switch (shape) {
        case Primitive::Quad: AddFace(builder, Quat(), 0); break;
        case Primitive::Plane: AddFace(builder, FromEuler(90, 0, 0), 0); break;
        case Primitive::Cube: AddCube(builder); break;
        case Primitive::Sphere: AddGlobe(builder, false); break;
        case Primitive::Dome: AddGlobe(builder, true); break;
    }
    return builder.Build();
}

}  // namespace ironwake
