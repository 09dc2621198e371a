#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"

namespace ironwake {

struct FieldSource;

// A number drawn anew for each particle. A template gives [min, max], or one number for both.
struct FloatRange {
    FloatRange(float value = 0) : Min(value), Max(value) {}
    FloatRange(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

void ReadField(const FieldSource& source, FloatRange& range);

// Where particles appear and which way they leave. Up is the object's +y.
enum class EmitterShape {
    // From a disc, upwards, leaning outwards by up to `Angle`.
    Cone,
    // From inside, outwards.
    Sphere,
    Hemisphere,
    // From the rim of a level circle, outwards, raised by `Angle`.
    Ring,
    // From inside `Box`, upwards.
    Box,
};

struct ParticleBurst {
    float Time = 0;
    int Count = 0;

    static void Fields(auto& self, auto&& field) {
        field("time", self.Time);
        field("count", self.Count);
    }
};

// When particles are born and how they move. Lengths and speeds scale with the object.
struct ParticleSettings {
    // Emission starts after `Delay` seconds and lasts for `Duration`, once or over and over.
    float Delay = 0;
    float Duration = 1;
    bool Looping = false;
    // Starts as if it had been running for a whole lifetime.
    bool Prewarm = false;
    // Particles at the start, at later times, a second, and a unit travelled.
    int Burst = 0;
    std::vector<ParticleBurst> Bursts;
    float Rate = 0;
    float RateOverDistance = 0;
    int MaxParticles = 500;

    EmitterShape Shape = EmitterShape::Cone;
    float Radius = 0;
    float Angle = 0;
    Vec3 Box{1};

    FloatRange Lifetime = 1;
    FloatRange Speed = 0;
    FloatRange Size = 1;
    // Degrees, and degrees a second.
    FloatRange Rotation = 0;
    FloatRange Spin = 0;
    // With a second colour, each particle gets a blend of the two.
    Color StartColor = kWhite;
    std::optional<Color> OtherColor;

    // Particles move with the object instead of staying behind in the world.
    bool LocalSpace = false;
    // In multiples of the Earth's; below 0 they rise.
    float Gravity = 0;
    // How quickly speed is lost: about this share a second.
    float Drag = 0;
    // A velocity added to every particle's own, and the speed at which each sways about its path.
    Vec3 Wind{0};
    float Flutter = 0;

    static void Fields(auto& self, auto&& field) {
        field("delay", self.Delay);
        field("duration", self.Duration);
        field("looping", self.Looping);
        field("prewarm", self.Prewarm);
        field("burst", self.Burst);
        field("bursts", self.Bursts);
        field("rate", self.Rate);
        field("rateOverDistance", self.RateOverDistance);
        field("maxParticles", self.MaxParticles);
        field("shape", self.Shape);
        field("radius", self.Radius);
        field("angle", self.Angle);
        field("box", self.Box);
        field("lifetime", self.Lifetime);
        field("speed", self.Speed);
        field("size", self.Size);
        field("rotation", self.Rotation);
        field("spin", self.Spin);
        field("color", self.StartColor);
        field("color2", self.OtherColor);
        field("localSpace", self.LocalSpace);
        field("gravity", self.Gravity);
        field("drag", self.Drag);
        field("wind", self.Wind);
        field("flutter", self.Flutter);
    }
};

enum class ParticleFacing {
    Camera,
    // Standing, and turned to the camera: splash columns, trees.
    Upright,
    // Lying level: rings and foam on the sea.
    Flat,
    // Facing the camera, with the top of the picture leading: sparks, spray.
    Velocity,
    // As the particle's own three angles say, or the emitter's when it was born.
    Oriented,
};

// How particles are drawn.
struct ParticleLook {
    // Factors on a particle's size, its height alone, and its colour, from birth (0) to death (1).
    Curve SizeOverLife = Curve::Constant(1);
    Curve HeightOverLife = Curve::Constant(1);
    Gradient ColorOverLife;

    ParticleFacing Facing = ParticleFacing::Camera;
    // Height over width.
    float Aspect = 1;
    // Seconds of travel that are added to the height, when facing along the velocity.
    float Stretch = 0;
    // Close to the eye a particle shrinks, so that its size at birth is at most this share of its distance. An effect
    // can then be bold from afar without filling the screen of somebody beside it.
    float MaxApparentSize = kInfinity;
    // The point of the picture that sits on the particle.
    Vec2 Pivot{0.5f};
    // A sprite sheet runs once in a life, row by row from the top left, unless each particle keeps a random frame.
    int Columns = 1;
    int Rows = 1;
    bool RandomFrame = false;

    static void Fields(auto& self, auto&& field) {
        field("sizeOverLife", self.SizeOverLife);
        field("heightOverLife", self.HeightOverLife);
        field("colorOverLife", self.ColorOverLife);
        field("facing", self.Facing);
        field("aspect", self.Aspect);
        field("stretch", self.Stretch);
        field("maxApparentSize", self.MaxApparentSize);
        field("pivot", self.Pivot);
        field("columns", self.Columns);
        field("rows", self.Rows);
        field("randomFrame", self.RandomFrame);
    }
};

}  // namespace ironwake
