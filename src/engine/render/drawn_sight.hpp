#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.hpp"

namespace tw {

struct DrawList;

/// The opaque triangles of a frame round one place, as the eye meets them: from either side, and
/// whether or not anything stops a skater there. Meshes bent by bones are left out.
class DrawnSight {
public:
    /// Of the pieces in the list, what lies within `reach` of `centre`, along the ground.
    DrawnSight(const DrawList& list, Vec3 centre, float reach);

    /// Whether a drawn triangle lies across the straight line between the two points.
    bool IsCut(Vec3 from, Vec3 to) const;

    size_t TriangleCount() const { return triangles_.size(); }

private:
    struct Triangle {
        Vec3 corner, side1, side2;
        Vec3 low, high;
    };

    /// The cells, along the ground, that the box from `low` to `high` covers.
    void CellsOf(Vec3 low, Vec3 high, int& x0, int& z0, int& x1, int& z1) const;

    Vec2 origin_;
    int cells_;
    std::vector<Triangle> triangles_;
    /// For each cell, the triangles that reach into it.
    std::vector<std::vector<std::uint32_t>> grid_;
    /// The line that last tried each triangle, so that one in several cells is tried once.
    mutable std::vector<std::uint32_t> tried_;
    mutable std::uint32_t lines_ = 0;
};

}  // namespace tw
