/*
 * Implements the angle, rotation and matrix helpers on top of glm. Conversions to and from Euler
 * angles run in double precision and round only at the end, while the rest stays in float. Inputs
 * without a usable direction get a defined answer instead of NaN, mostly through Direction, which
 * returns zero for them.
 */
#include "engine/math/math.hpp"

#include <limits>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tw {
namespace {

// Rounds before it wraps, so -0.0001 becomes 0 and not 360, while -90 becomes 270.
float TidyDegrees(double radians) {
    const double thousandths = std::round(glm::degrees(radians) * 1000);
    // Adding zero turns -0 into 0.
    return static_cast<float>((thousandths < 0 ? thousandths + 360'000 : thousandths) / 1000 + 0.0);
}

// Near the vertical the cross product with up would vanish, so forward takes its place.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Direction(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping lets NaN through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

float WrapDegrees(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // For a tiny negative angle such as -0.000001 the float sum rounds to 360 itself, which lies
    // outside the range.
    return wrapped < 360 ? wrapped : 0;
}

float SignedDegrees(float angle) {
    const float wrapped = WrapDegrees(angle);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat FromEuler(Vec3 angles) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(angles));
    return Quat(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
                glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    // This is the cosine of the pitch and never negative, so the pitch stays within a quarter turn
    // of level.
    const double level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    const float pitch = TidyDegrees(std::atan2(-forward.y, level));
    // Pointing straight up or down, yaw and roll are one turn; the yaw takes all of it.
    if (level < 1e-5) return {pitch, TidyDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, TidyDegrees(std::atan2(forward.x, forward.z)), TidyDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 direction = Direction(axis);
    return direction == kZero ? Quat() : glm::angleAxis(Radians(angle), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Direction(forward);
    if (z == kZero) return {};
    const Vec3 x = Direction(glm::cross(up, z));
    // With `up` along `forward` no sideways axis exists, so the shortest turn decides the roll.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Direction(from), b = Direction(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving no axis to
    // normalize.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees, w and the axis part both have length 1 and
    // become 0.707. A zero vector gives cosine 0 and no turn.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same turn; the absolute w picks the shorter reading.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Mat4 InverseAffine(const Mat4& matrix) {
    return glm::affineInverse(matrix);
}

}  // namespace tw
