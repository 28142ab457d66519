/*
 * Builds the bodies for a fall out of one table of capsules. Each row names a bone, the bone it
 * hangs from, a mass and a line in figure space. AddRagdoll walks the rows in order, and
 * AddSegment turns each into components on its bone. That order matters twice: a joint looks up
 * the body that an earlier row added, and the returned list follows the rows. The board is added
 * last and apart from the table, with no joint.
 */
#include "content/figure/ragdoll.hpp"

#include "content/figure/skeleton.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/ragdoll_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

/// A capsule round the line between two points of figure space.
struct Segment {
    Bone bone;
    std::optional<Bone> anchor;
    float mass;
    float radius;
    Vec3 from, to;
    JointLimits limits = {};
};

// Runs the capsule from the bone's own joint to that of the next Bone value, so it only suits a
// bone whose successor in the enum is its child: LeftShin, for example, ends at LeftFoot.
constexpr Segment Limb(Bone bone, Bone anchor, float mass, float radius, JointLimits limits) {
    return {bone, anchor, mass, radius, JointOf(bone), JointOf(Bone{IndexOf(bone) + 1}), limits};
}

// The limits are tighter than a tuck, so that a falling skater opens up and sprawls.
constexpr JointLimits kWaist{{-25, -35, -25}, {28, 35, 25}};
constexpr JointLimits kNeck{{-45, -70, -30}, {45, 70, 30}};
// The segments do not collide with each other, so it is the shoulders that keep the arms out of the chest.
constexpr JointLimits kLeftShoulder{{-60, -80, -50}, {30, 15, 35}};
// The left shoulder with its y and z ranges negated and swapped: -80 to 15 about y becomes -15 to
// 80. Change the two together.
constexpr JointLimits kRightShoulder{{-60, -15, -35}, {30, 80, 50}};
// Elbow and knee turn about x alone, and in opposite senses.
constexpr JointLimits kElbow{{-100, 0, 0}, {0, 0, 0}};
constexpr JointLimits kLeftHip{{-70, -35, -55}, {25, 35, 15}};
constexpr JointLimits kRightHip{{-55, -35, -15}, {25, 35, 55}};
constexpr JointLimits kKnee{{0, 0, 0}, {105, 0, 0}};

// A row must come after the row of its anchor. Chest and neck have no row, so the head and the
// arms hang from the spine.
constexpr Segment kSegments[] = {
    {Bone::Hips, std::nullopt, 11, 0.12f, {-0.05f, 0.93f, 0}, {0.05f, 0.93f, 0}},
    {Bone::Spine, Bone::Hips, 16, 0.135f, {0, 1.13f, 0}, {0, 1.28f, 0}, kWaist},
    {Bone::Head, Bone::Spine, 5, 0.115f, {0, 1.57f, 0.01f}, {0, 1.6f, 0.01f}, kNeck},
    Limb(Bone::LeftArm, Bone::Spine, 2.5f, 0.055f, kLeftShoulder),
    Limb(Bone::LeftForearm, Bone::LeftArm, 2, 0.06f, kElbow),
    Limb(Bone::RightArm, Bone::Spine, 2.5f, 0.055f, kRightShoulder),
    Limb(Bone::RightForearm, Bone::RightArm, 2, 0.06f, kElbow),
    Limb(Bone::LeftThigh, Bone::Hips, 6, 0.08f, kLeftHip),
    Limb(Bone::LeftShin, Bone::LeftThigh, 3.5f, 0.08f, kKnee),
    Limb(Bone::RightThigh, Bone::Hips, 6, 0.08f, kRightHip),
    Limb(Bone::RightShin, Bone::RightThigh, 3.5f, 0.08f, kKnee),
};

// Kinematic and without gravity, so a body must have both changed before it falls. The mass comes
// from the row.
constexpr BodySettings kFlesh{
    .drag = 0.15f, .angularDrag = 1, .friction = 0.9f, .usesGravity = false, .isKinematic = true};
/// Slippery, so that it shoots away as if on its wheels.
constexpr BodySettings kBoard{.mass = 2.5f,
                              .drag = 0.3f,
                              .angularDrag = 0.5f,
                              .friction = 0.25f,
                              .bounce = 0.3f,
                              .usesGravity = false,
                              .isKinematic = true};

void AddSegment(const Segment& segment, std::span<SceneObject* const> bones) {
    SceneObject& bone = *bones[IndexOf(segment.bone)];
    BodySettings settings = kFlesh;
    settings.mass = segment.mass;
    bone.Add<RigidBody>(settings).SetContinuous(true);

    // An arm bone's axes are turned against figure space, so both the offset from the joint and
    // the direction are turned back into the bone's own frame.
    const Quat intoBone = glm::conjugate(BindRotation(segment.bone));
    const Vec3 centre = intoBone * (Lerp(segment.from, segment.to, 0.5f) - JointOf(segment.bone));
    const Vec3 axis = intoBone * (segment.to - segment.from);
    // The height counts the round ends: a thigh has 0.405 between its joints and a radius of 0.08,
    // which makes 0.565.
    bone.Add<CapsuleCollider>(segment.radius, glm::length(axis) + 2 * segment.radius, centre, axis)
        .SetEnabled(false);

    if (segment.anchor) {
        bone.Add<RagdollJoint>(bone, bones[IndexOf(*segment.anchor)]->Get<RigidBody>(), segment.limits);
    }
}

}  // namespace

std::vector<SceneObject*> AddRagdoll(std::span<SceneObject* const> bones) {
    std::vector<SceneObject*> segments;
    for (const Segment& segment : kSegments) {
        AddSegment(segment, bones);
        segments.push_back(bones[IndexOf(segment.bone)]);
    }

    SceneObject& deck = *segments.emplace_back(bones[IndexOf(Bone::Board)]);
    deck.Add<RigidBody>(kBoard).SetContinuous(true);
    const Vec3 size{2 * board::kHalfWidth, board::kDeckHeight, 2 * board::kHalfLength};
    // The bone lies on the grip tape, so the box hangs half its height, 0.055, below it and
    // reaches down to the ground.
    deck.Add<BoxCollider>(size, Vec3(0, -size.y / 2, 0)).SetEnabled(false);
    return segments;
}

}  // namespace tw
