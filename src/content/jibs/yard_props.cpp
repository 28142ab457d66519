/*
 * Builds the yard props, each by a function that fills a Draft, and lists them in a table at the
 * end. Props with an uneven shape get one plain solid box and straight grind lines from MakeLedge
 * or MakeRidge, so their painted detail does not shape the ride. Ramps and round props are made
 * from slopes, surfaces and turned outlines instead. Sizes given to the solid helpers repeat the
 * painted ones by hand, so a change to one needs a change to the other.
 */
#include "content/jibs/families.hpp"
#include "content/jibs/slope.hpp"

// Obstacles that skaters build or drag in themselves, each 4 m long.
namespace tw::jibs {
namespace {

/// Solid as one box, with its long top edges to grind.
void MakeLedge(Draft& draft, Vec3 size) {
    // Lifted by half its height, so that the box stands on the ground.
    draft.SolidBox(kUp * (size.y / 2), size);
    draft.GrindSides(kUp * (size.y / 2), size);
}

/// The same for something narrow, which has one line along its middle.
void MakeRidge(Draft& draft, float width, float height) {
    // The height must match the painted top. For the drums, the plank is centred at 0.99 and 0.06
    // thick, which gives 1.02.
    draft.SolidBox(kUp * (height / 2), {width, height, 4});
    draft.Grind(GrindKind::Rail, {0, height, -2}, {0, height, 2});
    // Set on the design as a whole, not just on this box.
    draft.design.isSlender = true;
}

void AddKicker(Draft& draft) {
    Slope slope = Slope::Transition(0, 4, 1, 1);
    slope.kind = Slope::Kind::Bank;  // No coping.
    AddStraight(draft, slope, 2.4f);
}

void AddDrums(Draft& draft) {
    const std::uint32_t colors[]{kBlue, kRed, kYellow, kBlue, kGreen};
    // Pairs of radius and height, from the foot up to the middle of the lid. The bottom stays
    // open, as it rests on the ground.
    const Outline drum{{0.37f, 0},    {0.37f, 0.28f}, {0.4f, 0.31f},  {0.37f, 0.34f}, {0.37f, 0.62f},
                       {0.4f, 0.65f}, {0.37f, 0.68f}, {0.37f, 0.93f}, {0.39f, 0.96f}, {0, 0.96f}};
    // Subtracting 2 centres the row, with drums at z = -1.6 to 1.6. The step of 0.8 is twice the
    // rib radius of 0.4, so neighbours just touch.
    for (int i = 0; i < 5; ++i) draft.Painted(colors[i]).Push(Vec3(0, 0, i - 2) * 0.8f).Lathe(drum, 14).Pop();
    draft.Painted(kWood).Box({0, 0.99f, 0}, {0.34f, 0.06f, 4});
    MakeRidge(draft, 0.66f, 1.02f);
}

void AddPallets(Draft& draft) {
    for (int i = 0; i < 6; ++i) {
        const std::uint32_t color = i == 2 ? 0x5f93c9 : i % 3 ? 0xe0b677 : kWood;
        const int tier = i / 2;
        // Even pallets go to one stack and odd ones to the other, in three tiers. The lower four
        // are turned by -3, -1, 1 and 3 degrees; the top two lie straight, in line with the
        // ledge's edges.
        MeshBuilder& wood = draft.Painted(color).Push(Vec3(0, tier * 0.2f, i % 2 ? 1 : -1),
                                                      Vec3(0, i < 4 ? i * 2 - 3 : 0, 0));
        for (const float x : {-0.72f, 0.0f, 0.72f}) wood.Box({x, 0.08f, 0}, {0.14f, 0.16f, 1.92f});
        // The slats end at y = 0.2, the height of a tier, so three tiers reach the 0.6 given to
        // MakeLedge.
        for (const float z : Spread(-0.86f, 0.86f, 6)) wood.Box({0, 0.18f, z}, {1.6f, 0.04f, 0.24f});
        wood.Pop();
    }
    MakeLedge(draft, {1.6f, 0.6f, 4});
}

void AddTyres(Draft& draft) {
    Outline section = RoundedRectOutline({0.26f, 0.27f}, 0.09f, 2);
    // Repeats the first point to close the ring, as a tyre's section does not touch the axis.
    section.push_back(section.front());
    // Moves the section out from the axis and up by half its height, so the tyre stands on its
    // foot and reaches a radius of 0.5, like the solid cylinder below.
    for (Vec2& point : section) point += Vec2(0.37f, 0.135f);
    for (int pile = 0; pile < 4; ++pile) {
        // The outer piles, 0 and 3, get two tyres and the inner ones three.
        for (int layer = 0; layer < (pile % 3 == 0 ? 2 : 3); ++layer) {
            const std::uint32_t color = layer != 1 ? kRubber : pile % 2 ? kRed : kSnow;
            const Vec3 foot = Vec3(0, layer * 0.27f, pile - 1.5f);
            draft.Painted(color).Crease(50).Push(foot).Lathe(section, 14).Pop();
            draft.Solid().Cylinder(foot, foot + kUp * 0.27f, 0.5f, 8);
        }
    }
}

void AddCrate(Draft& draft, Vec3 centre, float side) {
    const float edge = side / 2 - 0.06f;
    draft.Painted(0xe0b677).Box(centre, Vec3(side - 0.07f));
    MeshBuilder& wood = draft.Painted(0xb07a42);
    // Each quarter turn adds one corner post and one side's rails and brace, so four turns
    // complete the frame without doubling a post.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        wood.Push(centre, kUp * yaw).Box({edge, 0, edge}, {0.12f, side, 0.12f});
        for (const float y : {-edge, edge}) wood.Box({0, y, edge}, {side - 0.24f, 0.12f, 0.12f});
        // This push is nested in the one for the yaw, hence two pops at the end.
        wood.Push({0, 0, edge}, {0, 0, 45}).Box(kZero, {side * 1.15f, 0.12f, 0.1f}).Pop().Pop();
    }
}

void AddCrates(Draft& draft) {
    constexpr float kSide = 1.3f;
    // Crates 1.3 wide at steps of 1.35 leave gaps of 0.05 and fill exactly 4 m.
    for (const float z : {-1.35f, 0.0f, 1.35f}) AddCrate(draft, {0, kSide / 2, z}, kSide);
    MakeLedge(draft, {kSide, kSide, 4});
}

void AddLog(Draft& draft) {
    draft.Painted(kDarkWood).Crease(0).Cylinder({0, 0.38f, -1.99f}, {0, 0.38f, 1.99f}, 0.42f, 10);
    draft.Painted(kDarkWood).Cone({0, 0.4f, 0.6f}, {-0.75f, 0.62f, 1}, 0.17f, 0.1f, 6);
    for (int ring = 0; ring < 3; ++ring) {
        // Each ring is smaller and reaches 0.004 further than the last, so all of them show on the
        // sawn ends instead of flickering in one plane.
        const float end = 2 + 0.004f * static_cast<float>(ring),
                    radius = 0.36f - 0.11f * static_cast<float>(ring);
        draft.Painted(ring % 2 ? kWood : 0xecc68c).Cylinder({0, 0.38f, -end}, {0, 0.38f, end}, radius, 10);
    }
    draft.Painted(kGreen).Ellipsoid({-0.22f, 0.6f, -0.9f}, {0.17f, 0.16f, 0.5f}, 6);
    // The ten-sided log is 0.78 to 0.80 high, depending on how its flats lie; the solid takes the
    // lower value.
    MakeRidge(draft, 0.7f, 0.78f);
}

void AddPyramid(Draft& draft) {
    constexpr float kTop = 0.55f, kHeight = 0.6f;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = AngleAxis(yaw, kUp);
        const auto row = [&turn](float half, float y) {
            return Polyline{turn * Vec3(-half, y, half), turn * Vec3(half, y, half)};
        };
        // One flank, from the top edge down to the 4 m base. The turned copies meet at the
        // corners, because each row runs the full width at its own height.
        draft.Surface(draft.Bank(), {row(kTop, kHeight), row(2, 0)}, kUp);
    }
    draft.Face(
        draft.Edge(),
        {{-kTop, kHeight, -kTop}, {-kTop, kHeight, kTop}, {kTop, kHeight, kTop}, {kTop, kHeight, -kTop}},
        kUp);
}

