#pragma once

#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/space.hpp"

namespace tw::physics {

/// Where the solver's shape for the volume stands.
btTransform SolverFrame(const Volume& volume);

/// The three numbers that, with its kind, make up that shape.
Vec3 SolverSize(const Volume& volume);

/// One or more volumes as a shape for the solver, about their common centre.
class SolverShape {
public:
    /// With no volume, a shape that touches nothing, at that point.
    SolverShape(std::span<const Proxy* const> solids, Vec3 point);

    btCollisionShape* Get() const { return parts_.back().get(); }
    /// Where it stood when it was made.
    const btTransform& Frame() const { return frame_; }

private:
    std::vector<std::shared_ptr<const CollisionMesh>> meshes_;
    std::vector<std::unique_ptr<btCollisionShape>> parts_;
    btTransform frame_;
};

}  // namespace tw::physics
