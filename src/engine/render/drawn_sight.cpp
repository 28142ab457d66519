/*
 * Answers whether a straight line between two points is cut by a triangle that a frame draws. The
 * constructor moves the opaque triangles round a place into world space and files them under the
 * ground cells that their boxes cover. IsCut then tries only what is filed in the cells under the
 * line's own box; both go through CellsOf, so that they agree on the cells. IsCut writes to tried_
 * and lines_ although it is const, so calls on one object must not overlap.
 */
#include "engine/render/drawn_sight.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.hpp"

namespace tw {
namespace {

constexpr float kCell = 2;  ///< Metres along the ground between the lines of the grid.

// Bones bend a piece away from its stored vertices, and a cutout has holes that a test of whole
// triangles cannot see.
bool IsSeenThrough(const Piece& piece) {
    return piece.firstBone >= 0 || piece.material->blend != Blend::Opaque || piece.material->isOnTop;
}

}  // namespace

DrawnSight::DrawnSight(const DrawList& list, Vec3 centre, float reach)
    : origin_(centre.x - reach, centre.z - reach),
      cells_(std::max(1, static_cast<int>(std::ceil(2 * reach / kCell)))),
      grid_(static_cast<size_t>(cells_) * static_cast<size_t>(cells_)) {
    // The y of these two holds the world's z.
    const Vec2 low = origin_, high = origin_ + Vec2(2 * reach);
    const auto isOutside = [&](Vec3 from, Vec3 to) {
        return to.x < low.x || to.z < low.y || from.x > high.x || from.z > high.y;
    };
    for (const Piece& piece : list.pieces) {
        if (IsSeenThrough(piece) || isOutside(piece.bounds.low, piece.bounds.high)) continue;
        const Mesh& mesh = **piece.mesh;
        const SubMesh& run = mesh.subMeshes[static_cast<size_t>(piece.subMesh)];
        for (std::uint32_t i = run.first; i + 2 < run.first + run.count; i += 3) {
            Vec3 corners[3];
            for (int k = 0; k < 3; ++k)
                corners[k] = TransformPoint(piece.matrix, mesh.vertices[mesh.indices[i + k]].position);
            const Vec3 from = glm::min(corners[0], glm::min(corners[1], corners[2]));
            const Vec3 to = glm::max(corners[0], glm::max(corners[1], corners[2]));
            if (isOutside(from, to)) continue;

            const auto index = static_cast<std::uint32_t>(triangles_.size());
            triangles_.push_back({corners[0], corners[1] - corners[0], corners[2] - corners[0], from, to});
            int x0, z0, x1, z1;
            CellsOf(from, to, x0, z0, x1, z1);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) grid_[static_cast<size_t>(z * cells_ + x)].push_back(index);
        }
    }
    // Lines are numbered from 1, so 0 marks a triangle that no line has tried.
    tried_.assign(triangles_.size(), 0);
}

void DrawnSight::CellsOf(Vec3 low, Vec3 high, int& x0, int& z0, int& x1, int& z1) const {
    const auto cell = [this](float at, float origin) {
        // What reaches past the square is filed in its border cells. A reach of 5 makes 5 cells a
        // side, and 7.3 m from the origin falls in cell 3.
        return std::clamp(static_cast<int>(std::floor((at - origin) / kCell)), 0, cells_ - 1);
    };
    x0 = cell(low.x, origin_.x), x1 = cell(high.x, origin_.x);
    z0 = cell(low.z, origin_.y), z1 = cell(high.z, origin_.y);
}

bool DrawnSight::IsCut(Vec3 from, Vec3 to) const {
    // Ends on a surface do not count: the skater's feet stand on one.
    constexpr float kEnds = 1e-3f;
    const Vec3 way = to - from;
    const Vec3 low = glm::min(from, to), high = glm::max(from, to);
    ++lines_;
    int x0, z0, x1, z1;
    CellsOf(low, high, x0, z0, x1, z1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            for (const std::uint32_t index : grid_[static_cast<size_t>(z * cells_ + x)]) {
                if (tried_[index] == lines_) continue;
                tried_[index] = lines_;
                const Triangle& t = triangles_[index];
                if (glm::any(glm::lessThan(high, t.low)) || glm::any(glm::greaterThan(low, t.high))) continue;
                // Where the line crosses the triangle's plane, in the triangle's own coordinates.
                const Vec3 across = glm::cross(way, t.side2);
                const float det = glm::dot(t.side1, across);
                // Almost zero when the line runs along the plane or the triangle has no area.
                // Either sign passes, so a triangle cuts from both sides.
                if (std::abs(det) < 1e-12f) continue;
                const Vec3 offset = from - t.corner;
                const float u = glm::dot(offset, across) / det;
                if (u < 0 || u > 1) continue;
                const Vec3 up = glm::cross(offset, t.side1);
                const float v = glm::dot(way, up) / det;
                if (v < 0 || u + v > 1) continue;
                const float share = glm::dot(t.side2, up) / det;
                // A share of the line's length, not metres: on a line of 10 m, hits within 1 cm of
                // either end are ignored.
                if (share > kEnds && share < 1 - kEnds) return true;
            }
        }
    }
    return false;
}

}  // namespace tw
