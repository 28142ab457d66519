/*
 * Records the bone's rotation in the anchor's frame at construction, so both must already stand in
 * their rest pose.
 */
#include "engine/physics/ragdoll_joint.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {

RagdollJoint::RagdollJoint(const SceneObject& bone, RigidBody& anchor, const JointLimits& limits)
    : anchor_(anchor), limits_(limits), rest_(glm::conjugate(anchor.Object().Rotation()) * bone.Rotation()) {}

}  // namespace tw
