/*
 * Compares points by straight-line distance, not per axis; a distance equal to the tolerance
 * passes, and a NaN fails.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/math.hpp"

namespace tw {

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace tw
