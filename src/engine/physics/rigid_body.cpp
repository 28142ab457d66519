/*
 * Keeps a body's motion and settings, and marks what has changed for the solver to pick up at its
 * next step. Changes of motion set isDisturbed_, while changes that need a new solver body set
 * isReshaped_. Turning on or off, or becoming kinematic or free, goes through Reenlist.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/space.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace tw {

void RigidBody::SetGravity(bool usesGravity) {
    settings_.usesGravity = usesGravity;
    isDisturbed_ = true;
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(settings_.isKinematic, isKinematic) == isKinematic) return;
    if (isKinematic) velocity_ = angularVelocity_ = acceleration_ = kZero;
    if (IsRunning()) Reenlist();
}

void RigidBody::SetContinuous(bool isContinuous) {
    if (std::exchange(isContinuous_, isContinuous) != isContinuous) isReshaped_ = true;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (IsFinite(velocity)) velocity_ = velocity;
    isDisturbed_ = true;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (IsFinite(angularVelocity)) angularVelocity_ = angularVelocity;
    isDisturbed_ = true;
}

void RigidBody::AddAcceleration(Vec3 acceleration) {
    if (settings_.isKinematic || !IsFinite(acceleration)) return;
    acceleration_ += acceleration;
    isDisturbed_ = true;
}

void RigidBody::OnEnable() {
    Reenlist();
}

void RigidBody::OnDisable() {
    // A collider that has just been hung elsewhere has to let go of it while it is still there.
    GetScene().Get<Physics>().GetSpace().Refresh();
    Reenlist();
}

void RigidBody::Reenlist() {
    for (Collider* collider : Object().FindAllInChildren<Collider>()) {
        if (physics::Space* space = collider->proxy_->space) space->Regroup(*collider->proxy_);
    }
    // A dormant bone is moved by the animation, frame by frame.
    const bool isBone = Collider::BodyOn(Object().Parent()) != nullptr;
    Object().SetSmoothed(IsRunning() && (IsFree() || !isBone));
    // The solver drops a body with this flag and admits only bodies that have it, so it has to be
    // set before enlisting.
    isReshaped_ = true;
    if (IsFree()) GetScene().Get<Physics>().Enlist(*this, settings_.glides);
}

void RigidBody::Accelerate() {
    if (settings_.usesGravity) acceleration_ += kGravity;
    // Emptying the sum makes a force act for one step only. Gravity alone adds -9.81 × 0.02, about
    // -0.196 metres a second, each step.
    velocity_ += std::exchange(acceleration_, kZero) * kStepSeconds;
    // The clamp lets heavy drag stop a body but not reverse it: a drag of 60 would give a factor
    // of -0.2, and gives 0.
    velocity_ *= Clamp01(1 - settings_.drag * kStepSeconds);
    angularVelocity_ *= Clamp01(1 - settings_.angularDrag * kStepSeconds);
}

}  // namespace tw
