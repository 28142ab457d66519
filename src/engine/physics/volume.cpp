/*
 * Works out where a collider's shape stands in the world and how far a point is from it. The Set
 * methods fill the fields that their kind uses and the extent, a world box around the shape; GapTo
 * reads those fields for spheres, capsules and boxes. For meshes, AddTriangles carries the query
 * into the mesh's own space, lets the mesh's tree pick triangles, and brings those back into the
 * world.
 */
#include "engine/physics/volume.hpp"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <glm/matrix.hpp>

#include "engine/physics/bullet.hpp"
#include "engine/physics/collision_mesh.hpp"

namespace tw::physics {
namespace {

/// Metres. Nearer than this, the way from a surface to a point has no direction to speak of.
constexpr float kTouching = 1e-4f;
/// The editor can scale an object down to nothing, which no matrix undoes.
constexpr float kLeastScale = 1e-3f;

Vec3 DirectionOr(Vec3 v, Vec3 fallback) {
    const Vec3 direction = Direction(v);
    return direction == kZero ? fallback : direction;
}

// Half the size of the world box around a turned one. Turned 45 degrees about y, half sizes of 1
// give about 1.41, 1 and 1.41.
Vec3 Reach(const glm::mat3& axes, Vec3 halfSize) {
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

/// Square axes of length 1 that keep the direction of z, and of y as far as they can.
glm::mat3 Squared(const glm::mat3& axes) {
    const Vec3 z = DirectionOr(axes[2], DirectionOr(glm::cross(axes[0], axes[1]), kForward));
    const Vec3 x = DirectionOr(glm::cross(axes[1], z), DirectionOr(axes[0], kRight));
    return {x, glm::cross(z, x), z};
}

Gap GapToBall(Vec3 offset, float radius) {
    const float length = glm::length(offset);
    return {length - radius, length > kTouching ? offset / length : kUp};
}

Gap GapToBox(const Volume& box, Vec3 point) {
    // With the vector on the left this takes the dot product with each axis, which undoes the turn
    // because a box's axes are square and of length 1.
    const Vec3 local = (point - box.centre) * box.axes;
    const Vec3 outside = local - glm::clamp(local, -box.halfSize, box.halfSize);
    const float distance = glm::length(outside);
    if (distance > kTouching) return {distance, box.axes * (outside / distance)};

    // Here the point is inside or on the surface, and the face with the greatest value is the
    // nearest. With half sizes of 1, the point (0.5, -0.8, 0) gives -0.5, -0.2 and -1: the
    // distance is -0.2 and the normal points down the box's y axis.
    const Vec3 beyond = glm::abs(local) - box.halfSize;
    const int face = beyond.y >= std::max(beyond.x, beyond.z) ? 1 : beyond.x >= beyond.z ? 0 : 2;
    return {beyond[face], local[face] < 0 ? -box.axes[face] : box.axes[face]};
}

/// Takes triangles from a mesh's own space into the world.
class TriangleGatherer final : public btTriangleCallback {
public:
    TriangleGatherer(const Volume& volume, std::vector<Triangle>& triangles)
        : volume_(volume), triangles_(triangles), isMirrored_(glm::determinant(volume.axes) < 0) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const Vec3 a = ToWorld(corners[0]), b = ToWorld(corners[1]), c = ToWorld(corners[2]);
        // From the edges before they are moved, which keeps the normal exact far from the origin.
        const Vec3 area = glm::cross(volume_.axes * FromBullet(corners[1] - corners[0]),
                                     volume_.axes * FromBullet(corners[2] - corners[0]));
        // A mirroring scale reverses the winding of the corners, so the cross product comes out on
        // the other side and has to be turned back.
        triangles_.push_back({a, b, c, glm::normalize(isMirrored_ ? -area : area)});
    }

private:
    Vec3 ToWorld(const btVector3& corner) const { return volume_.centre + volume_.axes * FromBullet(corner); }

    const Volume& volume_;
    std::vector<Triangle>& triangles_;
    bool isMirrored_;
};

}  // namespace

Gap Triangle::GapTo(Vec3 point) const {
    static btVoronoiSimplexSolver solver;
    btSubSimplexClosestResult nearest;
    solver.closestPtPointTriangle({0, 0, 0}, ToBullet(a - point), ToBullet(b - point), ToBullet(c - point),
                                  nearest);
    const btUsageBitfield& corners = nearest.m_usedVertices;
    // When all three corners count, the nearest point lies within the face and the height gives
    // the distance. Otherwise an edge or a corner is nearest, and the normal leads from there to
    // the point.
    if (corners.usedVertexA && corners.usedVertexB && corners.usedVertexC) {
        const float height = HeightOf(point);
        return {std::abs(height), height < -kTouching ? -normal : normal};
    }
    const Vec3 offset = -FromBullet(nearest.m_closestPointOnSimplex);
    const float distance = glm::length(offset);
    return {distance, distance > kTouching ? offset / distance : normal};
}

void Volume::SetSphere(Vec3 middle, float newRadius) {
    kind = Kind::Sphere;
    centre = middle;
    radius = newRadius;
    extent = Extent::Around(centre, Vec3(radius));
}

void Volume::SetCapsule(Vec3 middle, Vec3 reach, float newRadius) {
    // A reach of next to nothing leaves a sphere, so GapTo does not divide by the length of a
    // vanishing reach.
    SetSphere(middle, newRadius);
    if (glm::length(reach) <= kTouching) return;
    kind = Kind::Capsule;
    axes[1] = reach;
    extent = Extent::Around(centre, glm::abs(reach) + radius);
}

void Volume::SetBox(const Mat4& world, Vec3 size) {
    const glm::mat3 scaled(world);
    kind = Kind::Box;
    centre = world[3];
    axes = Squared(scaled);
    // The absolute value takes care of mirrored axes and negative sizes. A scale of 2 and a size
    // of 3 give a half size of 3.
    for (int i = 0; i < 3; ++i) halfSize[i] = std::abs(glm::dot(scaled[i], axes[i]) * size[i]) / 2;
    extent = Extent::Around(centre, Reach(axes, halfSize));
}

void Volume::SetMesh(const Mat4& world, const std::shared_ptr<const CollisionMesh>& newMesh) {
    kind = Kind::Mesh;
    if (mesh != newMesh) mesh = newMesh;
    centre = world[3];
    axes = glm::mat3(world);
    const glm::mat3 square = Squared(axes);
    for (int i = 0; i < 3; ++i) {
        if (glm::length(axes[i]) < kLeastScale) axes[i] = square[i] * kLeastScale;
    }
    inverseAxes = glm::inverse(axes);

    const btBvhTriangleMeshShape& shape = *mesh->Tree().shape;
    const Vec3 low = FromBullet(shape.getLocalAabbMin()), high = FromBullet(shape.getLocalAabbMax());
    extent = Extent::Around(centre + axes * ((low + high) / 2.0f), Reach(axes, (high - low) / 2.0f));
}

Gap Volume::GapTo(Vec3 point) const {
    if (kind == Kind::Box) return GapToBox(*this, point);
    Vec3 offset = point - centre;
    if (kind == Kind::Capsule) {
        const Vec3 reach = axes[1];
        // Measures from the nearest point of the capsule's core line, where -1 and 1 stand for the
        // cap centres. With reach (0, 0.5, 0), the offset (1, 2, 0) gives 4, which is clamped to 1
        // and leaves (1, 1.5, 0).
        offset -= reach * std::clamp(glm::dot(offset, reach) / glm::dot(reach, reach), -1.0f, 1.0f);
    }
    return GapToBall(offset, radius);
}

void Volume::AddTriangles(const Extent& region, std::vector<Triangle>& triangles) const {
    const Vec3 middle = inverseAxes * ((region.low + region.high) / 2.0f - centre);
    // The box around the turned region can hold more than the region itself, so triangles outside
    // it may be added and callers have to test each one.
    const Vec3 reach = Reach(inverseAxes, (region.high - region.low) / 2.0f);
    TriangleGatherer gatherer(*this, triangles);
    mesh->Tree().shape->processAllTriangles(&gatherer, ToBullet(middle - reach), ToBullet(middle + reach));
}

void Volume::AddTriangles(const Sweep& sweep, std::vector<Triangle>& triangles) const {
    // No point of the extent is farther from the origin than this. With the low corner 3 metres
    // away and a diagonal of 2, a longer sweep is cut to 5.
    const float farthest =
        glm::distance(sweep.ray.origin, extent.low) + glm::distance(extent.low, extent.high);
    const Vec3 from = inverseAxes * (sweep.ray.origin - centre);
    const Vec3 to = inverseAxes * (sweep.ray.At(std::min(sweep.length, farthest)) - centre);
    const btVector3 reach = ToBullet(Reach(inverseAxes, Vec3(sweep.radius + kTouching)));
    TriangleGatherer gatherer(*this, triangles);
    mesh->Tree().shape->performConvexcast(&gatherer, ToBullet(from), ToBullet(to), -reach, reach);
}

}  // namespace tw::physics
