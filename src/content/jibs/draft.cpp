/*
 * Builds one object from three kinds of content: drawn geometry sorted by finish, simpler solid
 * geometry, and lines that can be ground. The helpers that take a builder add a shape to it and to
 * the solid side in one call, so that what is seen and what is hit agree. Lines of all kinds pass
 * through Grind, which names them and sets their reach. Finished merges the builders and moves the
 * design out, so it comes last and once.
 */
#include "content/jibs/draft.hpp"

#include <fmt/core.h>

#include "engine/physics/collision_mesh.hpp"

namespace tw::jibs {
namespace {

/// Metres inside an edge at which it is ridden, so that the skater still has something to stand on.
constexpr float kEdgeInset = 0.06f;
constexpr Vec2 kCopingReach{0.22f, 0.1f};

Vec2 ReachOf(GrindKind kind) {
    // A pipe refuses a falling skater, so it must not notice one until the fall has been stopped.
    if (kind == GrindKind::Pipe) return {0.62f, 0.003f};
    return {kind == GrindKind::Edge ? 0.36f : 0.6f, 0.2f};
}

/// A skater's sphere touches the next stretch of a curve before it gets there, and would turn early
/// and cut the corner. So stretches stop short by that lead, less the half step that a turn takes.
float TrimOf(Vec2 reach) {
    constexpr float kSkaterRadius = 0.4f, kHalfStep = 0.07f;
    const float above = reach.y / 2;
    // Half the chord that the sphere cuts at that height above its lowest point. An edge, 0.2
    // high, gives sqrt(0.1 * 0.7) - 0.07, about 0.19 m; a pipe's 0.003 gives about -0.035, so its
    // stretches overlap at a turn.
    return std::sqrt(above * (2 * kSkaterRadius - above)) - kHalfStep;
}

std::shared_ptr<const CollisionMesh> ToCollision(const MeshBuilder& builder) {
    const MeshPtr mesh = builder.Build();
    return mesh->indices.empty() ? nullptr
                                 : std::make_shared<CollisionMesh>(mesh->Positions(), mesh->indices);
}

std::string Numbered(const std::string& name, int number) {
    // An empty name stays empty, so that Grind still numbers the line itself.
    return name.empty() ? name : name + std::to_string(number);
}

}  // namespace

void Draft::Block(MeshBuilder& drawn, Vec3 centre, Vec3 size, float bevel) {
    bevel > 0 ? drawn.BevelledBox(centre, size, bevel) : drawn.Box(centre, size);
    SolidBox(centre, size);
}

void Draft::Post(MeshBuilder& drawn, Vec3 from, Vec3 to, float radius) {
    drawn.Cylinder(from, to, radius, radius < 0.1f ? 8 : 14);
    solid_.Cylinder(from, to, radius, radius < 0.1f ? 4 : 8);
}

void Draft::Prism(MeshBuilder& drawn, const Outline& front, float fromZ, float toZ) {
    drawn.ExtrudeZ(front, fromZ, toZ);
    solid_.ExtrudeZ(front, fromZ, toZ);
}

void Draft::Turned(MeshBuilder& drawn, const Outline& profile, int sides) {
    drawn.Lathe(profile, sides);
    solid_.Lathe(profile, sides);
}

void Draft::Face(MeshBuilder& drawn, Polyline corners, Vec3 outward) {
    const auto isSame = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    // A quad with two equal neighbouring corners becomes a triangle here; what keeps fewer than
    // three corners is dropped.
    corners.erase(std::unique(corners.begin(), corners.end(), isSame), corners.end());
    if (corners.size() > 1 && isSame(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) return;

    // The cross products add up to twice the area along the normal, whose sign against outward
    // tells which way the corners run.
    Vec3 area = kZero;
    for (size_t i = 0; i < corners.size(); ++i)
        area += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
    if (glm::dot(area, outward) < 0) std::ranges::reverse(corners);
    drawn.Polygon(corners);
    solid_.Polygon(corners);
}

void Draft::Surface(MeshBuilder& drawn, std::vector<Polyline> rows, Vec3 outward) {
    // The diagonals of the first cell give its normal, so there must be at least two rows of two
    // points, and that cell needs an area. Reversing the rows turns the whole sheet.
    if (glm::dot(glm::cross(rows[1][1] - rows[0][0], rows[1][0] - rows[0][1]), outward) < 0) {
        for (Polyline& row : rows) std::ranges::reverse(row);
    }
    drawn.Sheet(rows);
    solid_.Sheet(rows);
}

void Draft::Grind(GrindKind kind, Vec3 from, Vec3 to, std::string name) {
    if (name.empty()) {
        name = unnamedGrinds_ == 0 ? "col" : fmt::format("col ({})", unnamedGrinds_);
        ++unnamedGrinds_;
    }
    design.grinds.push_back({std::move(name), kind, from, to, ReachOf(kind)});
}

void Draft::GrindAlong(GrindKind kind, const Polyline& path) {
    AddChain(kind, path, ReachOf(kind));
}

void Draft::Coping(const Polyline& path) {
    AddChain(GrindKind::Edge, path, kCopingReach);
}

void Draft::AddChain(GrindKind kind, const Polyline& path, Vec2 reach) {
    const auto turnsAt = [&path](size_t i) {
        return i > 0 && i + 1 < path.size() &&
               AngleBetween(Flat(path[i] - path[i - 1]), Flat(path[i + 1] - path[i])) > 1;
    };
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 stretch = path[i] - path[i - 1];
        // Taking at most a third from either end leaves something of a short stretch: an edge of
        // 0.3 m between two turns loses 0.1 m at each, not 0.19.
        const Vec3 trim = Direction(stretch) * std::min(TrimOf(reach), glm::length(stretch) / 3);
        Grind(kind, path[i - 1] + (turnsAt(i - 1) ? trim : kZero), path[i] - (turnsAt(i) ? trim : kZero));
        // Grind has just set the kind's usual reach, which is too wide for a coping.
        design.grinds.back().reach = reach;
    }
}

void Draft::GrindSides(Vec3 centre, Vec3 size, const std::string& name) {
    for (const int side : {1, 2}) {
        const Vec3 middle = centre + Vec3((size.x / 2 - kEdgeInset) * (side == 1 ? -1 : 1), size.y / 2, 0);
        const Vec3 half = kForward * (size.z / 2);
        Grind(GrindKind::Edge, middle - half, middle + half, Numbered(name, side));
    }
}

void Draft::GrindEnds(Vec3 centre, Vec3 size, const std::string& name) {
    for (const int side : {1, 2}) {
        const Vec3 middle = centre + Vec3(0, size.y / 2, (size.z / 2 - kEdgeInset) * (side == 1 ? -1 : 1));
        const Vec3 half = kRight * (size.x / 2);
        Grind(GrindKind::Edge, middle - half, middle + half, Numbered(name, side));
    }
}

void Draft::Rideable(GrindKind kind, const Polyline& top, float width) {
    constexpr float kDepth = 0.14f;
    std::vector<Polyline> rings;
    for (size_t i = 0; i < top.size(); ++i) {
        // An inner point takes its heading from both neighbours, an end from its single one. The
        // side vector is level, which makes the top flat, but it vanishes where the path is
        // vertical.
        const Vec3 heading = top[std::min(i + 1, top.size() - 1)] - top[i > 0 ? i - 1 : 0];
        const Vec3 side = Direction(glm::cross(kUp, heading)) * (width / 2), down = -kUp * kDepth;
        rings.push_back({top[i] - side, top[i] + side, top[i] + side + down, top[i] - side + down});
    }
    solid_.Loft(rings);
    GrindAlong(kind, top);
    design.isSlender = true;
}

JibDesign Draft::Finished(std::string title) {
    MeshBuilder whole;
    for (const auto& [finish, builder] : drawn_) {
        // The part's number is read before its finish is added, which keeps finishes[i] the finish
        // of sub-mesh i. The map runs in the order of Finish, so Bank and Edge come first where
        // they are used.
        whole.Part(static_cast<int>(design.finishes.size())).Append(*builder.Build());
        design.finishes.push_back(finish);
    }
    design.title = std::move(title);
    design.mesh = whole.Build();
    design.bounds = design.mesh->bounds;
    design.solidMesh = ToCollision(solid_);
    design.runPlate = ToCollision(runPlate_);
    return std::move(design);
}

Polyline Moved(Polyline path, Vec3 offset) {
    for (Vec3& point : path) point += offset;
    return path;
}

std::vector<float> Spread(float from, float to, int count) {
    // Both ends are included, so count must be at least 2: 4 places from -2.8 to 2.8 are -2.8,
    // -0.93, 0.93 and 2.8.
    return Sampled(count - 1, [=](float t) { return Lerp(from, to, t); });
}

Vec3 OnCircle(float radius, float angle, float height) {
    return {radius * std::sin(Radians(angle)), height, radius * std::cos(Radians(angle))};
}

}  // namespace tw::jibs
