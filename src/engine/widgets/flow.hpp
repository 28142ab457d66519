#pragma once

#include <span>
#include <vector>

#include "engine/widgets/place.hpp"

namespace tw {

/// Lines the shown children of a widget up, in place of their own positions.
struct Flow {
    enum class Kind { None, Row, Column, Grid };

    Kind kind = Kind::None;
    float gap = 0;
    Vec2 padding;
    /// Where the line lies when there is room to spare: 0 at the start, 1 at the end.
    float align = 0;

    /// Across the line, each child keeps its own anchors.
    static Flow Row(float gap, float align = 0, Vec2 padding = {}) {
        return {Kind::Row, gap, padding, align};
    }
    static Flow Column(float gap, float align = 0, Vec2 padding = {}) {
        return {Kind::Column, gap, padding, align};
    }
    /// Rows of cells the size of the first child, as many in each as fit.
    static Flow Grid(float gap, float align = 0.5f, Vec2 padding = {}) {
        return {Kind::Grid, gap, padding, align};
    }

    Box Inside(const Box& box) const { return {box.min + padding, box.max - padding}; }

    /// Moves the boxes into line within `inside`.
    void Arrange(const Box& inside, std::span<Box> boxes) const;
};

}  // namespace tw
