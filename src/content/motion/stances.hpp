#pragma once

#include "content/motion/recipe.hpp"

// The postures and the timing that many clips share.
namespace tw::motion {

// Points of the board, in its own frame.
inline constexpr Vec3 kBackWheels{0, -board::kDeckHeight, -board::kTruckZ};
inline constexpr Vec3 kFrontWheels{0, -board::kDeckHeight, board::kTruckZ};

/// Where a point of a board that stands on its wheels lies in the skater's frame.
constexpr Vec3 AtRest(Vec3 point) {
    return point + JointOf(Bone::Board);
}

/// Rolling along: upright at a depth of 0, in a full crouch at 1.
Posture Riding(float depth);
/// Wound up for the pop, with the back foot on the tail.
Posture Crouched();
/// The tail strikes and the legs stretch.
Posture Popped();
/// At the top of an ollie: knees up, board under the feet.
Posture Tucked();
/// Coming down, legs reaching for the ground. Every trick ends in it.
Posture Airborne();

/// The same posture with nose and tail, and so left and right, changed over.
Posture Reversed(Posture posture);

/// A loop that holds a posture and keeps it alive: the knees give and the arms see-saw.
Keys Swaying(const Posture& posture, float amount);

/// When an air trick has reached its full shape, and when it freezes to wait for the ground. The
/// trick draw runs in slow motion up to 0.6, so the pause lies beyond that.
inline constexpr float kTrickPeak = 0.42f;
inline constexpr float kTrickPause = 0.63f;

/// An air trick: the pop, then the trick's own keys (from about 0.15 to 0.85), then Airborne.
Recipe AirTrick(std::string_view name, std::function<Keys()> keys);

}  // namespace tw::motion