void AddVolcano(Draft& draft) {
    // Height grows with the square of t, so the flank leaves the ground level and steepens up to
    // (0.55, 0.95).
    const Outline flank = Sampled(9, [](float t) { return Vec2(2 - 1.45f * t, 0.95f * t * t); });
    draft.Turned(draft.Bank(), flank, 32);
    // Starts at the flank's last point, so no gap opens between the two.
    draft.Turned(draft.Edge(), {flank.back(), {0.5f, 1.02f}, {0, 1.02f}}, 32);
}

void AddSofa(Draft& draft) {
    constexpr std::uint32_t kCloth = 0x9a4fb8, kCushion = 0xb56fd0;
    draft.Painted(kCloth).BevelledBox({0, 0.26f, 0}, {1.3f, 0.32f, 3.9f}, 0.06f);
    draft.Block(draft.Painted(kCloth), {0.5f, 0.66f, 0}, {0.32f, 1.08f, 3.96f}, 0.1f);
    for (const float z : {-1.12f, 0.0f, 1.12f}) {
        draft.Painted(kCushion).BevelledBox({-0.17f, 0.5f, z}, {1, 0.22f, 1.1f}, 0.08f);
        draft.Painted(kCushion).BevelledBox({0.26f, 0.86f, z}, {0.24f, 0.56f, 1.08f}, 0.09f);
    }
    for (const float z : {-1.84f, 1.84f}) {
        draft.Block(draft.Painted(kCloth), {-0.02f, 0.48f, z}, {1.3f, 0.72f, 0.32f}, 0.1f);
        for (const float x : {-0.52f, 0.52f})
            draft.Painted(kDarkWood).Cylinder({x, 0, z}, {x, 0.14f, z}, 0.07f, 6);
    }
    draft.Painted(kYellow)
        .Push({0.05f, 0.82f, 1.3f}, {20, 0, -25})
        .BevelledBox(kZero, {0.18f, 0.5f, 0.5f}, 0.07f)
        .Pop();
    draft.SolidBox({0, 0.3f, 0}, {1.3f, 0.6f, 3.9f});
    // Runs along the top of the backrest: 0.66 plus half of 1.08 is 1.2.
    draft.Grind(GrindKind::Rail, {0.5f, 1.2f, -2}, {0.5f, 1.2f, 2});
}

