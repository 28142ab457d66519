/*
 * Builds street obstacles, each by a function that fills a Draft with painted shapes and, for
 * most, a line to grind along the top. Where the drawn shape is fine or cut into coloured pieces,
 * a plainer solid is added beside it, so a change of size has to be made to the drawing, the solid
 * and the line together. Lengthwise and AddStripedBar serve several of them. RoadProps lists the
 * functions by number and takes the taxi from the vehicles.
 */
#include "content/jibs/families.hpp"
#include "content/jibs/vehicles.hpp"

// Obstacles from the street, each 4 m long.
namespace tw::jibs {
namespace {

// The height has to be that of the top of what is drawn, since nothing ties the two together.
Polyline Lengthwise(float height, float x = 0) {
    return {{x, height, -2}, {x, height, 2}};
}

void AddBarrier(Draft& draft) {
    const Outline section{{-0.45f, 0},   {0.45f, 0},     {0.45f, 0.1f},  {0.2f, 0.35f},
                          {0.13f, 0.9f}, {-0.13f, 0.9f}, {-0.2f, 0.35f}, {-0.45f, 0.1f}};
    draft.Prism(draft.Bank().Crease(20), section, -2, 2);
    for (const float z : Spread(-1.5f, 1.5f, 4)) {
        // About 1 cm wider than the barrier at the same heights and 5 mm over its top, so that the
        // panels lie on its surface and not inside it.
        draft.Edge().ExtrudeZ({{-0.185f, 0.55f}, {0.185f, 0.55f}, {0.14f, 0.905f}, {-0.14f, 0.905f}},
                              z - 0.25f, z + 0.25f);
    }
    draft.GrindAlong(GrindKind::Rail, Lengthwise(0.9f));
}

void AddParkingBlock(Draft& draft) {
    const Outline section{{-0.24f, 0},    {0.24f, 0},      {0.24f, 0.08f},
                          {0.13f, 0.22f}, {-0.13f, 0.22f}, {-0.24f, 0.08f}};
    for (int i = 0; i < 8; ++i) {
        const float z = -2 + 0.5f * static_cast<float>(i);
        draft.Painted(i % 2 ? kRubber : kYellow).Crease(20).ExtrudeZ(section, z, z + 0.5f);
    }
    // One piece for the whole length, while the drawn block is cut in eight to change colour.
    draft.Solid().ExtrudeZ(section, -2, 2);
    draft.GrindAlong(GrindKind::Rail, Lengthwise(0.22f));
    draft.design.isSlender = true;
}

/// A bar along z, in stripes of white and a colour.
void AddStripedBar(Draft& draft, float height, Vec2 section, std::uint32_t color) {
    // The height is that of the bar's top. Nine stripes, an odd number, put the colour at both
    // ends; the first is centred on -1.78 and starts at -2.
    for (int i = 0; i < 9; ++i) {
        draft.Painted(i % 2 ? kSnow : color)
            .Box(Vec3(0, height - section.y / 2, (i - 4) * 4.0 / 9), Vec3(section, 4.0f / 9));
    }
}

void AddCones(Draft& draft) {
    for (const float z : {-1.65f, 0.0f, 1.65f}) {
        const auto at = [z](float y) { return Vec3(0, y, z); };
        draft.Painted(kRubber).BevelledBox(at(0.03f), {0.62f, 0.06f, 0.62f}, 0.02f);
        draft.Painted(kOrange).Cone(at(0), at(0.75f), 0.25f, 0.05f);
        // The cone's radius is 0.162 and 0.117 at these heights, so the band stands out by 6 mm.
        draft.Painted(kSnow).Cone(at(0.33f), at(0.5f), 0.168f, 0.123f);
        draft.Solid().Cone(at(0), at(0.7f), 0.25f, 0.05f, 6);
    }
    // The bar's underside is at 0.72, so the cones' tips, at 0.75, reach into it.
    AddStripedBar(draft, 0.8f, {0.09f, 0.08f}, kRubber);
    draft.Rideable(GrindKind::Rail, Lengthwise(0.8f));
}

void AddBarricade(Draft& draft) {
    for (const float height : {0.62f, 1.1f}) AddStripedBar(draft, height, {0.1f, 0.26f}, kRed);
    for (const float z : {-1.6f, 1.6f}) {
        for (const float x : {-0.45f, 0.45f})
            draft.Painted(kYellow).Beam({x, 0, z}, {x * 0.15f, 1.05f, z}, {0.12f, 0.07f});
        draft.Painted(kYellow).Box({0, 0.28f, z}, {0.7f, 0.07f, 0.1f});
    }
    // Fills the space between and below the boards, and leaves out the splayed feet.
    draft.SolidBox({0, 0.55f, 0}, {0.1f, 1.1f, 4});
    draft.Rideable(GrindKind::Rail, Lengthwise(1.1f));
}

void AddBikeRack(Draft& draft) {
    for (const float z : Spread(-1.7f, 1.7f, 6)) {
        Polyline hoop{{-0.42f, 0, z}};
        // Going from 180 down to 0 degrees, the arc starts above the left foot and ends above the
        // right one, so the points follow on in order.
        for (const Vec2& point : ArcOutline({0, 0.4f}, Vec2(0.42f), 180, 0, 8)) hoop.emplace_back(point, z);
        hoop.emplace_back(0.42f, 0, z);
        draft.Rail().Tube(hoop, 0.04f, 6);
    }
    for (const float x : {-0.42f, 0.42f}) draft.Rail(0.6f).Box({x, 0.03f, 0}, {0.14f, 0.06f, 3.8f});
    // The hoops' centre line peaks at 0.82; this tube's radius of 0.05 puts its axis at 0.87, and
    // the line to ride at 0.92.
    draft.Rail().Tube(Lengthwise(0.87f), 0.05f);
    draft.SolidBox({0, 0.3f, 0}, {0.8f, 0.6f, 3.5f});
    draft.Rideable(GrindKind::Rail, Lengthwise(0.92f));
}

void AddGuardRail(Draft& draft) {
    const Outline wave{{0.06f, 0.38f}, {0, 0.38f}, {-0.1f, 0.48f}, {0, 0.6f},
                       {-0.1f, 0.72f}, {0, 0.82f}, {0.06f, 0.82f}};
    draft.Painted(kSnow).Crease(20).ExtrudeZ(wave, -2, 2);
    for (const float z : {-1.6f, 0.0f, 1.6f}) {
        draft.Post(draft.Painted(0x9aa3ae), {0.14f, 0, z}, {0.14f, 0.8f, z}, 0.08f);
        draft.Painted(kOrange).Box({-0.03f, 0.6f, z}, {0.06f, 0.1f, 0.2f});
    }
    draft.SolidBox({0, 0.6f, 0}, {0.16f, 0.44f, 4});
    draft.Rideable(GrindKind::Rail, Lengthwise(0.82f));
}

void AddDumpster(Draft& draft) {
    // Shared by the lid, the solid and the grind lines. The top, at 1.4, is also where the two
    // flaps end: 1.35 + 0.05.
    const Vec3 centre(0, 0.7f, 0), size(1.9f, 1.4f, 4);
    draft.Painted(kGreen).ExtrudeZ({{-0.75f, 0.18f}, {0.75f, 0.18f}, {0.9f, 1.2f}, {-0.9f, 1.2f}}, -1.92f,
                                   1.92f);
    draft.Painted(0x2e7a45).BevelledBox({0, 1.26f, 0}, {size.x, 0.16f, size.z}, 0.03f);
    for (const float z : {-0.98f, 0.98f})
        draft.Painted(kRubber).BevelledBox({0, 1.35f, z}, {1.8f, 0.1f, 1.88f}, 0.04f);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-1.5f, 1.5f}) {
            draft.Painted(0x2e7a45).Beam({side * 0.76f, 0.2f, z}, {side * 0.9f, 1.2f, z}, {0.14f, 0.08f});
            draft.Painted(kRubber).Cylinder({side * 0.55f, 0.12f, z}, {side * 0.7f, 0.12f, z}, 0.12f, 8);
        }
        draft.Painted(kSnow).Beam({side * 0.81f, 0.55f, 0}, {side * 0.87f, 0.95f, 0}, {1.1f, 0.03f});
    }
    draft.SolidBox(centre, size);
    draft.GrindSides(centre, size);
}

