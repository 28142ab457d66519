#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/math/math.hpp"

namespace tw {
class CollisionMesh;
}

namespace tw::physics {

/// A box along the world's axes.
struct Extent {
    Vec3 low;
    Vec3 high;

    static Extent Around(Vec3 centre, Vec3 reach) { return {centre - reach, centre + reach}; }

    Extent Joined(const Extent& other) const {
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
    Extent Grown(float margin) const { return {low - margin, high + margin}; }

    bool Meets(const Extent& other) const {
        return low.x <= other.high.x && high.x >= other.low.x && low.y <= other.high.y &&
               high.y >= other.low.y && low.z <= other.high.z && high.z >= other.low.z;
    }
};

/// How far a point lies outside a surface, and the way out.
struct Gap {
    float distance;
    Vec3 normal;
};

/// A sphere on its way; a ray has radius 0.
struct Sweep {
    Ray ray;
    float radius;
    float length;
    /// A mesh's triangles stop it from behind as well, as they stop the eye where they are drawn.
    bool isTwoSided = false;
};

struct Triangle {
    Vec3 a, b, c;
    Vec3 normal;

    float HeightOf(Vec3 point) const { return glm::dot(point - a, normal); }
    Gap GapTo(Vec3 point) const;
};

/// A collider's shape as it stands in the world.
struct Volume {
    enum class Kind { Sphere, Capsule, Box, Mesh };

    void SetSphere(Vec3 middle, float newRadius);
    /// `reach` leads from the middle to the centre of one cap.
    void SetCapsule(Vec3 middle, Vec3 reach, float newRadius);
    void SetBox(const Mat4& world, Vec3 size);
    void SetMesh(const Mat4& world, const std::shared_ptr<const CollisionMesh>& newMesh);

    /// For all but meshes; negative inside.
    Gap GapTo(Vec3 point) const;

    /// For meshes: adds the triangles that may lie in the region, or on the way.
    void AddTriangles(const Extent& region, std::vector<Triangle>& triangles) const;
    void AddTriangles(const Sweep& sweep, std::vector<Triangle>& triangles) const;

    Kind kind = Kind::Sphere;
    Extent extent;
    Vec3 centre;
    float radius = 0;
    /// A box's axes, of length 1; a capsule's reach in the second; a mesh's axes with their scales.
    glm::mat3 axes;
    Vec3 halfSize;
    glm::mat3 inverseAxes;
    std::shared_ptr<const CollisionMesh> mesh;
};

/// How far the sweep gets before it meets the volume, and the normal there; nothing if it starts inside.
std::optional<Gap> Cast(const Sweep& sweep, const Volume& volume);

/// Two meshes never do.
bool Overlap(const Volume& a, const Volume& b);

}  // namespace tw::physics
