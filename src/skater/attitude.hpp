#pragma once

#include "engine/scene/scene_object.hpp"

// The geometry of standing on a board, shared by riding, running and grinding.
namespace tw {

/// From the centre of balance: a surface within this distance carries the skater.
inline constexpr float kGroundReach = 1.2f;
/// Beyond this one the skater is in the air for certain.
inline constexpr float kAirReach = 1.5f;
/// How far the skater looks for the ground.
inline constexpr float kProbeReach = 100;
/// The share of the way to the ground's attitude that one step makes.
inline constexpr float kGroundEase = 0.3f;

inline Quat Upright(float heading) {
    return AngleAxis(heading, kUp);
}

/// Upright with that heading, then tilted on to the surface.
inline Quat GroundRotation(Vec3 normal, float heading) {
    return FromToRotation(kUp, normal) * Upright(heading);
}

inline void EaseToward(SceneObject& body, Quat rotation, float share) {
    body.SetRotation(Nlerp(body.Rotation(), rotation, share));
}

inline void StandUpright(SceneObject& body) {
    body.SetRotation(Upright(body.EulerAngles().y));
}

/// Rolled by a right angle, as on a vertical wall.
inline bool IsOnItsSide(const SceneObject& body) {
    return IsBetween(std::abs(SignedDegrees(body.EulerAngles().z)), 89, 91);
}

/// How far the board points away from a line of travel, nose or tail first: from 0 to 90.
inline float AngleOffLine(Vec3 forward, Vec3 travel) {
    const float angle = AngleBetween(forward, travel);
    return std::min(angle, 180 - angle);
}

/// The level direction of a yaw.
inline Vec3 HeadingVector(float heading) {
    return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))};
}

inline Vec3 WithoutPartAlong(Vec3 velocity, Vec3 axis) {
    return velocity - axis * glm::dot(velocity, axis);
}

}  // namespace tw