void AddPoleJam(Draft& draft) {
    const Polyline top{{0, 0.05f, -2}, {0, 1.15f, 2}};
    draft.Rail().Tube(Moved(top, -kUp * 0.09f), 0.09f, 10);
    draft.Rail(0.6f).BevelledBox({0, 0.01f, -1.7f}, {0.6f, 0.06f, 0.6f}, 0.02f);
    // At z = 0.9 the line is 0.85 high and the tube's axis 0.76, which is where the post ends. A
    // new slope needs a new height here.
    draft.Post(draft.Rail(0.6f), {0, 0, 0.9f}, {0, 0.76f, 0.9f}, 0.05f);
    draft.Rideable(GrindKind::Rail, top, 0.3f);
}

void AddSpeedBump(Draft& draft) {
    // One whole turn of the cosine is level at both ends, so the hump meets the ground without a
    // kink, and it peaks at 0.4 in the middle.
    const Outline hump =
        Sampled(16, [](float t) { return Vec2(3 * t - 1.5f, 0.2f * (1 - std::cos(2 * kPi * t))); });
    for (int i = 0; i < 7; ++i) {
        const float x = -2 + 4.0f / 7 * static_cast<float>(i);
        draft.Painted(i % 2 ? kDarkSteel : kYellow).ExtrudeX(hump, x, x + 4.0f / 7);
    }
    draft.Solid().ExtrudeX(hump, -2, 2);
}

