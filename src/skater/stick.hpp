#pragma once

#include "engine/math/math.hpp"

// How the two sticks are read.
namespace tw::stick {

/// A stick no longer than this is let go.
inline constexpr float kDeadZone = 0.1f;
/// A stick longer than this is a deliberate flick.
inline constexpr float kFlick = 0.5f;

inline bool IsBeyond(Vec2 stick, float length) {
    return glm::length(stick) > length;
}

/// 0 forward, 90 right, -90 left, 180 back.
inline float Angle(Vec2 stick) {
    return Degrees(std::atan2(stick.x, stick.y));
}

constexpr bool IsForward(float angle) {
    return IsBetween(angle, -30, 30);
}

constexpr bool IsBack(float angle) {
    return angle > 150 || angle < -150;
}

/// One of eight, clockwise from forward. The straight ones are twice as wide as the diagonals.
constexpr int Sector(float angle) {
    const float aside = angle < 0 ? -angle : angle;
    const int onRight = (aside > 30) + (aside >= 60) + (aside > 120) + (aside >= 150);
    return angle < 0 ? (8 - onRight) % 8 : onRight;
}

}  // namespace tw::stick
