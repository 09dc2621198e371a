/*
 * Turns particles into quads in world space, and estimates how far such quads can reach. For each
 * visible particle, the look's curves give colour and size, the facing gives the directions of
 * width and height, and the sheet gives the part of the texture to show. The four corners are then
 * pushed and joined at once, since the builder joins the latest vertices.
 */
#include "engine/render/particles/particle_quads.h"

#include <algorithm>

#include "engine/math/rotation.h"

namespace ironwake {
namespace {

// The directions of a picture's width and height.
struct Axes {
    // Turns counterclockwise as the picture is seen: at 90 degrees, the width points where the
    // height did, and the height against the old width.
    Axes Turned(float degrees) const {
        if (degrees == 0) return *this;
        const float sine = std::sin(degrees * kDegToRad);
        const float cosine = std::cos(degrees * kDegToRad);
        return {Across * cosine + Along * sine, Along * cosine - Across * sine};
    }

    Vec3 Across;
    Vec3 Along;
};

Axes AxesOf(const Particle& particle, Vec3 position, ParticleFacing facing, const Mat4& toWorld,
            const ParticleViewpoint& viewpoint) {
    const Axes screen{viewpoint.Right, viewpoint.Up};
    switch (facing) {
        case ParticleFacing::Camera: return screen.Turned(particle.Rotation.z);
        case ParticleFacing::Flat: return Axes{kRight, kForward}.Turned(particle.Rotation.z);
        case ParticleFacing::Upright:
            return Axes{Normalized(Cross(kUp, position - viewpoint.Position)), kUp}.Turned(particle.Rotation.z);
        case ParticleFacing::Velocity: {
            const Vec3 sight = Normalized(position - viewpoint.Position);
            // The height follows the flight as it looks from the viewpoint. A particle that rests,
            // or flies straight along the line of sight, has no such direction and falls back to
            // the screen's axes.
            const Vec3 across = Normalized(Cross(MultiplyVector(toWorld, particle.Velocity), sight));
            return across == Vec3(0) ? screen : Axes{across, Cross(sight, across)};
        }
        case ParticleFacing::Oriented: break;
    }
    const Quat turn = FromEuler(particle.Rotation);
    // Normalized because the caller applies the scale itself.
    return {Normalized(MultiplyVector(toWorld, turn * kRight)), Normalized(MultiplyVector(toWorld, turn * kUp))};
}

// The bottom-left corner of the particle's frame, counted in frames.
Vec2 SheetCell(const Particle& particle, const ParticleLook& look) {
    const int columns = std::max(look.Columns, 1);
    const int rows = std::max(look.Rows, 1);
    const float share = look.RandomFrame ? particle.Variation : particle.Progress();
    // A share of 1 would lie past the last frame, hence the limit. Frames count from the top left
    // while v runs upwards: with 4 columns and 2 rows, a share of 0.6 gives frame 4, which is cell
    // (0, 0).
    const int frame = std::min(static_cast<int>(share * static_cast<float>(columns * rows)), columns * rows - 1);
    return {frame % columns, rows - 1 - frame / columns};
}

// Ignores the sign, since a negative size reaches just as far.
float Peak(const Curve& curve) {
    float peak = 0;
    for (const Keyframe& key : curve.Keys) peak = std::max(peak, std::abs(key.Value));
    return peak;
}

}  // namespace

void AppendParticleQuads(MeshBuilder& builder, std::span<const Particle> particles, const ParticleLook& look,
                         const Mat4& toWorld, const ParticleViewpoint& viewpoint) {
    // The length of the x axis stands for the scale in all directions.
    const float scale = Length(Vec3(toWorld[0]));
    const Vec2 frameSize = 1.0f / Vec2(std::max(look.Columns, 1), std::max(look.Rows, 1));
    for (const Particle& particle : particles) {
        if (particle.RemainingLifetime <= 0) continue;
        const float progress = particle.Progress();
        const PackedColor color = PackedColor::From(particle.StartColor * look.ColorOverLife.Evaluate(progress));
        if (color.A == 0) continue;

        const float width = particle.StartSize * look.SizeOverLife.Evaluate(progress);
        // With a start size of 0.5, an aspect of 2, a stretch of 0.1, a speed of 5 and curves at
        // 1, the height is 1 + 0.5 = 1.5.
        const float height =
            width * look.Aspect * look.HeightOverLife.Evaluate(progress) + look.Stretch * Length(particle.Velocity);
        const Vec3 position = MultiplyPoint(toWorld, particle.Position);
        const Axes axes = AxesOf(particle, position, look.Facing, toWorld, viewpoint);
        // Keeps near particles from filling the view. With a limit of 0.5, a start size of 4 at
        // distance 2 is scaled by 0.25 at most, down to 0.5 * 2 = 1.
        const float shownScale =
            std::min(scale, look.MaxApparentSize * Distance(position, viewpoint.Position) / particle.StartSize);
        const Vec2 cell = SheetCell(particle, look);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 offset = (corner - look.Pivot) * Vec2(width, height) * shownScale;
            builder.Vertices.push_back({.Position = position + axes.Across * offset.x + axes.Along * offset.y,
                                        .Color = color,
                                        .Uv = (cell + corner) * frameSize});
        }
        builder.JoinGrid(2, 2);
    }
}

// Joins the largest size and the highest speed, even of different particles, so the result may be
// too large. The scale of `toWorld` is not in it.
float ParticleReach(std::span<const Particle> particles, const ParticleLook& look) {
    float size = 0;
    float sqrSpeed = 0;
    for (const Particle& particle : particles) {
        size = std::max(size, particle.StartSize);
        sqrSpeed = std::max(sqrSpeed, SqrLength(particle.Velocity));
    }
    const float width = size * Peak(look.SizeOverLife);
    const float height = width * look.Aspect * Peak(look.HeightOverLife) + look.Stretch * std::sqrt(sqrSpeed);
    // The farther edge counts on each axis: a centred pivot gives half the diagonal, one in a
    // corner all of it.
    return Length(Vec2(width, height) * glm::max(look.Pivot, 1.0f - look.Pivot));
}

}  // namespace ironwake
