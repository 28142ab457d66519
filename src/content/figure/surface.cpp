/*
 * Turns rows of points into smooth, textured triangles. Wrapped makes the rows from level slices,
 * AddStrand from rings along a course, and AddBlob from the slices of an ellipsoid; all end in
 * AddSurface, which works out the normals. The slice helpers cut, widen and hem a shape before it
 * is wrapped, and most of them count on slices sorted from the top down.
 */
#include "content/figure/surface.hpp"

namespace tw::figure {
namespace {

bool Coincide(const Vertex& a, const Vertex& b) {
    return glm::distance(a.position, b.position) < 1e-5f;
}

/// Gives the vertices of a row that lie in one place the same normal.
void Weld(std::span<Vertex> row) {
    // Only a row that closes on itself is welded; an open edge keeps its own normals. If the
    // middle lies there too, the whole row is taken for a single point and shares one sum.
    if (!Coincide(row.front(), row.back())) return;
    if (Coincide(row.front(), row[row.size() / 2])) {
        Vec3 sum = kZero;
        for (const Vertex& vertex : row) sum += vertex.normal;
        for (Vertex& vertex : row) vertex.normal = sum;
    } else {
        row.front().normal = row.back().normal = row.front().normal + row.back().normal;
    }
}

}  // namespace

void AddSurface(MeshBuilder& mesh, const Surface& rows) {
    std::vector<Vertex> vertices;
    for (const auto& row : rows) {
        for (const auto& [position, uv, shade] : row) {
            vertices.push_back({position, kZero, uv, ToPixel(kWhite.Shaded(shade))});
        }
    }

    // There must be at least one row, and all rows must be equally long, since the neighbours are
    // found by index.
    const auto width = static_cast<std::uint32_t>(rows.front().size());
    std::vector<std::uint32_t> indices;
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 origin = vertices[a].position;
        const Vec3 area = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
        // Where a row shrinks to a point, one triangle of each quad has no area and is left out.
        if (glm::length(area) > 1e-8f) indices.insert(indices.end(), {a, b, c});
    };
    for (std::uint32_t corner = 0; corner + width < vertices.size(); ++corner) {
        if (corner % width == width - 1) continue;
        const std::uint32_t right = corner + 1, below = corner + width, across = below + 1;
        // The cross product of the diagonals is twice the quad's area along its normal, so large
        // quads count for more, and one with two corners in one place still counts rightly.
        const Vec3 area = glm::cross(vertices[across].position - vertices[corner].position,
                                     vertices[below].position - vertices[right].position);
        for (const std::uint32_t i : {corner, right, below, across}) vertices[i].normal += area;
        addTriangle(corner, right, across);
        addTriangle(corner, across, below);
    }

    // Welding adds up raw normals, so it must come before they are scaled to length 1. The lower
    // bound in that scaling keeps a zero normal from dividing by zero.
    for (size_t first = 0; first < vertices.size(); first += width) Weld({&vertices[first], width});
    for (Vertex& vertex : vertices) vertex.normal /= std::max(glm::length(vertex.normal), 1e-20f);
    mesh.Triangles(vertices, indices);
}

Vec3 Slice::Point(float angle, float squareness) const {
    const float across = -std::sin(Radians(angle)), ahead = std::cos(Radians(angle));
    // Stretches the direction onto a superellipse. At a squareness of 2 the reach is 1 and the cut
    // a plain oval; at 4 and 45 degrees it is 1.19, so the point lies at 0.84 of each half measure
    // instead of 0.71.
    const float reach = std::pow(
        std::pow(std::abs(across), squareness) + std::pow(std::abs(ahead), squareness), -1 / squareness);
    return {x + across * reach * halfWidth, y, z + ahead * reach * halfDepth};
}

