/*
 * Turns a mesh, its materials and a placement into pieces of the frame's draw list. Both Collect
 * methods work out a matrix and bounds and hand them to AddPieces; the skinned one first appends
 * its bone matrices to the list and passes on where they begin. Pieces point at the renderer's own
 * mesh and materials, so these must stay put until the list has been drawn.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/anim/animation_player.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

/// How far flesh, hair and a board reach beyond the joints, in metres at scale 1.
constexpr float kReachBeyondBones = 0.6f;

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr shownMesh, MaterialPtr material)
    : mesh(std::move(shownMesh)), materials{std::move(material)} {}

MeshRenderer::MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> subMeshMaterials)
    : mesh(std::move(shownMesh)), materials(std::move(subMeshMaterials)) {}

Material& MeshRenderer::OwnMaterial(size_t index) {
    MaterialPtr& material = materials.at(index);
    // A null entry has a use count of 0, so it too lands here and gets a default material of its
    // own.
    if (material.use_count() != 1) material = MakeMaterial(material ? *material : Material{});
    return *material;
}

void MeshRenderer::Collect(DrawList& list) {
    if (!mesh) return;
    const Mat4& matrix = Object().DrawnMatrix();
    AddPieces(list, matrix, mesh->bounds.Transformed(matrix), -1);
}

void MeshRenderer::AddPieces(DrawList& list, const Mat4& matrix, const Bounds& bounds, int firstBone) const {
    if (materials.empty()) return;
    // A scale of (-1, 1, 1) has the determinant -1; two mirrored axes cancel out and count as
    // unmirrored.
    const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const MeshPtr* shown = isMirrored && mesh->mirroredPrints ? &mesh->mirroredPrints : &mesh;
    for (size_t i = 0; i < mesh->subMeshes.size(); ++i) {
        const Material* material = materials[std::min(i, materials.size() - 1)].get();
        if (!material || mesh->subMeshes[i].count == 0) continue;
        const bool isSolid = material->blend <= Blend::Cutout && !material->isOnTop;
        list.pieces.push_back({shown, static_cast<int>(i), material, matrix, bounds, ToPixel(tint), firstBone,
                               Object().layer, castsShadow && isSolid, receivesShadow});
    }
}

void SkinnedMeshRenderer::Collect(DrawList& list) {
    if (!mesh || mesh->skin.empty()) return MeshRenderer::Collect(list);
    const size_t count = mesh->bindPoses.size();
    // Refusals come before anything is appended, so they leave no stray bones in the list.
    if (count == 0 || count > kMostBones || count > bones.size()) return;
    if (std::any_of(bones.begin(), bones.begin() + count, [](const auto& bone) { return !bone; })) return;

    // The joints must be posed before their matrices are read below.
    if (auto* player = bones[0]->FindInParents<AnimationPlayer>()) player->Pose();

    const int firstBone = static_cast<int>(list.bones.size());
    Bounds bounds;
    for (size_t i = 0; i < count; ++i) {
        const Mat4& pose = bones[i]->DrawnMatrix();
        list.bones.push_back(pose * mesh->bindPoses[i]);
        bounds.Include(Vec3(pose[3]));
    }
    const Mat4& root = list.bones[firstBone];
    // The first bone's y column gives the scale: at scale 2 the box round the joints grows by 1.2
    // m on each side.
    const float reach = kReachBeyondBones * glm::length(Vec3(root[1]));
    AddPieces(list, root, {bounds.low - reach, bounds.high + reach}, firstBone);
}

}  // namespace tw
