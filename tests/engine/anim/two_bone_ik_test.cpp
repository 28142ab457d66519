/*
 * Solves a limb of two bones and checks where its joint and end lie, first for a bend with a known
 * answer, then for targets that leave no ordinary one.
 */
#include "engine/anim/two_bone_ik.hpp"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(TwoBoneIk, BendsTowardThePole) {
    // The target is 8 away, so the joint lies 4 along that line and sqrt(25 - 16) = 3 toward the
    // pole.
    const BentLimb limb = SolveTwoBones({0, 8, 0}, 5, 5, kZero, kForward);
    EXPECT_LT(glm::distance(limb.joint, Vec3(0, 4, 3)), 1e-4f);
    EXPECT_LT(glm::length(limb.end), 1e-4f);
}

TEST(TwoBoneIk, KeepsItsLengthsWhenTheTargetIsTooFarTooNearOrOnThePole) {
    // The reach runs from 0.1 to 0.7, which the first two targets miss. The third is within reach
    // but lies along the pole, which then gives no side to bend to.
    for (const Vec3& target : {Vec3(0, -9, 0), kZero, Vec3(0, 0, 0.5f)}) {
        const BentLimb limb = SolveTwoBones(kZero, 0.4f, 0.3f, target, kForward);
        EXPECT_NEAR(glm::length(limb.joint), 0.4f, 1e-4f);
        EXPECT_NEAR(glm::distance(limb.joint, limb.end), 0.3f, 1e-4f);
        EXPECT_NEAR(glm::length(limb.hinge), 1, 1e-4f);
    }
}

}  // namespace
}  // namespace tw
