#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"

// The one skeleton that every body, garment and clip shares.
//
// Meshes are modelled in figure space, round the bind pose: the figure stands on y = 0 and faces +z,
// its right side at +x, its legs straight, its feet pointing forward, its arms straight and 45 degrees
// below level with the palms toward the thighs and the thumbs forward. It is 1.72 m tall. The board
// stands on y = 0 too, between the feet, with its nose at +z.
namespace tw {

class SceneObject;

// clang-format off
/// Parents come before their children. The values index a skinned mesh's bones and a clip's poses.
enum class Bone {
    Hips, Spine, Chest, Neck, Head,
    LeftArm, LeftForearm, LeftHand,
    RightArm, RightForearm, RightHand,
    LeftThigh, LeftShin, LeftFoot,
    RightThigh, RightShin, RightFoot,
    Board,
};
// clang-format on

inline constexpr int kBoneCount = 18;

constexpr int IndexOf(Bone bone) {
    return static_cast<int>(bone);
}

struct BoneInfo {
    std::string_view name;       ///< Of its scene object.
    std::optional<Bone> parent;  ///< None: a child of the body model itself.
    Vec3 joint;                  ///< Where it pivots, in figure space.
};

inline constexpr std::array<BoneInfo, kBoneCount> kSkeleton{{
    {"Hips", std::nullopt, {0, 0.93f, 0}},
    {"Spine", Bone::Hips, {0, 1.02f, 0}},
    {"Chest", Bone::Spine, {0, 1.18f, 0}},
    {"Neck", Bone::Chest, {0, 1.40f, 0}},
    {"Head", Bone::Neck, {0, 1.47f, 0}},
    {"Bone.011", Bone::Chest, {-0.17f, 1.35f, 0}},
    {"Forearm.L", Bone::LeftArm, {-0.37f, 1.15f, 0}},
    {"Hand.L", Bone::LeftForearm, {-0.555f, 0.965f, 0}},
    {"Bone.010", Bone::Chest, {0.17f, 1.35f, 0}},
    {"Forearm.R", Bone::RightArm, {0.37f, 1.15f, 0}},
    {"Hand.R", Bone::RightForearm, {0.555f, 0.965f, 0}},
    {"Thigh.L", Bone::Hips, {-0.09f, 0.89f, 0}},
    {"Shin.L", Bone::LeftThigh, {-0.09f, 0.485f, 0}},
    {"Foot.L", Bone::LeftShin, {-0.09f, 0.085f, 0}},
    {"Thigh.R", Bone::Hips, {0.09f, 0.89f, 0}},
    {"Shin.R", Bone::RightThigh, {0.09f, 0.485f, 0}},
    {"Foot.R", Bone::RightShin, {0.09f, 0.085f, 0}},
    {"Board", std::nullopt, {0, 0.11f, 0}},
}};

/// Where a bone pivots in the bind pose.
constexpr Vec3 JointOf(Bone bone) {
    return kSkeleton[IndexOf(bone)].joint;
}

// The clips count on these, so every hand, shoe and deck is modelled to them.

/// From the wrist to the middle of the palm, on along the arm. A hand is about twice as long.
inline constexpr float kPalmReach = 0.085f;
/// The middle of the sole, from the ankle. A shoe is about 0.28 long and 0.11 wide.
inline constexpr Vec3 kSoleFromAnkle{0, -0.085f, 0.055f};

/// The board's measures. Its bone lies in the middle of the grip tape.
namespace board {
inline constexpr float kHalfLength = 0.41f;
inline constexpr float kHalfWidth = 0.11f;
inline constexpr float kDeckHeight = JointOf(Bone::Board).y;
inline constexpr float kTruckZ = 0.225f;     ///< The axles, from the middle.
inline constexpr float kKickStartZ = 0.27f;  ///< Nose and tail are alike, and rise from here on.
inline constexpr float kKickRise = 0.05f;    ///< At the very tip.
inline constexpr float kWheelRadius = 0.032f;

/// How far the grip tape's centre line lies above the board's bone.
constexpr float KickAt(float z) {
    const float along = Clamp01(((z < 0 ? -z : z) - kKickStartZ) / (kHalfLength - kKickStartZ));
    return kKickRise * along * (0.5f + 0.5f * along);
}
}  // namespace board

/// A bone's axes in the bind pose. They are the figure's, so that a turn about x bends spine and neck
/// forward, with two exceptions. An upper arm's z points down: the same turn about z swings both arms
/// round the body, as a skater does to spin. A forearm's x is the elbow's hinge.
Quat BindRotation(Bone bone);

/// A bone in the bind pose, relative to its parent.
Transform BindPose(Bone bone);

/// From figure space into each bone's own: what skinning needs.
std::vector<Mat4> InverseBindMatrices();

/// Makes the bones below a body model, in the bind pose and in the order of Bone.
std::vector<SceneObject*> AddSkeleton(SceneObject& model);

}  // namespace tw
