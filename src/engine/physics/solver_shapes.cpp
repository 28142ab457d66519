/*
 * Translates collider volumes into Bullet's terms, splitting each into a frame without scale and a
 * size that carries the scale. Shape, frame and size must agree on which axis is which. A body
 * with one solid uses that solid's shape and frame directly, while any other number is wrapped in
 * a compound.
 */
#include "engine/physics/solver_shapes.hpp"

#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/bullet.hpp"
#include "engine/physics/collision_mesh.hpp"

namespace tw::physics {
namespace {

using Kind = Volume::Kind;

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const btVector3 size = ToBullet(SolverSize(volume));
    switch (volume.kind) {
        case Kind::Sphere: return std::make_unique<btSphereShape>(size.x());
        // Bullet wants the whole distance between the centres of the caps, and size.y is half of
        // it.
        case Kind::Capsule: return std::make_unique<btCapsuleShape>(size.x(), 2 * size.y());
        case Kind::Box: return std::make_unique<btBoxShape>(size);
        case Kind::Mesh: break;
    }
    // The scaled shape only points to the mesh's tree, which has to outlive it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(volume.mesh->Tree().shape.get(), size);
}

Quat RotationOf(const Volume& volume) {
    if (volume.kind == Kind::Sphere) return {1, 0, 0, 0};
    if (volume.kind == Kind::Capsule) return FromToRotation(kUp, volume.axes[1]);
    return LookRotation(volume.axes[2], volume.axes[1]);
}

}  // namespace

btTransform SolverFrame(const Volume& volume) {
    return btTransform(ToBullet(RotationOf(volume)), ToBullet(volume.centre));
}

Vec3 SolverSize(const Volume& volume) {
    const glm::mat3& axes = volume.axes;
    switch (volume.kind) {
        case Kind::Sphere: return Vec3(volume.radius);
        case Kind::Capsule: return {volume.radius, glm::length(axes[1]), volume.radius};
        case Kind::Box: return volume.halfSize;
        case Kind::Mesh: break;
    }
    // A rotation cannot mirror, so a mirrored mesh gets a negative x. Axes scaled by (-2, 1, 1)
    // have a determinant of -2, and the size becomes (-2, 1, 1).
    return {std::copysign(glm::length(axes[0]), glm::determinant(axes)), glm::length(axes[1]),
            glm::length(axes[2])};
}

SolverShape::SolverShape(std::span<const Proxy* const> solids, Vec3 point) {
    for (const Proxy* solid : solids) {
        parts_.push_back(MakeShape(solid->volume));
        if (solid->volume.mesh) meshes_.push_back(solid->volume.mesh);
    }
    if (solids.size() == 1) {
        frame_ = SolverFrame(solids.front()->volume);
        return;
    }

    Vec3 sum = kZero;
    for (const Proxy* solid : solids) sum += solid->volume.centre;
    frame_.setIdentity();
    // Without solids the given point stands in for the mean, which would divide by zero.
    frame_.setOrigin(ToBullet(solids.empty() ? point : sum / static_cast<float>(solids.size())));
    auto compound = std::make_unique<btCompoundShape>(false);
    for (size_t i = 0; i < solids.size(); ++i) {
        // The compound keeps bare pointers to its children, so parts_ has to hold them as long as
        // it.
        compound->addChildShape(frame_.inverseTimes(SolverFrame(solids[i]->volume)), parts_[i].get());
    }
    parts_.push_back(std::move(compound));
}

}  // namespace tw::physics