void AddCulvert(Draft& draft) {
    constexpr float kRadius = 0.65f;
    // Lays the lathe's axis along z for two shapes. The Pop that undoes it closes the second
    // chain, so these statements have to stay together.
    draft.Bank().Push({0, kRadius, 0}, {90, 0, 0});
    draft.Bank().Lathe({{0.5f, -2}, {0.7f, -2}, {0.7f, -1.6f}, {kRadius, -1.5f}, {kRadius, 2}, {0.5f, 2}},
                       20);
    // Runs from 2 back to -2, against the outer profile, so that this wall faces inward.
    draft.Bank(0.5f).Lathe({{0.5f, 2}, {0.5f, -2}}, 20).Pop();
    for (const float z : {-0.7f, 1.2f}) {
        draft.Edge().Push({0, kRadius, z}, {90, 0, 0}).Lathe({{0.66f, -0.12f}, {0.66f, 0.12f}}, 20).Pop();
        draft.Painted(kDarkWood).Box({0, 0.08f, z + 0.4f}, {1.3f, 0.16f, 0.2f});
    }
    draft.Solid().Cylinder({0, kRadius, -2}, {0, kRadius, 2}, kRadius - 0.02f, 8);
    draft.Rideable(GrindKind::Rail, Lengthwise(2 * kRadius), 0.4f);
}

void AddGirder(Draft& draft) {
    for (const float y : {0.23f, 0.67f}) draft.Rail().Box({0, y, 0}, {0.42f, 0.06f, 4});
    draft.Rail(0.7f).Box({0, 0.45f, 0}, {0.06f, 0.38f, 4});
    for (const float z : Spread(-1.6f, 1.6f, 5)) draft.Rail(0.85f).Box({0, 0.45f, z}, {0.36f, 0.38f, 0.04f});
    for (const float z : {-1.3f, 1.3f})
        draft.Painted(kWood).BevelledBox({0, 0.1f, z}, {1, 0.2f, 0.3f}, 0.02f);
    // Goes from the ground to the top, and so closes the 0.2 gap under the girder as well.
    draft.SolidBox({0, 0.35f, 0}, {0.42f, 0.7f, 4});
    draft.GrindAlong(GrindKind::Rail, Lengthwise(0.7f));
    draft.design.isSlender = true;
}

