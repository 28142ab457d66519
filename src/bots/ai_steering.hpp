#pragma once

#include "engine/math/math.hpp"

/// What the sources of SkaterAI share.
namespace tw::ai {

// The positions of the push stick.
inline constexpr Vec2 vNone{0, 0};
inline constexpr Vec2 vPush{0, 1}, vBrake{0, -1};
inline constexpr Vec2 vPushR{0.2f, 0.8f}, vPushL{-0.2f, 0.8f};  ///< Easing to a side.
inline constexpr Vec2 vR{1, -0.3f}, vL{-1, -0.3f};              ///< Hard, with a little brake.
inline constexpr Vec2 vAirR{1, 0}, vAirL{-1, 0};

inline constexpr Vec3 noPos = kZero;

/// The radius of the casts that stand for the skater's body.
inline constexpr float kBodyRadius = 0.9f;
/// A skater's forward with less height than this is level.
inline constexpr float kLevelSlope = 0.1f;

inline bool IsNoPos(Vec3 point) {
    return glm::dot(point, point) < 1e-10f;
}

/// Negative when `to` lies to the left.
inline float SignedAngle(Vec3 from, Vec3 to) {
    return glm::cross(from, to).y < 0 ? -AngleBetween(from, to) : AngleBetween(from, to);
}

}  // namespace tw::ai
