/*
 * Builds flat faces and boxes out of corner points and hands them to Triangles as vertices and
 * indices. Plane and Box go through Quad, BevelledBox uses both Quad and Polygon, and Beam is a
 * Box under a pushed transform. The order of a face's corners decides which way it faces, because
 * the normal comes from AreaVector and Triangulate cuts against that same normal. The methods
 * return the builder, so calls can be chained.
 */
#include <numeric>

#include "content/shapes/mesh_builder.hpp"

namespace tw {
namespace {

/// Twice the area of the polygon, along its normal.
Vec3 AreaVector(const Polyline& corners) {
    // The fan starts at corner 0. Where an outline bends inward its triangles count negative, so
    // concave shapes add up too. Fewer than three corners give zero.
    Vec3 sum = kZero;
    for (size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Cuts off one corner after another that holds no other corner.
std::vector<std::uint32_t> Triangulate(const Polyline& corners, Vec3 normal) {
    // Positive when a, b, c turn the same way round as the whole outline.
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };
    std::vector<std::uint32_t> left(corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // A square cuts (0, 1, 2), drops corner 1, then cuts (0, 2, 3). After a cut `at` stays put,
    // and the modulo brings it back inside the shorter list.
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const size_t tip = (at + 1) % left.size();
        const std::array ear{left[at], left[tip], left[(at + 2) % left.size()]};
        const Vec3 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
        const auto isInside = [&](std::uint32_t other) {
            const Vec3 p = corners[other];
            // Corners at the same position as a tip of the ear don't block it, so an outline may
            // touch itself. A point on an edge does block.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                   turn(c, a, p) >= 0;
        };
        const bool isConvex = turn(a, b, c) > 0;
        // An outline with no ear left is flat or crosses itself, and is cut anyhow.
        if ((isConvex && std::ranges::none_of(left, isInside)) || misses > left.size()) {
            // A forced cut at a hollow corner drops the corner without a triangle, so the loop
            // still ends.
            if (isConvex) triangles.insert(triangles.end(), ear.begin(), ear.end());
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

/// The directions to the right, up and out of each face of a box.
struct BoxFace {
    Vec3 right, up, out;
};

// In each row `up` x `right` gives `out`, which makes the corner order in Box face outward.
constexpr BoxFace kBoxFaces[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
};

}  // namespace

MeshBuilder& MeshBuilder::Polygon(const Polyline& corners) {
    const Vec3 area = AreaVector(corners);
    // Too small an area has no usable normal, so nothing is added.
    if (glm::length(area) < 1e-10f) return *this;
    const Vec3 normal = glm::normalize(area);
    // A texture stands upright on a wall or a slope, and on a floor it has its top toward +z.
    const Vec3 right = glm::normalize(glm::cross(normal, std::abs(normal.y) > 0.999f ? kForward : kUp));
    // Both directions have length 1, so the texture coordinates are in units of the mesh until
    // FitUvs.
    const Vec3 down = glm::cross(normal, right);
    std::vector<Vertex> vertices;
    for (const Vec3& corner : corners) {
        vertices.push_back({corner, normal, {glm::dot(corner, right), glm::dot(corner, down)}});
    }
    FitUvs(vertices);
    return Triangles(vertices, Triangulate(corners, normal));
}

// With `uvArea_` set, the corners must come as top left, top right, bottom right, bottom left of
// the texture, and the quad must be convex, as it is split from a to c.
MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    if (!uvArea_) return Polygon({a, b, c, d});
    const Vec3 area = AreaVector({a, b, c, d});
    const Vec3 normal = area / std::max(glm::length(area), 1e-12f);
    std::vector<Vertex> vertices{
        {a, normal, {0, 0}}, {b, normal, {1, 0}}, {c, normal, {1, 1}}, {d, normal, {0, 1}}};
    FitUvs(vertices);
    return Triangles(vertices, {0, 1, 2, 0, 2, 3});
}

// Faces up for positive sizes; `size.y` runs along kForward.
MeshBuilder& MeshBuilder::Plane(Vec3 centre, Vec2 size) {
    const Vec3 x = kRight * (size.x / 2), z = kForward * (size.y / 2);
    return Quad(centre - x + z, centre + x + z, centre + x - z, centre - x - z);
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    // Without the absolute value, a negative size would turn faces inside out.
    const Vec3 half = glm::abs(size) / 2.0f;
    for (const BoxFace& face : kBoxFaces) {
        const Vec3 middle = centre + face.out * half, right = face.right * half, up = face.up * half;
        Quad(middle - right + up, middle + right + up, middle + right - up, middle - right - up);
    }
    return *this;
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // A larger bevel would push the faces' corners past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // The point near a corner of the box that lies on the face toward `out`.
    const auto point = [&](Vec3 corner, Vec3 out) { return centre + corner * (half - bevel) + out * bevel; };
    const auto outward = [&](Polyline corners) {
        // Mirrored signs reverse the winding. The centre lies inside, so a face pointing toward it
        // must be flipped.
        if (glm::dot(AreaVector(corners), corners[0] - centre) < 0) std::ranges::reverse(corners);
        Polygon(corners);
    };
    for (const auto& [right, up, out] : kBoxFaces) {
        Quad(point(out - right + up, out), point(out + right + up, out), point(out + right - up, out),
             point(out - right - up, out));
    }
    constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
    for (const float first : {-1.0f, 1.0f}) {
        for (const float second : {-1.0f, 1.0f}) {
            for (int axis = 0; axis < 3; ++axis) {
                // Two signs and three axes give the twelve edges; the third sign below gives the
                // eight corners.
                const Vec3 along = kAxes[axis], a = kAxes[(axis + 1) % 3] * first,
                           b = kAxes[(axis + 2) % 3] * second;
                outward({point(a + b - along, a), point(a + b + along, a), point(a + b + along, b),
                         point(a + b - along, b)});
            }
            for (const float third : {-1.0f, 1.0f}) {
                const Vec3 corner(first, second, third);
                outward({point(corner, kRight * first), point(corner, kUp * second),
                         point(corner, kForward * third)});
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 thickness) {
    // Moves the origin to the middle of the beam with its length along z; Pop keeps the transform
    // from reaching later shapes.
    Push(Transform{(from + to) / 2.0f, LookRotation(to - from)}.Matrix());
    return Box(kZero, Vec3(thickness, glm::distance(from, to))).Pop();
}

}  // namespace tw
