#pragma once

#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace tw {

/// Shows a mesh where its object is drawn. Those that share a mesh and a material are drawn as one.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shownMesh, MaterialPtr material);
    MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> subMeshMaterials);

    MeshPtr mesh;
    /// One for each sub-mesh; the last serves for any that remain.
    std::vector<MaterialPtr> materials;
    /// Multiplies the materials' colours, and costs nothing: the way to colour many of one kind.
    Color tint = kWhite;
    bool castsShadow = true;
    /// Far scenery is cheaper without.
    bool receivesShadow = true;

    /// The material for changing it on this renderer alone: a shared one is first copied.
    Material& OwnMaterial(size_t index = 0);

    void Collect(DrawList& list) override;

protected:
    /// Adds the sub-meshes, with bones that are already in the list.
    void AddPieces(DrawList& list, const Mat4& matrix, const Bounds& bounds, int firstBone) const;
};

/// A mesh that bends with a skeleton, wherever its own object is. Several may share one skeleton.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// In the order of the mesh's bind poses. While one is missing, nothing is shown.
    std::vector<Handle<SceneObject>> bones;
    Handle<SceneObject> rootBone;

    void Collect(DrawList& list) override;
};

}  // namespace tw
