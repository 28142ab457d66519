/*
 * Derives the rest pose of the bones from the joints in kSkeleton and the axes in BindRotation.
 * BindPose gives it relative to a parent, for the scene objects that AddSkeleton makes, and
 * InverseBindMatrices gives its inverse from figure space, for skinning. Both must rest on the
 * same rotations, or meshes would be distorted even at rest.
 */
#include "content/figure/skeleton.hpp"

#include "engine/scene/scene_object.hpp"

namespace tw {

Quat BindRotation(Bone bone) {
    static const Quat kZDown = AngleAxis(90, kRight);
    static const Quat kAlongRightArm = AngleAxis(45, kForward);
    switch (bone) {
        case Bone::LeftArm:
        case Bone::RightArm: return kZDown;
        // Turned this way, a forearm's -y runs along the arm, down and outward.
        case Bone::LeftForearm: return glm::conjugate(kAlongRightArm);
        case Bone::RightForearm: return kAlongRightArm;
        default: return {1, 0, 0, 0};
    }
}

std::vector<Mat4> InverseBindMatrices() {
    std::vector<Mat4> matrices;
    for (int i = 0; i < kBoneCount; ++i) {
        matrices.push_back(InverseAffine(Transform{kSkeleton[i].joint, BindRotation(Bone{i})}.Matrix()));
    }
    return matrices;
}

Transform BindPose(Bone bone) {
    const auto& parent = kSkeleton[IndexOf(bone)].parent;
    // The conjugate undoes the parent's unit rotation. The left forearm lies (-0.2, -0.2, 0) from
    // the upper arm's joint, which becomes (-0.2, 0, 0.2), since that arm's z points down.
    const Quat intoParent = parent ? glm::conjugate(BindRotation(*parent)) : Quat(1, 0, 0, 0);
    return {intoParent * (JointOf(bone) - (parent ? JointOf(*parent) : kZero)),
            intoParent * BindRotation(bone)};
}

std::vector<SceneObject*> AddSkeleton(SceneObject& model) {
    std::vector<SceneObject*> bones;
    for (int i = 0; i < kBoneCount; ++i) {
        const BoneInfo& info = kSkeleton[i];
        // Relies on parents coming first in the table: the parent's object is already in the list.
        SceneObject& bone =
            (info.parent ? *bones[IndexOf(*info.parent)] : model).AddChild(std::string(info.name));
        bone.SetLocal(BindPose(Bone{i}));
        bone.layer = model.layer;
        bones.push_back(&bone);
    }
    return bones;
}

}  // namespace tw
