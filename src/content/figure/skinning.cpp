/*
 * Ties meshes to the skeleton. The Weigh functions share each point out between neighbouring bones
 * along a limb or the trunk, BuildSkinned adds the matching inverse bind matrices, and
 * AddSkinnedPart hands the mesh and the bones to a renderer. Weights, matrices and bone list all
 * go by the order of Bone.
 */
#include "content/figure/skinning.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

/// A bone takes over from the one before it within so many metres on either side of its joint.
struct Handover {
    Bone bone;
    float width;
};

// Walks outward and stops at the first joint that the point has not fully passed, so at most two
// bones share it. At 0.035 above the spine's joint, with a width of 0.07, the spine gets 0.84 and
// the hips 0.16. Widths must be above 0, the bands of neighbouring joints should not overlap, and
// `along` must have length 1.
BoneWeights WeighChain(Vec3 position, Vec3 along, Bone first, std::initializer_list<Handover> chain) {
    Bone before = first;
    for (const auto& [bone, width] : chain) {
        const float share = glm::smoothstep(-width, width, glm::dot(position - JointOf(bone), along));
        if (share < 1) {
            return {{static_cast<std::uint8_t>(before), static_cast<std::uint8_t>(bone)}, {1 - share, share}};
        }
        before = bone;
    }
    return {{static_cast<std::uint8_t>(before)}};
}

}  // namespace

BoneWeights WeighTrunk(Vec3 position) {
    return WeighChain(
        position, kUp, Bone::Hips,
        {{Bone::Spine, 0.07f}, {Bone::Chest, 0.08f}, {Bone::Neck, 0.025f}, {Bone::Head, 0.025f}});
}

BoneWeights WeighArm(Vec3 position) {
    const int arm = IndexOf(position.x < 0 ? Bone::LeftArm : Bone::RightArm);
    // The chain starts at the upper arm itself, so no weight goes to the chest.
    return WeighChain(position, Direction(JointOf(Bone{arm + 1}) - JointOf(Bone{arm})), Bone{arm},
                      {{Bone{arm + 1}, 0.045f}, {Bone{arm + 2}, 0.02f}});
}

BoneWeights WeighLeg(Vec3 position) {
    const int thigh = IndexOf(position.x < 0 ? Bone::LeftThigh : Bone::RightThigh);
    return WeighChain(position, -kUp, Bone::Hips,
                      {{Bone{thigh}, 0.06f}, {Bone{thigh + 1}, 0.05f}, {Bone{thigh + 2}, 0.03f}});
}

std::shared_ptr<Mesh> BuildSkinned(const MeshBuilder& builder) {
    const std::shared_ptr<Mesh> mesh = builder.Build();
    mesh->bindPoses = InverseBindMatrices();
    return mesh;
}

SkinnedMeshRenderer& AddSkinnedPart(SceneObject& model, std::string name, std::span<SceneObject* const> bones,
                                    MeshPtr mesh, std::vector<MaterialPtr> materials) {
    SceneObject& part = model.AddChild(std::move(name));
    part.layer = model.layer;
    auto& renderer = part.Add<SkinnedMeshRenderer>(std::move(mesh), std::move(materials));
    renderer.bones.assign(bones.begin(), bones.end());
    // The list may be empty, as it is for the wardrobe's part templates; the root bone is then
    // left alone.
    if (!bones.empty()) renderer.rootBone = bones.front();
    return renderer;
}

}  // namespace tw
