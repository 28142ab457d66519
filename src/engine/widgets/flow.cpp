/*
 * Moves boxes that already have their sizes into a row, column or grid and keeps those sizes; a
 * row or column also leaves their position across the line alone.
 */
#include "engine/widgets/flow.hpp"

namespace tw {
namespace {

void ArrangeLine(const Flow& flow, int axis, const Box& inside, std::span<Box> boxes) {
    // Starting one gap short counts gaps only between boxes: two of 100 with a gap of 10 make 210.
    float length = -flow.gap;
    for (const Box& box : boxes) length += box.Size()[axis] + flow.gap;
    float pen = inside.min[axis] + std::max(0.f, inside.Size()[axis] - length) * flow.align;
    for (Box& box : boxes) {
        const float extent = box.Size()[axis];
        box.min[axis] = pen;
        box.max[axis] = pen + extent;
        pen += extent + flow.gap;
    }
}

void ArrangeGrid(const Flow& flow, const Box& inside, std::span<Box> boxes) {
    const Vec2 pitch = glm::max(boxes.front().Size() + flow.gap, Vec2(1));
    const float room = inside.Size().x + flow.gap;
    // The last column needs no gap after it: a width of 320 holds (320 + 10) / 110 = 3 cells of
    // 100. The small excess keeps an exact fit from being rounded down.
    const auto columns = static_cast<size_t>(std::max(1.f, room / pitch.x + 0.001f));
    const float spare = std::max(0.f, room - static_cast<float>(columns) * pitch.x);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Vec2 corner = inside.min + Vec2(spare * flow.align, 0) + Vec2(i % columns, i / columns) * pitch;
        boxes[i] = {corner, corner + boxes[i].Size()};
    }
}

}  // namespace

void Flow::Arrange(const Box& inside, std::span<Box> boxes) const {
    if (boxes.empty()) return;
    switch (kind) {
        case Kind::None: break;
        case Kind::Row: ArrangeLine(*this, 0, inside, boxes); break;
        case Kind::Column: ArrangeLine(*this, 1, inside, boxes); break;
        case Kind::Grid: ArrangeGrid(*this, inside, boxes); break;
    }
}

}  // namespace tw
