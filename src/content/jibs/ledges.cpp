/*
 * Makes the objects with straight edges to grind: pads, ledges, boxes, benches, tables and a
 * container. The blocks share AddEdgedBlock, which draws the body and its irons and adds a single
 * solid box; the grind lines are added apart, since some blocks have them on two sides and others
 * on four. Furniture is drawn board by board, yet its solid shape is a few boxes. Ledges come in
 * five lengths whose ids Layout::Line computes.
 */
#include "content/jibs/families.hpp"
#include "engine/platform/random.hpp"

namespace tw::jibs {
namespace {

/// A block that stands on the ground, with angle irons along its top: on the long sides or all round.
void AddEdgedBlock(Draft& draft, Vec3 size, bool hasEnds) {
    constexpr float kIron = 0.16f;
    // The irons and the slab between them fill the top 0.16 m: a block 0.45 high has its body up
    // to 0.29 and the irons centred at 0.37.
    const float y = size.y - kIron / 2;
    draft.Bank(0.86f).Box(kUp * ((size.y - kIron) / 2), size - Vec3(0.05f, kIron, hasEnds ? 0.05f : 0));
    draft.Bank().Box(kUp * y, {size.x - 2 * kIron, kIron, size.z - (hasEnds ? 2 * kIron : 0)});
    for (const float side : {-0.5f, 0.5f}) {
        draft.Edge().Box({side * (size.x - kIron), y, 0}, {kIron, kIron, size.z});
        // Shortened by an iron at either end, so that it fits between the long ones without
        // overlapping them.
        if (hasEnds) draft.Edge().Box({0, y, side * (size.z - kIron)}, {size.x - 2 * kIron, kIron, kIron});
    }
    draft.SolidBox(kUp * (size.y / 2), size);
}

void AddPad(Draft& draft, float length) {
    const Vec3 size(2.4f, 0.45f, length);
    AddEdgedBlock(draft, size, false);
    draft.GrindSides(kUp * (size.y / 2), size, "colYoko");
}

/// Tall, since the first park sinks it into banks and it must stand clear of the highest.
void AddLedge(Draft& draft, float length) {
    const Vec3 size(1, 2.4f, length);
    AddEdgedBlock(draft, size, false);
    draft.GrindSides(kUp * (size.y / 2), size);
}

void GrindAllRound(Draft& draft, Vec3 size) {
    draft.GrindEnds(kUp * (size.y / 2), size, "colTate");
    draft.GrindSides(kUp * (size.y / 2), size, "colYoko");
}

void AddGrindBox(Draft& draft) {
    const Vec3 size(2.6f, 0.7f, 8);
    AddEdgedBlock(draft, size, true);
    for (const float z : Spread(-3.2f, 3.2f, 5))
        draft.Painted(kDarkSteel).Box({0, 0.27f, z}, {2.59f, 0.54f, 0.12f});
    GrindAllRound(draft, size);
}

void AddPlanter(Draft& draft) {
    const Vec3 size(3, 0.7f, 8);
    AddEdgedBlock(draft, size, true);
    draft.Painted(0x5fae4c).BevelledBox(kUp * size.y, {1.9f, 0.12f, 6.9f}, 0.05f);
    // The fixed seed repeats the same sequence of draws. Each draw moves the sequence on, so
    // adding one changes what comes after it.
    Random random(42);
    for (const float z : Spread(-2.7f, 2.7f, 5)) {
        const float radius = random.Range(0.45f, 0.62f);
        const Vec3 bush(random.Range(-0.15f, 0.15f), size.y + radius * 0.6f, z);
        draft.Painted(z == 0 ? 0x2f8a4a : kGreen).Crease(0).Sphere(bush, radius, 8);
        for (const std::uint32_t color : {0xff7aa8u, kYellow, kSnow}) {
            // The height is above zero, so the blossoms sit on the upper half, sunk partly into
            // the bush.
            const Vec3 way = Direction(OnCircle(1, random.Range(0.0f, 360.0f), random.Range(0.3f, 1.5f)));
            draft.Painted(color).Sphere(bush + way * radius * 0.95f, 0.09f, 5);
        }
    }
    GrindAllRound(draft, size);
}

/// Boards that run along z, side by side.
void AddBoards(MeshBuilder& drawn, Vec3 centre, Vec3 size, int count) {
    // Reach is the middle of the outermost board: 4 boards over 0.9 m have a pitch of 0.225 and
    // lie from -0.3375 to 0.3375, each 0.2 wide. Spread needs a count of at least 2.
    const float pitch = size.x / static_cast<float>(count), reach = (size.x - pitch) / 2;
    for (const float x : Spread(-reach, reach, count))
        drawn.Box(centre + kRight * x, {pitch - 0.025f, size.y, size.z});
}

void AddBench(Draft& draft) {
    const Vec3 seat(-0.05f, 0.51f, 0), seatSize(0.9f, 0.08f, 4);
    AddBoards(draft.Painted(kWood), seat, seatSize, 4);
    for (const float y : {0.78f, 1.01f}) draft.Painted(kWood).Box({0.46f, y, 0}, {0.1f, 0.18f, 4});
    for (const float z : {-1.7f, 0.0f, 1.7f}) {
        draft.Rail().Box({0, 0.43f, z}, {1, 0.08f, 0.1f});
        draft.Rail().Box({-0.38f, 0.2f, z}, {0.1f, 0.4f, 0.1f}).Box({0.55f, 0.53f, z}, {0.08f, 1.06f, 0.1f});
    }
    // Reaches down to the ground, so nothing can pass under the seat; the next box is the
    // backrest.
    draft.SolidBox({0, 0.275f, 0}, {1, 0.55f, 4});
    draft.SolidBox({0.48f, 0.55f, 0}, {0.16f, 1.1f, 4});
    draft.Grind(GrindKind::Edge, {-0.44f, 0.55f, -2}, {-0.44f, 0.55f, 2});
    draft.Grind(GrindKind::Edge, {-0.02f, 0.55f, -2}, {-0.02f, 0.55f, 2});
    // Changes the line just added, so it must come before the next Grind.
    draft.design.grinds.back().reach.x = 0.02f;  // Beside the backrest, for one who misses the front.
    draft.Grind(GrindKind::Edge, {0.48f, 1.1f, -2}, {0.48f, 1.1f, 2});
}

/// Its length runs along x, so that tables can be set in a row.
void AddPicnicTable(Draft& draft) {
    const auto addTop = [&draft](float z, float height, float width, int boards) {
        const Vec3 centre(0, height - 0.04f, z), size(4, 0.08f, width);
        // The quarter turn lays the boards along x, so width comes first in the size. The turn
        // stays on the shared painted builder until the Pop below.
        AddBoards(draft.Painted(kWood).Push(centre, kUp * 90.0f), kZero, {width, size.y, size.x}, boards);
        draft.Painted(kWood).Pop();
        draft.SolidBox({0, height / 2, z}, {size.x, height, width});
        // The lines at the z ends are the long ones here, as the top is 4 m along x.
        draft.GrindEnds(centre, size);
    };
    addTop(0, 0.95f, 1.2f, 5);
    for (const float side : {-1.0f, 1.0f}) {
        addTop(side * 1.3f, 0.5f, 0.66f, 3);
        for (const float x : {-1.4f, 1.4f}) {
            draft.Rail().Beam({x, -0.03f, side * 1.05f}, {x, 0.85f, side * 0.35f}, {0.1f, 0.14f});
        }
        draft.Rail()
            .Box({side * 1.5f, 0.36f, 0}, {0.1f, 0.12f, 3.1f})
            .Box({side * 1.5f, 0.82f, 0}, {0.1f, 0.1f, 1.1f});
    }
}

/// All in one material, as the palette's container tab needs.
void AddContainer(Draft& draft) {
    const Vec3 size(3, 2.6f, 8), centre = kUp * (size.y / 2);
    // The return type must be spelled out: without it the lambda would return a copy of the
    // builder, and the boxes would be lost.
    const auto in = [&draft](float shade) -> MeshBuilder& { return draft.In(Finish::Container, shade); };
    in(0.8f).Box(centre, size - Vec3(0.2f, 0.06f, 0.2f));
    // The ribs reach further out than the darker core, which shows between them as grooves.
    for (const float z : Spread(-3.55f, 3.55f, 18))
        in(1).Box(centre + kForward * z, size * Vec3(0.98f, 0.995f, 0.025f));
    for (const float a : {-1.0f, 1.0f}) {
        // The two signs change their meaning from box to box: b is up or down for the beams, but
        // front or back for the posts, doors and bars. So the four rounds cover all edges and both
        // ends.
        for (const float b : {-1.0f, 1.0f}) {
            const float y = centre.y + b * 1.21f;
            in(0.62f)
                .Box({a * 1.41f, y, 0}, {0.18f, 0.18f, 7.6f})
                .Box({0, y, a * 3.91f}, {2.6f, 0.18f, 0.18f});
            in(0.5f).Box({a * 1.4f, centre.y, b * 3.9f}, {0.2f, size.y, 0.2f});
            in(1).Box({a * 0.66f, centre.y, b * 3.91f}, {1.22f, 2.15f, 0.06f});
            for (const float x : {0.3f, 0.95f})
                in(0.4f).Cylinder({a * x, 0.1f, b * 3.97f}, {a * x, 2.5f, b * 3.97f}, 0.03f, 6);
        }
    }
    draft.SolidBox(centre, size);
    draft.GrindSides(centre, size);
    draft.GrindEnds(centre, size);
    // The lower edges are on top when it has been turned over; until then they are out of reach.
    const Vec3 underside = size * Vec3(0.9f, -1, 0.96f);
    draft.GrindSides(centre, underside);
    draft.GrindEnds(centre, underside);
}

}  // namespace

Models Ledges() {
    Models models{
        {3, "Short pad", [](Draft& d) { AddPad(d, 4); }},
        {4, "Pad", [](Draft& d) { AddPad(d, 8); }},
        {41, "Bench", AddBench},
        {42, "Planter", AddPlanter},
        {43, "Grind box", AddGrindBox},
        {44, "Container", AddContainer},
        {70, "Picnic table", AddPicnicTable},
    };
    // The ids 20 to 24 must rise with the length, 4 to 20 m in steps of 4, because Layout::Line
    // counts on it.
    for (int i = 0; i < 5; ++i) {
        models.push_back({20 + i, "Ledge", [i](Draft& d) { AddLedge(d, 4.0f * static_cast<float>(i + 1)); }});
    }
    return models;
}

}  // namespace tw::jibs
