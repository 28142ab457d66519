#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/math.hpp"

namespace tw {

namespace physics {
struct TriangleTree;
}

/// Triangles sorted for searching. Any number of colliders share one, whatever their scales.
class CollisionMesh {
public:
    /// Three indices to a triangle a, b, c, whose front faces along cross(b - a, c - a).
    /// Throws if there is no triangle with an area.
    CollisionMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);
    ~CollisionMesh();

    physics::TriangleTree& Tree() const { return *tree_; }

private:
    std::unique_ptr<physics::TriangleTree> tree_;
};

}  // namespace tw
