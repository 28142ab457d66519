#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class RigidBody;

/// How far a bone may turn from its rest pose: degrees about its own x, y and z, with the signs of
/// FromEuler. Those about y must stay within ±85. A knee has a range about one axis only.
struct JointLimits {
    Vec3 low{-30, -30, -30};
    Vec3 high{30, 30, 30};
};

/// Pins the body of its object, at the object's origin, to another body for as long as both tumble.
/// The pose in which the two stand when the joint is made is their rest pose.
class RagdollJoint final : public Component {
public:
    RagdollJoint(const SceneObject& bone, RigidBody& anchor, const JointLimits& limits = {});

    RigidBody* Anchor() const { return anchor_.Get(); }
    const JointLimits& Limits() const { return limits_; }
    /// The bone's rotation at rest, relative to the anchor's.
    Quat Rest() const { return rest_; }

private:
    Handle<RigidBody> anchor_;
    JointLimits limits_;
    Quat rest_;
};

}  // namespace tw
