/*
 * Draws a skull with crossed bones and a lightning bolt round the origin, in the caller's frame
 * and colours, so callers place and scale them first.
 */
#include "content/figure/prints/prints.hpp"
#include "engine/image/painter.hpp"

namespace tw::figure {

void PaintSkull(Painter& painter, Color bone, Color hollow) {
    // The bones go first, so that the skull hides where they cross, at (0, 12). Their knobs reach
    // x = -57 and 57.
    for (const float side : {-1.0f, 1.0f}) {
        painter.Line({{-46 * side, -26}, {46 * side, 50}}).Stroke(bone, 9);
        painter.Circle({50 * side, -25}, 7).Circle({44 * side, -32}, 7);
        painter.Circle({50 * side, 48}, 7).Circle({44 * side, 55}, 7).Fill(bone);
    }
    painter.Ellipse({0, -6}, {36, 34}).Rect({-20, 10}, {40, 34}, 8).Fill(bone, hollow, 3);
    painter.Ellipse({-15, -2}, {10, 12})
        .Ellipse({15, -2}, {10, 12})
        .Polygon({{0, 11}, {5, 21}, {-5, 21}})
        .Fill(hollow);
    for (const float x : {-9.0f, 0.0f, 9.0f}) painter.Line({{x, 31}, {x, 43}}).Stroke(hollow, 2.5f);
}

void PaintBolt(Painter& painter, Color color, Color rim) {
    painter.Polygon({{16, -52}, {-30, 8}, {-4, 8}, {-16, 52}, {30, -12}, {4, -12}}).Fill(color, rim, 4);
}

}  // namespace tw::figure
