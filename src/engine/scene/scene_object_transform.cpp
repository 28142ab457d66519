/*
 * Works out world transforms on demand: a local setter marks the object and all below it as stale,
 * and the next read builds the world matrix and rotation through the ancestors. World setters
 * convert into the parent's frame and then use the local setters.
 */
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

Vec3 ScaleSigns(const SceneObject& object) {
    const Vec3 signs = glm::sign(object.LocalScale());
    return object.Parent() ? signs * ScaleSigns(*object.Parent()) : signs;
}

}  // namespace

void SceneObject::MarkMoved() {
    // Whatever lies below a stale object is stale too, so the walk can stop here. OnMoved is
    // therefore not repeated until the world pose has been read again.
    if (std::exchange(isWorldStale_, true)) return;
    drawnFrame_ = -1;
    for (const auto& component : components_) {
        if (component->isRunning_) component->OnMoved();
    }
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
    world_ = local_.Matrix();
    worldRotation_ = local_.rotation;
    if (parent_) {
        world_ = parent_->WorldMatrix() * world_;
        // WorldMatrix has just brought the parent up to date, so its rotation can be read
        // directly.
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    isWorldStale_ = false;
}

void SceneObject::SetLocal(const Transform& local) {
    local_ = local;
    MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    local_.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local_.rotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    MarkMoved();
}

Vec3 SceneObject::WorldScale() const {
    if (!parent_) return local_.scale;
    const Mat4& world = WorldMatrix();
    // Lengths lose the sign, so it is multiplied back in: a scale of -2 under one of -3 gives 6,
    // and under one of 3 it gives -6.
    return ScaleSigns(*this) * Vec3(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::TurnAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Direction(target - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

}  // namespace tw
