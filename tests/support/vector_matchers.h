/*
 * Compares vectors by the distance between them, not axis by axis: an error of 0.001 on all three
 * axes is about 0.0017 in all and fails the default tolerance.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace ironwake {

// For EXPECT_TRUE: prints both vectors when they differ.
inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace ironwake
