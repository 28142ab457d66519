/*
 * Ties colliders to the scene's physics space and works out their shapes in the world. Enabling
 * adds the proxy to the space, a move marks it there and disabling removes it; the last two use
 * the proxy's space unchecked, so it must be set by then. Each Place fills a volume from the
 * object's matrix.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/space.hpp"
#include "engine/scene/scene.hpp"

namespace tw {
namespace {

float LargestScale(const Mat4& world) {
    const auto squared = [&world](int axis) { return glm::dot(world[axis], world[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

}  // namespace

Collider::Collider(Vec3 centre) : proxy_(std::make_unique<physics::Proxy>(*this)), centre_(centre) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // The flag is stored before regrouping, which happens only on a real change within a space.
    if (std::exchange(isTrigger_, isTrigger) != isTrigger && proxy_->space) proxy_->space->Regroup(*proxy_);
}

Vec3 Collider::WorldCentre() const {
    return Object().ToWorld(centre_);
}

void Collider::OnEnable() {
    GetScene().Get<Physics>().GetSpace().Add(*proxy_);
}

void Collider::OnDisable() {
    proxy_->space->Remove(*proxy_);
}

void Collider::OnMoved() {
    proxy_->space->MarkMoved(*proxy_);
}

RigidBody* Collider::BodyOn(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        RigidBody* body = object->Find<RigidBody>();
        // A body that is not running is passed over, and the search goes on upwards.
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

void SphereCollider::Place(const Mat4& world, physics::Volume& volume) const {
    volume.SetSphere(world[3], radius_ * LargestScale(world));
}

void CapsuleCollider::Place(const Mat4& world, physics::Volume& volume) const {
    const glm::mat3 axes(world);
    const Vec3 along = axes * axis_;
    // Any direction across the axis will do; right replaces up when the axis is nearly vertical.
    const Vec3 across = glm::normalize(glm::cross(axis_, std::abs(axis_.y) < 0.9f ? kUp : kRight));
    const float radius =
        radius_ * std::max(glm::length(axes * across), glm::length(axes * glm::cross(axis_, across)));
    // Height 2 and radius 0.5 leave a reach of 0.5 to each side; a capsule shorter than its caps
    // shrinks to a sphere.
    const float reach = std::max(0.0f, glm::length(along) * height_ / 2 - radius);
    volume.SetCapsule(world[3], Direction(along) * reach, radius);
}

void BoxCollider::Place(const Mat4& world, physics::Volume& volume) const {
    volume.SetBox(world, size_);
}

void MeshCollider::Place(const Mat4& world, physics::Volume& volume) const {
    volume.SetMesh(world, mesh_);
}

}  // namespace tw
