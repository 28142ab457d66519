/*
 * Builds curved and drawn-out shapes by reducing them to grids of points. Extrusions, cones and
 * sweeps go through Loft, which closes the rings, finds which side is out and adds caps; Lathe and
 * Sheet hand their grids straight to Skin. Skin surveys the grid both ways for creases, doubles
 * the vertices along them, and passes the triangles to Triangles. Shapes that need another crease
 * angle set it for their own duration and restore it before they return.
 */
#include <utility>

#include "content/shapes/mesh_builder.hpp"

namespace tw {
namespace {

using Grid = std::vector<Polyline>;

// Skin compares points before they are placed and Sphere after, so the scale of a placing matters
// only to the latter.
constexpr float kSamePlace = 1e-5f;

Vec3 Middle(const Polyline& ring) {
    Vec3 sum = kZero;
    for (const Vec3& point : ring) sum += point;
    return sum / static_cast<float>(ring.size());
}

// The first row sets the number of columns, so the others must be at least as long.
Grid Transposed(const Grid& grid) {
    Grid columns(grid[0].size());
    for (const Polyline& row : grid) {
        for (size_t i = 0; i < columns.size(); ++i) columns[i].push_back(row[i]);
    }
    return columns;
}

/// What the lines of a grid have in common at each of their points.
struct Course {
    std::vector<bool> isSharp;
    /// From the start, along the longest of them.
    std::vector<float> distance;
};

// A point counts as sharp for the whole grid as soon as one line bends there by more than the
// crease angle. At 40 degrees that means a dot product under 0.766; at 180 the limit is -1, so
// nothing is sharp. The ends of an open line are sharp because they have a cell on one side only.
Course Survey(const Grid& lines, bool isClosed, float creaseAngle) {
    const size_t count = lines[0].size();
    Course course{std::vector<bool>(count, false), std::vector<float>(count, 0)};
    const float sharpBelow = std::cos(Radians(creaseAngle));
    for (size_t i = 0; i < count; ++i) {
        const bool isEnd = i == 0 || i + 1 == count;
        course.isSharp[i] = isEnd && !isClosed;
        float step = 0;
        for (const Polyline& line : lines) {
            if (i > 0) step = std::max(step, glm::distance(line[i - 1], line[i]));
            if (course.isSharp[i]) continue;
            // A closed line repeats its first point, so the neighbour across the seam is the
            // second point or the last but one. Segments without a direction are ignored, or
            // doubled points would look like corners.
            const Vec3 in = Direction(line[i] - line[isEnd ? count - 2 : i - 1]);
            const Vec3 out = Direction(line[isEnd ? 1 : i + 1] - line[i]);
            course.isSharp[i] = in != kZero && out != kZero && glm::dot(in, out) < sharpBelow;
        }
        // The longest step among the lines counts, so a cone's texture is measured along its wider
        // end.
        if (i > 0) course.distance[i] = course.distance[i - 1] + step;
    }
    return course;
}

/// One line of vertices: the point of the course that it lies on, and the cells that it touches.
/// A sharp point has two, one for the cell on each side.
struct Station {
    size_t point;
    std::vector<size_t> cells;
    bool opensCell;
};

// A station that opens a cell is directly followed by one that closes it, which Skin relies on to
// find a cell's far side at the next index.
std::vector<Station> Stations(const Course& course) {
    const size_t cells = course.isSharp.size() - 1;
    std::vector<Station> stations;
    for (size_t i = 0; i <= cells; ++i) {
        if (!course.isSharp[i]) {
            // The remainders join the seam: with 4 cells, points 0 and 4 both touch cells 3 and 0.
            // They get equal normals but stay separate vertices, since their texture coordinates
            // differ.
            stations.push_back({i, {(i + cells - 1) % cells, i % cells}, i < cells});
            continue;
        }
        if (i > 0) stations.push_back({i, {i - 1}, false});
        if (i < cells) stations.push_back({i, {i}, true});
    }
    return stations;
}

Vec3 CellArea(const Grid& points, size_t row, size_t column) {
    // The cross product of the diagonals still gives a direction when one edge has shrunk to a
    // point, as next to a pole.
    return glm::cross(points[row + 1][column + 1] - points[row][column],
                      points[row + 1][column] - points[row][column + 1]);
}

Vec3 Unit(Vec3 v) {
    // The floor lets a cell without area yield zero instead of a division by zero.
    return v / std::max(glm::length(v), 1e-20f);
}

Polyline Ring(const Outline& section, Vec3 centre, Quat rotation) {
    Polyline ring;
    for (const Vec2& point : section) ring.push_back(centre + rotation * Vec3(point, 0));
    return ring;
}

template <class Place>
Grid Extruded(const Outline& outline, float from, float to, Place place) {
    Grid rings(2);
    for (const Vec2& point : outline) {
        rings[0].push_back(place(point, from));
        rings[1].push_back(place(point, to));
    }
    return rings;
}

}  // namespace

// Gives one point more than there are segments, of which there must be at least 1.
Outline ArcOutline(Vec2 centre, Vec2 radii, float fromAngle, float toAngle, int segments) {
    Outline arc;
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            Radians(Lerp(fromAngle, toAngle, static_cast<float>(i) / static_cast<float>(segments)));
        arc.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Outline CircleOutline(float radius, int sides) {
    Outline circle = ArcOutline({0, 0}, Vec2(radius), 0, 360, sides);
    // The full turn ends on its first point, which Loft would otherwise repeat a second time.
    circle.pop_back();
    return circle;
}

Outline RoundedRectOutline(Vec2 size, float radius, int cornerSegments) {
    Outline outline;
    float angle = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // The corner's centre lies one radius in from both sides, so the radius should not exceed
        // half the shorter side. With 3 segments per corner the outline has 16 points.
        const Outline arc =
            ArcOutline(corner * (size / 2.0f - radius), Vec2(radius), angle, angle + 90, cornerSegments);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle += 90;
    }
    return outline;
}

void MeshBuilder::Skin(const Grid& points, bool isClosed, bool isFlipped) {
    if (points.size() < 2 || points[0].size() < 2) return;
    const Course across = Survey(points, isClosed, creaseAngle_);
    // Rows are never treated as closed in this direction, so the first and last keep normals of
    // their own even when they coincide.
    const Course along = Survey(Transposed(points), false, creaseAngle_);
    const std::vector<Station> columns = Stations(across), rows = Stations(along);

    std::vector<Vertex> vertices;
    for (const Station& row : rows) {
        for (const Station& column : columns) {
            Vec3 normal = kZero;
            for (const size_t r : row.cells) {
                // Each cell counts equally whatever its size, so a narrow cell pulls a shared
                // normal as strongly as a wide one.
                for (const size_t c : column.cells) normal += Unit(CellArea(points, r, c));
            }
            vertices.push_back({points[row.point][column.point],
                                Unit(isFlipped ? -normal : normal),
                                {across.distance[column.point], along.distance[row.point]}});
        }
    }

    std::vector<std::uint32_t> indices;
    const auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto isApart = [&](std::uint32_t i, std::uint32_t j) {
            return glm::distance(vertices[i].position, vertices[j].position) > kSamePlace;
        };
        // Where a row shrinks to a point, one of a cell's two triangles has no area and is left
        // out.
        if (!isApart(a, b) || !isApart(b, c) || !isApart(c, a)) return;
        indices.insert(indices.end(), {a, isFlipped ? c : b, isFlipped ? b : c});
    };
    const auto width = static_cast<std::uint32_t>(columns.size());
    for (std::uint32_t r = 0; r < rows.size(); ++r) {
        for (std::uint32_t c = 0; c < width; ++c) {
            if (!rows[r].opensCell || !columns[c].opensCell) continue;
            const std::uint32_t corner = r * width + c;
            triangle(corner, corner + 1, corner + width + 1);
            triangle(corner, corner + width + 1, corner + width);
        }
    }
    // This must come before Triangles, which takes texture coordinates as they are.
    FitUvs(vertices);
    Triangles(vertices, indices);
}

