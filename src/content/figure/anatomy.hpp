#pragma once

#include "content/figure/skinning.hpp"
#include "content/figure/surface.hpp"

// The measures of the man and the woman. Skin is modelled on them and clothes are cut from them, slice
// for slice, so that both bend alike.
namespace tw::figure {

enum class Sex { Man, Woman };

/// The top of the skull is half an ellipsoid round this point.
inline constexpr Vec3 kHeadCentre{0, 1.595f, 0.012f};
inline constexpr Vec3 kHeadRadii{0.126f, 0.14f, 0.131f};

inline constexpr float kCollarHeight = 1.425f;
inline constexpr float kWaistHeight = 1.02f;
inline constexpr float kTrunkSquareness = 2.4f;
inline constexpr int kTrunkSides = 14;

/// Along an arm that hangs straight down from the origin.
inline constexpr float kShoulderTop = 0.04f, kShortSleeveEnd = -0.18f, kWrist = -0.545f;

/// Whatever is modelled on the skull is placed by this, which makes it a toy's size.
inline MeshBuilder& PushHead(MeshBuilder& mesh) {
    constexpr float kScale = 1.12f, kChin = 1.48f;
    return mesh.Bone(IndexOf(Bone::Head)).Push(kChin * (1 - kScale) * kUp, kZero, Vec3(kScale));
}

const Slices& SkullSlices();
/// From within the head down to below the waist.
const Slices& TrunkSlices(Sex sex);
Slices ArmSlices(Sex sex);
/// The right one.
Slices LegSlices(Sex sex);

/// Lays the square picture of a face on a head made of slices. Its edges cover the rest of the head.
Wrapping FaceWrapping(UvArea picture = {});

/// Models the right arm hanging straight down from the origin, and gets both, in the bind pose.
template <class Model>
void OnBothArms(MeshBuilder& mesh, Model model) {
    OnBothSides(mesh, [&] {
        mesh.Weigh(WeighArm).Push(JointOf(Bone::RightArm), {0, 0, 45});
        model();
        mesh.Pop();
    });
}

/// For the trunk and the legs as one: the seat and a shirt's hem follow both thighs.
BoneWeights WeighClothes(Vec3 position);

/// A palm, fingers and a thumb at the end of the hanging arm.
void AddHand(MeshBuilder& mesh, float size, float fingerRadius, UvArea uv);

}  // namespace tw::figure
