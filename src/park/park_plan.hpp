#pragma once

#include <vector>

#include "engine/math/math.hpp"

namespace tw {

/// An object that is yet to be placed.
struct PlannedJib {
    int id;
    Vec3 position;
    float yaw = 0;
    Vec3 scale = kOne;
    float tilt = 0;  ///< Degrees about x.
};

/// A whole number from 0 to `count` - 1.
int DrawBelow(int count);

/// Draws one of a first park's five boxes, with all that lines it and stands on it. Section 0 is the
/// middle one, whose height sets how far out the others stand.
std::vector<PlannedJib> PlanSection(int indSec, float height, float middleHeight);

}  // namespace tw
