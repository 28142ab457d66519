#include "park/drag_cylinder.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

/// In its object's units: wide enough that only a deliberate swerve calls the drag off.
constexpr float kSleeveRadius = 2;
/// The sine of the flattest view at which a pointer can still be led round a ring.
constexpr float kEdgeOn = 0.25f;
constexpr float kParallel = 1e-4f;

}  // namespace

void DragCylinder::LayAlong(Vec3 direction, float marksPerMetre) {
    ring_.reset();
    marksPerUnit_ = marksPerMetre;
    Object().SetRotation(FromToRotation(kUp, direction));
    Object().Get<MeshRenderer>().SetEnabled(true);
}

void DragCylinder::LayAround(Vec3 centre, Vec3 axis, float marksPerDegree, Vec3 eye) {
    const Vec3 toEye = Direction(eye - centre), spoke = Object().Position() - centre;
    if (std::abs(glm::dot(axis, toEye)) < kEdgeOn) {
        LayAlong(Direction(glm::cross(axis, toEye)), marksPerDegree * Degrees(1 / glm::length(spoke)));
    } else {
        ring_ = Ring{centre, axis, spoke};
        marksPerUnit_ = marksPerDegree;
    }
    Object().Get<MeshRenderer>().SetEnabled(false);
}

std::optional<float> DragCylinder::Read(const Ray& ray) {
    const std::optional<float> units = ring_ ? DegreesAround(ray) : MetresAlong(ray);
    return units ? std::optional(*units * marksPerUnit_) : std::nullopt;
}

// On the plane through the axis that faces the eye, so that swerving does not count as going along.
std::optional<float> DragCylinder::MetresAlong(const Ray& ray) const {
    const Vec3 axis = Object().Up(), toOrigin = Object().Position() - ray.origin;
    const Vec3 facing = toOrigin - axis * glm::dot(toOrigin, axis);
    const float approach = glm::dot(ray.direction, Direction(facing));
    if (approach < kParallel) return std::nullopt;

    const Vec3 offset = ray.At(glm::length(facing) / approach) - Object().Position();
    const float along = glm::dot(offset, axis);
    if (glm::length(offset - axis * along) > kSleeveRadius * Object().LocalScale().x) return std::nullopt;
    return along;
}

std::optional<float> DragCylinder::DegreesAround(const Ray& ray) {
    auto& [centre, axis, spoke, degrees] = *ring_;
    const float approach = glm::dot(ray.direction, axis), height = glm::dot(centre - ray.origin, axis);
    if (std::abs(approach) < kParallel || height / approach < 0) return std::nullopt;

    const Vec3 next = ray.At(height / approach) - centre;
    degrees += Degrees(std::atan2(glm::dot(glm::cross(spoke, next), axis), glm::dot(spoke, next)));
    spoke = next;
    return degrees;
}

}  // namespace tw