MeshBuilder& MeshBuilder::Sheet(const Grid& rows) {
    Skin(rows, false, false);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const Grid& rings, bool hasCaps) {
    if (rings.size() < 2 || rings[0].size() < 3) return *this;
    Grid closed = rings;
    for (Polyline& ring : closed) ring.push_back(ring.front());

    // Sums how far the cells face away from the middle line between their rings. A negative sum
    // means that the rings run the other way round, so the skin is flipped; this is why outlines
    // may run in either direction.
    float outwardness = 0;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Vec3 axis = (Middle(rings[r]) + Middle(rings[r + 1])) / 2.0f;
        for (size_t c = 0; c < rings[r].size(); ++c) {
            outwardness +=
                glm::dot(CellArea(closed, r, c), (closed[r][c] + closed[r + 1][c + 1]) / 2.0f - axis);
        }
    }
    const bool isFlipped = outwardness < 0;
    Skin(closed, true, isFlipped);
    if (!hasCaps) return *this;

    Polyline first = rings.front(), last = rings.back();
    // The two caps must face opposite ways, so one of them is reversed, and which one depends on
    // the direction of the rings.
    std::ranges::reverse(isFlipped ? last : first);
    return Polygon(first).Polygon(last);
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, float fromAngle, float toAngle) {
    // From the top and against the turn, so that a texture is upright and reads from outside.
    const Outline turn =
        ArcOutline({0, 0}, {1, 1}, std::max(fromAngle, toAngle), std::min(fromAngle, toAngle), sides);
    Grid rings;
    for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
        Polyline& ring = rings.emplace_back();
        // Sine goes to x and cosine to z, which puts angle 0 at +z and 90 at +x. There is no
        // outward test as in Loft: the direction of the profile alone decides the front.
        for (const Vec2& way : turn) ring.emplace_back(way.y * point->x, point->y, way.x * point->x);
    }
    Skin(rings, std::abs(toAngle - fromAngle) >= 360, false);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Quat along = LookRotation(to - from);
    // Up to 89 degrees is smooth, so five sides, bending by 72 each, look round while four keep
    // their edges. A crease of 0 stays 0, for facets.
    const float crease = std::exchange(creaseAngle_, creaseAngle_ > 0 ? 89 : 0);
    // The far end comes first, since Skin counts v from the first ring.
    Loft({Ring(CircleOutline(toRadius, sides), to, along),
          Ring(CircleOutline(fromRadius, sides), from, along)});
    return Crease(crease);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    // Each rounded end gets at least 2 segments; 12 sides give 3.
    const int segments = std::max(sides / 4, 2);
    Outline profile = ArcOutline({0, 0}, Vec2(radius), -90, 0, segments);
    const Outline top = ArcOutline({0, glm::distance(from, to)}, Vec2(radius), 0, 90, segments);
    profile.insert(profile.end(), top.begin(), top.end());
    const float crease = std::exchange(creaseAngle_, creaseAngle_ > 0 ? 180 : 0);
    // The profile stands on the origin along +y, and this placing turns it toward the far point.
    Push(Transform{from, FromToRotation(kUp, to - from)}.Matrix());
    return Lathe(profile, sides).Pop().Crease(crease);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
    const size_t first = vertices_.size();
    const float crease = std::exchange(creaseAngle_, creaseAngle_ > 0 ? 180 : 0);
    Push(centre).Lathe(ArcOutline({0, 0}, Vec2(radius), -90, 90, std::max(sides / 2, 2)), sides);
    if (crease > 0) {
        // The faces round a pole would each give it a normal of their own.
        const Vec3 top = TransformPoint(placings_.back(), kUp * radius),
                   bottom = TransformPoint(placings_.back(), -kUp * radius);
        // Only this sphere's vertices are visited. They are already placed, so the poles went
        // through the same placing, which must not be popped before this.
        for (Vertex& vertex : std::span(vertices_).subspan(first)) {
            if (glm::distance(vertex.position, top) < kSamePlace) vertex.normal = Direction(top - bottom);
            if (glm::distance(vertex.position, bottom) < kSamePlace) vertex.normal = Direction(bottom - top);
        }
    }
    return Pop().Crease(crease);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    const float largest = std::max({radii.x, radii.y, radii.z});
    // The largest radius goes to the sphere and the rest becomes a scale of at most 1: radii of 1,
    // 2 and 0.5 give a sphere of 2 scaled by 0.5, 1 and 0.25. At least one radius must be above 0.
    return Push(centre, kZero, radii / largest).Sphere(kZero, largest, sides).Pop();
}

