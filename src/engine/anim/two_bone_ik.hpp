#pragma once

#include "engine/math/math.hpp"

namespace tw {

/// A limb of two bones with a hinge between them: an arm or a leg.
struct BentLimb {
    Vec3 joint;  ///< The elbow or the knee.
    Vec3 end;    ///< The target, or as near to it as the limb gets.
    Vec3 hinge;  ///< The axis of the bend, of length 1: the limb's direction crossed with the pole.
};

/// Bends a limb that starts at `root` so that it ends at `target`, with its joint pointing along `pole`.
BentLimb SolveTwoBones(Vec3 root, float upperLength, float lowerLength, Vec3 target, Vec3 pole);

}  // namespace tw
