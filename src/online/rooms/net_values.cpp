/*
 * Checks vectors and rotations that arrive as wire values; `out` is written only once the value
 * has passed.
 */
#include "online/rooms/net_values.hpp"

namespace tw::rooms {
namespace {

constexpr float kLargestCoordinate = 1e5f;
constexpr float kRotationLengthTolerance = 0.5f;

}  // namespace

bool FromWire(const Value& value, Vec3& out) {
    const auto* held = std::get_if<Float3>(&value);
    // NaN fails this comparison too, so it is refused.
    const auto isNear = [](float coordinate) { return std::abs(coordinate) <= kLargestCoordinate; };
    if (!held || !std::ranges::all_of(*held, isNear)) return false;
    const auto [x, y, z] = *held;
    out = {x, y, z};
    return true;
}

bool FromWire(const Value& value, Quat& out) {
    const auto* held = std::get_if<Float4>(&value);
    if (!held) return false;
    const auto [x, y, z, w] = *held;
    // The wire carries w last, but this constructor takes it first.
    const Quat rotation(w, x, y, z);
    // A zero length is off by 1 and refused, so it never reaches the normalising below.
    if (std::abs(glm::length(rotation) - 1) > kRotationLengthTolerance) return false;
    out = glm::normalize(rotation);
    return true;
}

}  // namespace tw::rooms
