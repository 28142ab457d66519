/*
 * Pins down the conventions for angles, rotations and rounding that other code can rely on,
 * including inputs for which the plain formulas have no answer.
 */
#include "engine/math/math.hpp"

#include <gtest/gtest.h>

#include "support/near.hpp"

namespace tw {
namespace {

TEST(Euler, PitchesDownTurnsRightAndRollsFirst) {
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
    // Roll takes right to up, pitch takes up to forward and yaw takes forward to right; another
    // order would end elsewhere.
    EXPECT_TRUE(IsNear(FromEuler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({-20, 200, 35})), {340, 200, 35}));
}

TEST(Euler, RightAnglesReadBackExactly) {
    for (float yaw = -720; yaw <= 720; yaw += 15) {
        const Quat inTwoTurns = FromEuler({0, yaw - 37.3f, 0}) * AngleAxis(37.3f, kUp);
        // The comparison is exact, so rounding errors from joining the two turns must not show in
        // the angles.
        EXPECT_EQ(ToEuler(inTwoTurns), Vec3(0, WrapDegrees(yaw), 0)) << yaw;
    }
    EXPECT_EQ(ToEuler(FromEuler({90, 180, 0})), Vec3(90, 180, 0));
    EXPECT_EQ(ToEuler(FromEuler({-90, 90, 0})), Vec3(270, 90, 0));
    EXPECT_EQ(ToEuler(FromEuler({0, 90, -90})), Vec3(0, 90, 270));
}

TEST(Rotations, SurviveDegenerateDirections) {
    EXPECT_TRUE(IsNear(LookRotation(kUp) * kForward, kUp));
    // A zero direction yields no turn, and for opposite vectors, where countless axes would do,
    // some half turn must be chosen.
    EXPECT_TRUE(IsNear(LookRotation(kZero) * kForward, kForward));
    EXPECT_TRUE(IsNear(LookRotation(kRight) * kUp, kUp));
    EXPECT_TRUE(IsNear(FromToRotation(kUp, -kUp) * kUp, -kUp));
    EXPECT_EQ(AngleBetween(kZero, kUp), 0);
}

TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-0.5), 0);
    // Values beyond the range of an int are clamped to its limit.
    EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
}

}  // namespace
}  // namespace tw
