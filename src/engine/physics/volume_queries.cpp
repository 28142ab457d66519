/*
 * Answers how far a moving sphere gets before it meets a volume, and whether two volumes overlap.
 * Approach does the stepping towards convex shapes and single triangles, and serves casts as well
 * as capsule overlaps. A mesh is taken triangle by triangle from one shared list. Boxes against
 * boxes or meshes go to Bullet's own tests.
 */
#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/Gimpact/btBoxCollision.h>

#include "engine/physics/bullet.hpp"
#include "engine/physics/volume.hpp"

namespace tw::physics {
namespace {

using Kind = Volume::Kind;

constexpr float kArrivedMetres = 2e-4f;
constexpr int kMostAdvances = 24;

/// The mesh's triangles about a place, in a list that serves until the next call.
template <class Place>
const std::vector<Triangle>& TrianglesAt(const Volume& mesh, const Place& place) {
    static std::vector<Triangle> triangles;
    triangles.clear();
    mesh.AddTriangles(place, triangles);
    return triangles;
}

/// Walks up to a convex shape, each time as far as the plane that touches its nearest point.
/// A sweep that starts inside has a negative distance.
template <class Convex>
std::optional<Gap> Approach(const Sweep& sweep, const Convex& shape) {
    float travelled = 0;
    for (int i = 0; i < kMostAdvances && travelled <= sweep.length; ++i) {
        const Gap gap = shape.GapTo(sweep.ray.At(travelled));
        const float clearance = gap.distance - sweep.radius;
        // Only the first step can tell a start inside; later on, a slightly negative clearance
        // comes from rounding and counts as a hit.
        if (i == 0 && clearance < 0) return Gap{clearance, gap.normal};
        const float closing = -glm::dot(gap.normal, sweep.ray.direction);
        if (clearance < kArrivedMetres && (i > 0 || closing > 0)) return Gap{travelled, gap.normal};
        if (closing <= 0) break;
        // A convex shape lies wholly behind the touching plane, so this step cannot pass its
        // surface. A sphere of radius 0.5 heading straight for a ball of radius 1, whose centre is
        // 5 away, has a clearance of 3.5, goes 3.5, and has arrived.
        travelled += clearance / closing;
    }
    return std::nullopt;
}

/// Whether the sweep stays clear of the triangle's plane, which is much cheaper to tell.
bool MissesPlane(const Sweep& sweep, const Triangle& triangle) {
    const float from = triangle.HeightOf(sweep.ray.origin);
    const float to = from + sweep.length * glm::dot(triangle.normal, sweep.ray.direction);
    // Height changes evenly along the way, so the two ends tell enough. With radius 0.5, heights
    // of 3 and 0.8 miss the plane, while 3 and -2 do not.
    return std::min(from, to) > sweep.radius || std::max(from, to) < -sweep.radius;
}

std::optional<Gap> CastAtMesh(Sweep sweep, const Volume& mesh) {
    std::optional<Gap> first;
    for (const Triangle& triangle : TrianglesAt(mesh, sweep)) {
        if (MissesPlane(sweep, triangle)) continue;
        const std::optional<Gap> hit = Approach(sweep, triangle);
        if (!hit) continue;
        if (hit->distance < 0) return hit;

        const bool isRay = sweep.radius == 0;
        // A ray goes by its direction and gets the face's normal, turned towards it. A sphere goes
        // by its contact normal, which can lean at an edge.
        const Vec3 side = isRay ? -sweep.ray.direction : hit->normal;
        const bool isFromBehind = glm::dot(side, triangle.normal) <= 0;
        if (isFromBehind && !sweep.isTwoSided) continue;
        first = Gap{hit->distance, !isRay ? hit->normal : isFromBehind ? -triangle.normal : triangle.normal};
        // From here on a triangle must be met within this distance to count, so the last one kept
        // is the nearest.
        sweep.length = hit->distance;
    }
    return first;
}

bool SphereOverlaps(const Volume& sphere, const Volume& other) {
    if (other.kind != Kind::Mesh) return other.GapTo(sphere.centre).distance <= sphere.radius;
    return std::ranges::any_of(TrianglesAt(other, sphere.extent), [&sphere](const Triangle& triangle) {
        return std::abs(triangle.HeightOf(sphere.centre)) <= sphere.radius &&
               triangle.GapTo(sphere.centre).distance <= sphere.radius;
    });
}

/// A capsule is the track of a sphere.
bool CapsuleOverlaps(const Volume& capsule, const Volume& other) {
    const Vec3 reach = capsule.axes[1];
    // Runs from one cap centre to the other, so a reach 0.5 long gives a track of 1. Any answer
    // from Approach means an overlap, even a negative one, which says that the first cap already
    // lies in the other shape.
    const Sweep track{
        {capsule.centre - reach, glm::normalize(reach)}, capsule.radius, 2 * glm::length(reach)};
    if (other.kind != Kind::Mesh) return Approach(track, other).has_value();
    return std::ranges::any_of(TrianglesAt(other, capsule.extent), [&track](const Triangle& triangle) {
        return !MissesPlane(track, triangle) && Approach(track, triangle);
    });
}

btTransform FrameOf(const Volume& box) {
    // Bullet's constructor takes rows, while the axes are columns, hence the transpose.
    const btMatrix3x3 rows(ToBullet(box.axes[0]), ToBullet(box.axes[1]), ToBullet(box.axes[2]));
    return btTransform(rows.transpose(), ToBullet(box.centre));
}

bool BoxesOverlap(const Volume& a, const Volume& b) {
    struct Answer final : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3&, const btVector3&, btScalar) override { isTouching = true; }
        bool isTouching = false;
    } answer;