// Needs two slices or more, and takes the end pair for a height beyond them. Between 1.2 and 1.0,
// a height of 1.05 gives t = 0.75. The shade is not carried over and returns to 1.
Slice SliceAt(const Slices& slices, float y) {
    size_t below = 1;
    while (below + 1 < slices.size() && slices[below].y > y) ++below;
    const Slice &a = slices[below - 1], &b = slices[below];
    const float t = (a.y - y) / (a.y - b.y);
    return {y, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.halfDepth, b.halfDepth, t), Lerp(a.z, b.z, t),
            Lerp(a.x, b.x, t)};
}

Slices Between(const Slices& slices, float top, float bottom) {
    // Slices this near to a cut are dropped, since the cut adds one of its own and the rows would
    // all but coincide.
    constexpr float kTooClose = 0.004f;
    Slices part{SliceAt(slices, top)};
    for (const Slice& slice : slices) {
        if (IsBetween(slice.y, bottom + kTooClose, top - kTooClose)) part.push_back(slice);
    }
    part.push_back(SliceAt(slices, bottom));
    return part;
}

Slices Grown(Slices slices, float by) {
    for (Slice& slice : slices) slice = slice.Grown(by);
    return slices;
}

Slices Hemmed(Slices slices, float depth) {
    // Adds a rounded lip 3 mm lower and then a darker ring back at the old height. The list no
    // longer runs strictly downward after that, so hem a shape only once it has been cut.
    const Slice end = slices.back();
    slices.push_back(end.At(end.y - 0.003f).Grown(-0.003f).Shaded(0.85f));
    slices.push_back(end.Grown(-depth).Shaded(0.5f));
    return slices;
}

Surface Wrapped(const Slices& slices, const Wrapping& wrapping) {
    Surface rows;
    for (const Slice& slice : slices) {
        const float down = (wrapping.uvTop - slice.y) / (wrapping.uvTop - wrapping.uvBottom);
        auto& row = rows.emplace_back();
        // One point more than there are sides: on a full turn the last lies on the first but has u
        // = 1 instead of 0, so the picture does not run backward across the seam.
        for (int i = 0; i <= wrapping.sides; ++i) {
            const float angle = Lerp(wrapping.fromAngle, wrapping.toAngle, Share(i, wrapping.sides));
            row.push_back({slice.Point(angle, wrapping.squareness),
                           wrapping.uv.At({0.5f + angle / 360, down}), slice.shade});
        }
    }
    return rows;
}

void AddStrand(MeshBuilder& mesh, const std::vector<Knot>& knots, int sides, UvArea uv) {
    Surface rows;
    Quat frame{1, 0, 0, 0};
    const size_t last = knots.size() - 1;
    for (size_t k = 0; k <= last; ++k) {
        const Vec3 along = knots[std::min(k + 1, last)].position - knots[k == 0 ? 0 : k - 1].position;
        // Turns the previous ring's frame just as far as the course bends, instead of building
        // each afresh, which keeps the strand from twisting. It takes at least two knots, and
        // neighbours that give a direction.
        frame = FromToRotation(frame * -kUp, Direction(along)) * frame;
        const Slice ring{0, knots[k].radius, knots[k].radius};
        auto& row = rows.emplace_back();
        for (int i = 0; i <= sides; ++i) {
            row.push_back({knots[k].position + frame * ring.Point(360 * Share(i, sides)),
                           uv.At({Share(i, sides), Share(k, last)})});
        }
    }
    AddSurface(mesh, rows);
}

void AddBlob(MeshBuilder& mesh, Vec3 centre, Vec3 radii, int sides, UvArea uv) {
    // With 8 sides there are 5 steps of 36 degrees. The first and last slices have no girth and
    // close the poles.
    const int steps = sides / 2 + 1;
    Slices slices;
    for (int i = 0; i <= steps; ++i) {
        const float polar = kPi * Share(i, steps), girth = std::sin(polar);
        slices.push_back(
            {centre.y + radii.y * std::cos(polar), radii.x * girth, radii.z * girth, centre.z, centre.x});
    }
    AddWrapped(mesh, slices,
               {.sides = sides, .uv = uv, .uvTop = centre.y + radii.y, .uvBottom = centre.y - radii.y});
}

}  // namespace tw::figure