/// A tight curve into a wall that leans a little.
void AddWallRide(Draft& draft) {
    Outline face = ArcOutline({1.85f, 1.5f}, Vec2(1.5f), 188, 270, 16);
    // Put before the arc, since the outline runs from the top down to the ground.
    face.insert(face.begin(), {0, 3.2f});
    AddStraight(draft, {Slope::Kind::Bank, face}, 4);
}

void AddBrickWall(Draft& draft) {
    const std::uint32_t clays[]{0xc9624a, 0xb5523f, 0xd67557};
    draft.Painted(0xe0cdb8).Box(kUp * 0.5f, {0.42f, 1, 3.9f});
    for (int row = 0; row < 5; ++row) {
        const float shift = row % 2 ? 0.245f : 0;
        // Odd rows are shifted by half a step and need a ninth brick to fill the length.
        for (int i = 0; i < 8 + row % 2; ++i) {
            const float start = -1.96f - shift + 0.49f * static_cast<float>(i);
            // Cuts the end bricks flush. In row 1 the first would start at -2.205, so it is cut to
            // -1.96 and keeps 0.215 of its 0.46.
            const float from = std::max(start, -1.96f), to = std::min(start + 0.46f, 1.96f);
            // Squaring i breaks up the regular colour order. The 3 must stay equal to the number
            // of clays.
            draft.Painted(clays[(i * i + row) % 3])
                .Box(Vec3(0, 0.1f + row * 0.2f, (from + to) / 2), {0.46f, 0.17f, to - from});
        }
    }
    draft.Painted(kSnow).BevelledBox(kUp * 1.05f, {0.56f, 0.1f, 4}, 0.02f);
    MakeRidge(draft, 0.5f, 1.1f);
}

void AddFountain(Draft& draft) {
    constexpr float kRim = 0.5f;
    draft.Turned(draft.Bank(), {{1.94f, 0}, {1.94f, 0.38f}}, 24);
    // The inner wall goes down to 0.36, below the water at 0.4, so no gap shows at the waterline.
    draft.Turned(draft.Edge(), {{1.94f, 0.38f}, {2, 0.38f}, {2, kRim}, {1.55f, kRim}, {1.55f, 0.36f}}, 24);
    draft.Turned(draft.Painted(0x62cdf0), {{1.55f, 0.4f}, {0, 0.4f}}, 24);
    draft.Turned(draft.Bank(),
                 {{0.35f, 0.4f}, {0.16f, 0.7f}, {0.16f, 1.1f}, {0.7f, 1.35f}, {0.7f, 1.42f}, {0, 1.4f}}, 12);
    // Stops at 300, because a jet at 360 would lie on the first.
    for (const float angle : Spread(0, 300, 6)) {
        draft.Painted(0xbdeefc).Tube(
            Sampled(8, [angle](float t) { return OnCircle(1.15f * t, angle, 1.4f + 4 * t - 5 * t * t); }),
            0.035f, 5);
    }
    draft.GrindAlong(GrindKind::Edge, Sampled(16, [](float t) { return OnCircle(1.85f, 360 * t, kRim); }));
}

}  // namespace

// The numbers have gaps, so they are not positions in this list.
Models YardProps() {
    return {
        {74, "Kicker", AddKicker},      {79, "Oil drums", AddDrums},      {80, "Pallets", AddPallets},
        {81, "Tyres", AddTyres},        {86, "Crates", AddCrates},        {87, "Log", AddLog},
        {89, "Pyramid", AddPyramid},    {90, "Volcano", AddVolcano},      {94, "Sofa", AddSofa},
        {97, "Wall ride", AddWallRide}, {98, "Brick wall", AddBrickWall}, {99, "Fountain", AddFountain},
    };
}

}  // namespace tw::jibs
