/*
 * Checks casts, closest points and overlaps of a single convex shape, without a physics world. A
 * shape is made from a hull and may then be placed by position and rotation; answers are in world
 * space. Random casts are compared with an exact distance formula, and the other cases use numbers
 * simple enough to follow by hand.
 */
#include "engine/physics/query_shape.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

Hull Box(Vec3 extents) {
    return Hull::FromBox({-extents, extents});
}

// A box's distance is known exactly, so every answer can be checked, grazing ones included.
TEST(QueryShape, CastsAgreeWithTheExactDistanceToATurnedBox) {
    RandomGenerator random(1);
    for (Vec3 extents : {Vec3(1, 0.7f, 5), Vec3(30, 10, 20)}) {
        const Vec3 position(120, -3, -80);
        const Quat rotation = FromEuler(20, 70, 10);
        QueryShape shape(Box(extents));
        shape.Place(position, rotation);
        // Turns the point into the box's own frame, where the distance is what sticks out beyond
        // the extents on each axis. Inside the box it is 0.
        const auto gap = [&](Vec3 point) {
            return Length(glm::max(glm::abs(Inverse(rotation) * (point - position)) - extents, 0.0f));
        };

        for (int i = 0; i < 2000; ++i) {
            // Alternates between spheres and plain rays, which have radius 0.
            const float radius = i % 2 ? 0 : 0.6f;
            const Vec3 origin = position + random.OnUnitSphere() * 300.0f;
            // Reaches to twice the extents, so some casts hit, some graze and some miss.
            const Vec3 aim = position + rotation * (random.InsideUnitSphere() * extents * 2.0f);
            const Ray ray{origin, Normalized(aim - origin)};
            const auto hit = shape.Cast(ray, radius, 1000);
            // The cast passes through the aim, so touching there means a hit is due. The reverse
            // doesn't hold: a cast aimed outside may touch the box on its way.
            if (gap(aim) <= radius) {
                ASSERT_TRUE(hit) << i;
            }
            if (!hit) continue;
            // At the hit the sphere's centre is one radius from the box, the contact point is on
            // it, and half a unit earlier nothing touches yet.
            ASSERT_NEAR(gap(ray.PointAt(hit->Distance)), radius, 0.02) << i;
            ASSERT_LT(gap(hit->Point), 0.05) << i;
            ASSERT_GT(gap(ray.PointAt(hit->Distance - 0.5f)), radius) << i;
        }
    }
}

TEST(QueryShape, AHitHasItsPointNormalAndDistance) {
    // One point with a radius of 2 makes a ball.
    QueryShape ball(Hull{{Vec3(0)}, 2});
    ball.Place({0, 0, 10}, Quat());
    const auto hit = ball.Cast({Vec3(0), kForward}, 1, 100);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->Point, {0, 0, 8}));
    EXPECT_TRUE(IsNear(hit->Normal, -kForward));
    // The centres are 2 + 1 = 3 apart on contact, so the moving one has gone 10 - 3 = 7. A limit
    // of 6.9 must therefore miss.
    EXPECT_NEAR(hit->Distance, 7, 1e-3);

    EXPECT_FALSE(ball.Cast({Vec3(0), kForward}, 1, 6.9f));
    EXPECT_FALSE(ball.Cast({Vec3(0), -kForward}, 1, 100));
}

TEST(QueryShape, FindsClosestPointsAndOverlaps) {
    const QueryShape box(Box(Vec3(1)));
    EXPECT_TRUE(IsNear(box.ClosestPoint({5, 5, 0.5f}), {1, 1, 0.5f}));
    // A point inside is its own closest point.
    EXPECT_TRUE(IsNear(box.ClosestPoint({0.5f, 0, 0}), {0.5f, 0, 0}));
    // The nearest edge is sqrt(2), about 1.414, away, between the two radii.
    EXPECT_TRUE(box.Overlaps({2, 2, 0}, 1.5f));
    EXPECT_FALSE(box.Overlaps({2, 2, 0}, 1.4f));
    EXPECT_TRUE(box.Overlaps(Vec3(0), 0.1f));
}

}  // namespace
}  // namespace ironwake
