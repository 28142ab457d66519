#pragma once

#include <span>
#include <string>

#include "content/figure/skeleton.hpp"
#include "content/shapes/mesh_builder.hpp"
#include "engine/render/material.hpp"

// What it takes to model a mesh on the skeleton and to show it.
namespace tw {

class SkinnedMeshRenderer;

/// Weights for MeshBuilder::Weigh, from the hips to the head.
BoneWeights WeighTrunk(Vec3 position);
/// For the arm or the leg on the side on which the position lies.
BoneWeights WeighArm(Vec3 position);
BoneWeights WeighLeg(Vec3 position);

/// The finished mesh, bound to the skeleton.
std::shared_ptr<Mesh> BuildSkinned(const MeshBuilder& builder);

/// A child of a body model that shows a mesh on the model's bones.
SkinnedMeshRenderer& AddSkinnedPart(SceneObject& model, std::string name, std::span<SceneObject* const> bones,
                                    MeshPtr mesh, std::vector<MaterialPtr> materials);

}  // namespace tw