MeshBuilder& MeshBuilder::ExtrudeX(const Outline& side, float fromX, float toX) {
    return Loft(Extruded(side, fromX, toX, [](Vec2 p, float x) { return Vec3(x, p.y, p.x); }));
}

MeshBuilder& MeshBuilder::ExtrudeY(const Outline& plan, float fromY, float toY) {
    // The upper ring goes first, so that v runs downward from the top.
    return Loft(Extruded(plan, toY, fromY, [](Vec2 p, float y) { return Vec3(p.x, y, p.y); }));
}

MeshBuilder& MeshBuilder::ExtrudeZ(const Outline& front, float fromZ, float toZ) {
    return Loft(Extruded(front, fromZ, toZ, [](Vec2 p, float z) { return Vec3(p, z); }));
}

MeshBuilder& MeshBuilder::Tube(const Polyline& path, float radius, int sides) {
    // Eight sides bend by 45 degrees each, which the initial crease of 40 would show as edges.
    const float crease = std::exchange(creaseAngle_, creaseAngle_ > 0 ? 89 : 0);
    return Sweep(CircleOutline(radius, sides), path).Crease(crease);
}

MeshBuilder& MeshBuilder::Sweep(const Outline& section, const Polyline& path) {
    if (path.size() < 2) return *this;
    const size_t last = path.size() - 1;
    // A loop needs at least four points, the last repeating the first to within 0.001.
    const bool isLoop = last > 2 && glm::distance(path[0], path[last]) < 100 * kSamePlace;
    Grid rings;
    Quat frame;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 in = i > 0 || isLoop ? Direction(path[i] - path[i > 0 ? i - 1 : last - 1]) : kZero;
        const Vec3 out = i < last || isLoop ? Direction(path[i < last ? i + 1 : 1] - path[i]) : kZero;
        const Vec3 heading = Direction(in + out);
        // Each later frame is the previous one turned just enough to meet the new heading, which
        // keeps the section from twisting.
        frame = i == 0 ? LookRotation(heading) : FromToRotation(frame * kForward, heading) * frame;
        Polyline& ring = rings.emplace_back(Ring(section, path[i], frame));
        if (in == kZero || out == kZero) continue;
        // A mitre, so that the section keeps its width round a corner.
        const Vec3 bend = Direction(out - in);
        // At a right-angled corner the dot product is 0.707, so the ring is stretched 1.41 times
        // along the bend. The floor of 0.5 caps this at twice the width, reached at a turn of 120
        // degrees; sharper corners become narrower instead of growing long spikes.
        const float widening = 1 / std::max(glm::dot(heading, in), 0.5f) - 1;
        for (Vec3& point : ring) point += bend * (glm::dot(point - path[i], bend) * widening);
    }
    return Loft(rings, !isLoop);
}

}  // namespace tw