void AddVendingMachines(Draft& draft) {
    const std::uint32_t cases[]{kRed, kSnow, kBlue}, cans[]{kOrange, kGreen, kRed, kYellow, kBlue};
    for (int i = 0; i < 3; ++i) {
        // Three cases 1.3 wide and 1.34 apart take up 3.98 of the 4 m, which here run along x.
        const float x = static_cast<float>(i - 1) * 1.34f;
        draft.Painted(cases[i]).BevelledBox({x, 0.9f, 0}, {1.3f, 1.8f, 1}, 0.04f);
        for (const float z : {-0.5f, 0.5f}) {
            draft.Painted(0xd7f1fa).Box({x - 0.12f, 1.22f, z}, {0.84f, 0.9f, 0.03f});
            draft.Painted(kRubber)
                .Box({x - 0.12f, 0.35f, z}, {0.7f, 0.2f, 0.03f})
                .Box({x + 0.47f, 1.1f, z}, {0.14f, 0.4f, 0.03f});
            for (int can = 0; can < 12; ++can) {
                // Four columns and three rows. Steps of 2 through five colours reach them all and
                // keep neighbours in a row different, and `i` starts each machine at another
                // colour. The cans are deeper than the pane about the same plane, so they show in
                // front of it.
                const Vec3 at =
                    Vec3(x - 0.405f, 0.94f, z) + Vec3(can % 4, can / 4, 0) * Vec3(0.19f, 0.28f, 0);
                draft.Painted(cans[(can * 2 + i) % 5]).Box(at, {0.11f, 0.19f, 0.06f});
            }
        }
    }
    draft.SolidBox(kUp * 0.9f, {4, 1.8f, 1});
    draft.GrindEnds(kUp * 0.9f, {4, 1.8f, 1});
}

void AddHydrant(Draft& draft) {
    // The profile climbs from the foot and ends on the axis, which closes the top.
    draft.Turned(draft.Painted(kRed),
                 {{0.27f, 0},
                  {0.27f, 0.08f},
                  {0.18f, 0.1f},
                  {0.18f, 0.66f},
                  {0.25f, 0.68f},
                  {0.25f, 0.74f},
                  {0.17f, 0.86f},
                  {0.05f, 0.94f},
                  {0.05f, 1},
                  {0, 1}},
                 12);
    draft.Painted(kSteel)
        .Cylinder({0, 0.5f, -0.3f}, {0, 0.5f, 0.3f}, 0.08f, 8)
        .Cylinder({-0.28f, 0.45f, 0}, {0.28f, 0.45f, 0}, 0.1f, 8);
    // The outer balls end at 1.87 + 0.13, which makes up the full 4 m.
    for (const float z : {-1.87f, -0.95f, 0.95f, 1.87f}) {
        draft.Post(draft.Painted(kDarkSteel), {0, 0, z}, {0, 0.66f, z}, 0.11f);
        draft.Painted(kDarkSteel).Sphere({0, 0.7f, z}, 0.13f, 8);
        draft.Painted(kYellow).Cylinder({0, 0.45f, z}, {0, 0.56f, z}, 0.116f, 14);
    }
    draft.design.isSlender = true;
}

}  // namespace

// These obstacles have one size each, so plain functions serve and nothing has to be captured.
Models RoadProps() {
    return {
        {75, "Barrier", AddBarrier},
        {76, "Parking block", AddParkingBlock},
        {77, "Cones", AddCones},
        {78, "Barricade", AddBarricade},
        {82, "Dumpster", AddDumpster},
        {83, "Taxi", AddCar},
        {84, "Bike rack", AddBikeRack},
        {85, "Guard rail", AddGuardRail},
        {88, "Pole jam", AddPoleJam},
        {91, "Speed bump", AddSpeedBump},
        {92, "Culvert", AddCulvert},
        {93, "Girder", AddGirder},
        {95, "Vending machines", AddVendingMachines},
        {96, "Hydrant", AddHydrant},
    };
}

}  // namespace tw::jibs
