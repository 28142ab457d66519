/*
 * Copies indexed triangles into Bullet's triangle mesh, leaving out slivers, and builds the search
 * tree over what remains.
 */
#include "engine/physics/collision_mesh.hpp"

#include <stdexcept>

#include "engine/physics/bullet.hpp"

namespace tw {
namespace {

/// Square metres. A smaller triangle has no normal worth trusting.
constexpr float kLeastArea = 1e-7f;

}  // namespace

CollisionMesh::CollisionMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices)
    : tree_(std::make_unique<physics::TriangleTree>()) {
    using physics::ToBullet;
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        if (glm::length(glm::cross(b - a, c - a)) / 2 < kLeastArea) continue;
        tree_->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    }
    if (tree_->triangles.getNumTriangles() == 0) throw std::invalid_argument("a collision mesh is empty");
    // The shape refers to the triangles instead of copying them, so both live in one tree and the
    // triangles must be complete first.
    tree_->shape = std::make_unique<btBvhTriangleMeshShape>(&tree_->triangles, true);
}

CollisionMesh::~CollisionMesh() = default;

}  // namespace tw