    const btBoxShape shapeA(ToBullet(a.halfSize)), shapeB(ToBullet(b.halfSize));
    btDiscreteCollisionDetectorInterface::ClosestPointInput frames;
    frames.m_transformA = FrameOf(a);
    frames.m_transformB = FrameOf(b);
    btBoxBoxDetector(&shapeA, &shapeB).getClosestPoints(frames, answer, nullptr);
    return answer.isTouching;
}

bool BoxOverlapsMesh(const Volume& box, const Volume& mesh) {
    btAABB local;
    local.m_min = ToBullet(-box.halfSize);
    local.m_max = ToBullet(box.halfSize);
    const auto toLocal = [&box](Vec3 point) { return ToBullet((point - box.centre) * box.axes); };
    return std::ranges::any_of(TrianglesAt(mesh, box.extent), [&](const Triangle& triangle) {
        const Vec3 normal = triangle.normal * box.axes;
        // The plane is given by its normal and its distance from the box's centre along it; a
        // centre 0.3 above the triangle gives -0.3.
        const btVector4 plane(normal.x, normal.y, normal.z, -triangle.HeightOf(box.centre));
        return local.collide_triangle_exact(toLocal(triangle.a), toLocal(triangle.b), toLocal(triangle.c),
                                            plane);
    });
}

}  // namespace

std::optional<Gap> Cast(const Sweep& sweep, const Volume& volume) {
    const std::optional<Gap> hit =
        volume.kind == Kind::Mesh ? CastAtMesh(sweep, volume) : Approach(sweep, volume);
    return hit && hit->distance >= 0 ? hit : std::nullopt;
}

bool Overlap(const Volume& a, const Volume& b) {
    // The kinds run sphere, capsule, box, mesh, and the swap puts the earlier one first, so a mesh
    // with a sphere is asked as a sphere with a mesh. This halves the cases below.
    if (a.kind > b.kind) return Overlap(b, a);
    if (!a.extent.Meets(b.extent)) return false;
    switch (a.kind) {
        case Kind::Sphere: return SphereOverlaps(a, b);
        case Kind::Capsule: return CapsuleOverlaps(a, b);
        case Kind::Box: return b.kind == Kind::Box ? BoxesOverlap(a, b) : BoxOverlapsMesh(a, b);
        case Kind::Mesh: break;
    }
    return false;
}

}  // namespace tw::physics
