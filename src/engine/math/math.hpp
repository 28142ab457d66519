#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees.
namespace tw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Made from (w, x, y, z); no turn by default.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Whether the value lies strictly between the bounds.
constexpr bool IsBetween(float value, float low, float high) {
    return value > low && value < high;
}

/// To the nearest whole number, halves to the even one; beyond the range of an int, to its ends.
int RoundToInt(double value);

/// The same angle from 0 up to 360.
float WrapDegrees(float angle);

/// The same angle above -180 and up to 180.
float SignedDegrees(float angle);

/// The vector at length 1, or zero when it is too short to have a direction.
inline Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : kZero;
}

/// The vector without its height.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. A positive x pitches the nose down, a positive y turns right.
Quat FromEuler(Vec3 angles);

/// Each from 0 up to 360, in thousandths of a degree, so that right angles read back exactly.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float angle, Vec3 axis);

/// Turns z to `forward`, and y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn from one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

/// From 0 to 180.
float AngleBetween(Quat a, Quat b);

/// The short way round, with `t` clamped to 0..1: cheaply, or at an even pace.
Quat Nlerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// A place, a turn and a size. The scale is applied first and the position last.
struct Transform {
    Vec3 position = kZero;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale = kOne;

    Mat4 Matrix() const;
};

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// The inverse of a matrix that places, turns and scales.
Mat4 InverseAffine(const Mat4& matrix);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tw
