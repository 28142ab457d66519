/*
 * Builds a car and a bus from simple shapes, and adds solid volumes and grind lines next to the
 * painted parts. Both use the same helpers for wheels and for the bumpers and lamps. Outlines
 * extruded along x hold (z, y) pairs. Trim is often one box slightly wider or longer than the
 * body, so that it shows on both sides at once.
 */
#include "content/jibs/vehicles.hpp"

namespace tw::jibs {
namespace {

// The wheel centres sit at y = radius, so the tyres just touch the ground at y = 0.
void AddAxle(Draft& draft, float z, float halfWidth, float radius) {
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float x) { return Vec3(side * x, radius, z); };
        draft.Painted(kRubber).Cylinder(at(halfWidth - 0.3f), at(halfWidth + 0.03f), radius, 16);
        // Ends 0.02 m further out than the tyre, which would otherwise cover it.
        draft.Painted(kSteel).Cylinder(at(halfWidth), at(halfWidth + 0.05f), radius * 0.55f, 10);
    }
}

/// Bumpers and lamps at both ends.
void AddEnds(Draft& draft, Vec3 halfSize, float lampHeight) {
    for (const float end : {-1.0f, 1.0f}) {
        draft.Painted(kDarkSteel)
            .BevelledBox({0, lampHeight - 0.3f, end * (halfSize.z - 0.1f)},
                         {2 * halfSize.x + 0.04f, 0.2f, 0.2f}, 0.04f);
        for (const float side : {-0.72f, 0.72f}) {
            // The front is at +z, so the pale lamps go there and the red ones at the back.
            draft.Painted(end > 0 ? 0xfff3b8 : kRed)
                .Box({side * halfSize.x, lampHeight, end * (halfSize.z - 0.06f)}, {0.34f, 0.16f, 0.08f});
        }
    }
}

}  // namespace

void AddCar(Draft& draft) {
    const Outline body{{-1.94f, 0.25f}, {1.94f, 0.25f}, {1.94f, 0.78f},
                       {1.75f, 0.88f},  {-1.8f, 0.88f}, {-1.94f, 0.8f}};
    const Outline cabin{{-1.6f, 0.88f}, {0.95f, 0.88f}, {0.3f, 1.38f}, {-1.25f, 1.38f}};
    draft.Painted(kYellow).Crease(10).ExtrudeX(body, -0.9f, 0.9f);
    draft.Painted(kGlass).ExtrudeX(cabin, -0.78f, 0.78f);
    draft.Solid().ExtrudeX(body, -0.9f, 0.9f).ExtrudeX(cabin, -0.8f, 0.8f);
    const Vec3 roof(0, 1.4f, -0.48f), roofSize(1.64f, 0.08f, 1.66f);
    draft.Block(draft.Painted(kYellow), roof, roofSize, 0.03f);
    draft.GrindSides(roof, roofSize);
    for (const float x : {-0.77f, 0.77f}) {
        // Each pair holds the z of a pillar's foot and of its head. The outer two follow the
        // slopes of the cabin glass.
        for (const Vec2& pillar : Outline{{0.93f, 0.28f}, {-0.4f, -0.4f}, {-1.58f, -1.23f}}) {
            draft.Painted(kYellow).Beam({x, 0.86f, pillar.x}, {x, 1.39f, pillar.y}, {0.08f, 0.1f});
        }
    }
    for (const float z : Spread(-0.7f, 0.7f, 6))
        draft.Painted(kRubber).Box({0, 0.72f, z}, {1.81f, 0.1f, 0.14f});
    for (const float z : {-1.25f, 1.25f}) AddAxle(draft, z, 0.9f, 0.34f);
    AddEnds(draft, {0.9f, 0, 2}, 0.66f);
}

void AddBus(Draft& draft) {
    const Vec3 centre(0, 1.65f, 0), size(2.8f, 2.5f, 11.86f);
    draft.Painted(kRed).BevelledBox({0, 1, 0}, {size.x, 1.3f, size.z}, 0.1f);
    draft.Painted(kSnow).BevelledBox({0, 2.2f, 0}, {size.x, 1.4f, size.z}, 0.1f);
    // Covers the seam where the red and white boxes overlap, from y = 1.5 to 1.65.
    draft.Painted(kYellow).Box({0, 1.52f, 0}, {size.x + 0.02f, 0.2f, size.z - 0.1f});
    for (const float z : Spread(-4.9f, 3.5f, 7))
        draft.Painted(kGlass).Box({0, 2.18f, z}, {size.x + 0.02f, 0.8f, 1.2f});
    // Wider than the yellow band, which these panes cross.
    for (const float z : {4.6f, 5.25f}) draft.Painted(kGlass).Box({0, 1.6f, z}, {size.x + 0.04f, 2, 0.56f});
    draft.Painted(kGlass).Box({0, 2.05f, 0}, {2.4f, 0.8f, size.z + 0.02f});
    draft.Painted(kOrange).Box({0, 2.63f, 0}, {1.5f, 0.2f, size.z + 0.02f});
    for (const float z : {-3.2f, 2.6f})
        draft.Painted(kSteel).BevelledBox({0, 2.9f, z}, {1.1f, 0.08f, 1.3f}, 0.03f);
    for (const float z : {-3.7f, 3.2f}) AddAxle(draft, z, size.x / 2, 0.55f);
    AddEnds(draft, {size.x / 2, 0, 6}, 0.85f);
    draft.SolidBox(centre, size);
    draft.GrindSides(centre, size);
}

}  // namespace tw::jibs
