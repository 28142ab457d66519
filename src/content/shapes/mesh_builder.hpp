#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.hpp"

namespace tw {

/// Points of a flat shape, and points in space.
using Outline = std::vector<Vec2>;
using Polyline = std::vector<Vec3>;

/// Points of an ellipse from one angle to another, both included; 0 is +x and 90 is +y.
Outline ArcOutline(Vec2 centre, Vec2 radii, float fromAngle, float toAngle, int segments);
Outline CircleOutline(float radius, int sides);
Outline RoundedRectOutline(Vec2 size, float radius, int cornerSegments = 3);

/// Models a mesh out of simple shapes. Settings hold for the shapes that follow them:
///
///     MeshBuilder mesh;
///     mesh.Paint(kBark).Cylinder(kZero, {0, 2, 0}, 0.2f).Paint(kLeaves).Sphere({0, 3, 0}, 1.5f);
///     object.Add<MeshRenderer>(mesh.Build(), material);
class MeshBuilder {
public:
    // --- Settings

    /// The vertex colour.
    MeshBuilder& Paint(Color color);
    /// Which of the renderer's materials draws them.
    MeshBuilder& Part(int subMesh);
    /// Curved shapes get a sharp edge where they bend by more than this; 40 at first, 0 for facets.
    MeshBuilder& Crease(float angle);

    /// Texture coordinates are metres along the surface, as they are at first.
    MeshBuilder& UvInMetres();
    /// Each shape, or each flat face, is covered once by this part of the texture.
    MeshBuilder& UvWithin(Vec2 low = {0, 0}, Vec2 high = {1, 1});

    /// Makes the mesh a skinned one. `weigh` is given each vertex's place in the finished mesh.
    MeshBuilder& Bone(int bone);
    MeshBuilder& Weigh(std::function<BoneWeights(Vec3 position)> weigh);

    /// Places what follows, within any earlier placing, until Pop. A negative scale mirrors it.
    MeshBuilder& Push(Vec3 position, Vec3 eulerAngles = kZero, Vec3 scale = kOne);
    MeshBuilder& Push(const Mat4& matrix);
    MeshBuilder& Pop();

    // --- Flat faces, with their corners clockwise as seen from the front

    /// It may be concave.
    MeshBuilder& Polygon(const Polyline& corners);
    /// From the top left, as the texture sees it.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A level rectangle that faces up, with the top of the texture toward +z.
    MeshBuilder& Plane(Vec3 centre, Vec2 size);

    // --- Solids

    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& BevelledBox(Vec3 centre, Vec3 size, float bevel);
    /// A square bar between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 thickness);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 12);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 14);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 14);

    /// Turns a profile of (radius, height) about the y axis, from +z toward +x. Where the profile
    /// runs upward it faces out; where it runs toward the axis, up.
    MeshBuilder& Lathe(const Outline& profile, int sides = 16, float fromAngle = 0, float toAngle = 360);

    /// A side view of (z, y), drawn out along x: a ramp. The outline may run either way round.
    MeshBuilder& ExtrudeX(const Outline& side, float fromX, float toX);
    /// A plan of (x, z), drawn out upward.
    MeshBuilder& ExtrudeY(const Outline& plan, float fromY, float toY);
    /// A front view of (x, y), drawn out along z.
    MeshBuilder& ExtrudeZ(const Outline& front, float fromZ, float toZ);

    /// A round pipe along a path. One that ends where it began has no caps.
    MeshBuilder& Tube(const Polyline& path, float radius, int sides = 8);
    /// A section of (right, up) carried along a path; it starts upright and does not twist.
    MeshBuilder& Sweep(const Outline& section, const Polyline& path);

    /// A skin over closed rings of equally many points, facing outward. u runs round, v along.
    MeshBuilder& Loft(const std::vector<Polyline>& rings, bool hasCaps = true);
    /// An open surface. Seen from the front, a row runs to the right and the next lies below it.
    MeshBuilder& Sheet(const std::vector<Polyline>& rows);

    // --- By hand

    /// Triangles as they are, but placed, painted and weighed like the rest.
    MeshBuilder& Triangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// Another mesh; its sub-meshes go to the current part and those after it.
    MeshBuilder& Append(const Mesh& mesh);
    /// Changes every vertex so far: for gradients, dents and the like.
    MeshBuilder& Edit(const std::function<void(Vertex&)>& edit);

    std::shared_ptr<Mesh> Build() const;

private:
    struct UvArea {
        Vec2 low, high;
    };

    /// `points` is a grid whose rows repeat their first point at the end if `isClosed`.
    void Skin(const std::vector<Polyline>& points, bool isClosed, bool isFlipped);
    void FitUvs(std::vector<Vertex>& vertices) const;
    std::uint32_t AddVertices(const std::vector<Vertex>& vertices);
    void AddIndices(int part, std::uint32_t base, std::span<const std::uint32_t> indices);

    std::vector<Vertex> vertices_;
    std::vector<BoneWeights> skin_;
    std::vector<std::vector<std::uint32_t>> parts_{1};
    std::vector<Mat4> placings_{Mat4(1)};
    Color color_ = kWhite;
    int part_ = 0;
    float creaseAngle_ = 40;
    std::optional<UvArea> uvArea_;
    std::function<BoneWeights(Vec3)> weigh_;
};

}  // namespace tw
