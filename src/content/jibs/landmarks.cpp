/*
 * Models the large pieces of street scenery: a tree, a bus stop with its lamp, and a two-sided
 * billboard, and lists them with the bus under their catalogue ids. Each function fills the draft
 * it is given. Small or high details are drawn without being made solid, so collision stays
 * simple.
 */
#include "content/jibs/families.hpp"
#include "content/jibs/vehicles.hpp"

namespace tw::jibs {
namespace {

void AddTree(Draft& draft) {
    struct Clump {
        Vec3 centre;
        float radius;
        std::uint32_t color;
    };
    constexpr Clump kClumps[]{{{0, 7.5f, 0}, 2.5f, 0x62b94f},        {{2.1f, 6, 0.5f}, 1.9f, 0x4aa34b},
                              {{-2, 6.1f, 0.9f}, 2, 0x55ae4a},       {{0.3f, 5.7f, -2.1f}, 1.8f, 0x78c552},
                              {{-0.2f, 5.9f, 2.2f}, 1.7f, 0x3f9a4d}, {{-1.6f, 7, -1.4f}, 1.5f, 0x4aa34b}};
    draft.Painted(kDarkWood).Crease(0).Lathe({{0.8f, 0}, {0.5f, 0.5f}, {0.4f, 2.5f}, {0.3f, 6}}, 7);
    // The trunk is all that is solid; branches and leaves can be passed through.
    draft.Solid().Cylinder(kZero, kUp * 6.0f, 0.5f, 8);
    for (const Clump& clump : kClumps) {
        draft.Painted(kDarkWood).Cone(kUp * 3.0f, clump.centre, 0.26f, 0.12f, 5);
        draft.Painted(clump.color)
            .Push(clump.centre, clump.centre * 40.0f)
            .Sphere(kZero, clump.radius, 8)
            .Pop();
    }
    draft.design.isSlender = true;
}

void AddStreetLamp(Draft& draft, Vec3 foot) {
    // Painted hands out one shared builder, so the offset pushed here must be popped before the
    // bulb below, which adds foot itself.
    MeshBuilder& iron = draft.Painted(0x28594f).Push(foot);
    iron.Lathe({{0.25f, 0}, {0.2f, 0.7f}, {0.1f, 0.9f}, {0.07f, 5}}, 10);
    iron.Tube({{0, 4.9f, 0}, {0, 5.4f, 0}, {-0.3f, 5.75f, 0}, {-0.9f, 5.8f, 0}, {-1.2f, 5.55f, 0}}, 0.06f);
    iron.Cone({-1.2f, 5.3f, 0}, {-1.2f, 5.6f, 0}, 0.42f, 0.1f).Pop();
    draft.Painted(0xfff3b8).Sphere(foot + Vec3(-1.2f, 5.27f, 0), 0.22f, 8);
    draft.Solid().Cylinder(foot, foot + kUp * 5.0f, 0.15f, 6);
}

void AddBusStop(Draft& draft) {
    const Vec3 roof(0, 2.75f, 0), roofSize(2.2f, 0.16f, 6), seat(0.35f, 0.5f, 0), seatSize(0.7f, 0.1f, 4.6f);
    draft.Block(draft.Painted(0x2fa58c), roof, roofSize, 0.05f);
    draft.GrindSides(roof, roofSize);
    draft.Block(draft.Painted(0xbfe6f2), {0.9f, 1.5f, 0}, {0.05f, 2, 5.6f});
    for (const float z : Spread(-2.8f, 2.8f, 4))
        draft.Post(draft.Painted(0x28594f), {0.9f, 0, z}, {0.9f, 2.7f, z}, 0.07f);
    // Thicker than the pane, 0.08 against 0.05 m, so that the poster shows on both faces.
    draft.Painted(0xff7aa8).Box({0.9f, 1.6f, 1.87f}, {0.08f, 1.5f, 1.1f});
    draft.Block(draft.Painted(kWood), seat, seatSize, 0.03f);
    for (const float z : {-1.9f, 0.0f, 1.9f})
        draft.Painted(kDarkSteel).Box({0.35f, 0.23f, z}, {0.5f, 0.46f, 0.08f});
    // The seat's front edge is at x = 0, and the line runs 0.06 m inside it. The back edge gets
    // none, being close to the pane.
    draft.Grind(GrindKind::Edge, {0.06f, 0.55f, -2.3f}, {0.06f, 0.55f, 2.3f});

    AddStreetLamp(draft, {0.7f, 0, 4.75f});
    draft.Post(draft.Painted(kGreen), {0.6f, 0, -3.6f}, {0.6f, 0.95f, -3.6f}, 0.33f);
    draft.Painted(kRubber).Cylinder({0.6f, 0.9f, -3.6f}, {0.6f, 0.96f, -3.6f}, 0.25f);
    draft.Post(draft.Painted(kSteel), {-0.5f, 0, -4.6f}, {-0.5f, 2.7f, -4.6f}, 0.045f);
    draft.Painted(kBlue).Cylinder({-0.56f, 2.6f, -4.6f}, {-0.44f, 2.6f, -4.6f}, 0.4f, 16);
    draft.Painted(kSnow).Box({-0.5f, 2.6f, -4.6f}, {0.14f, 0.16f, 0.56f});
}

/// It shows its picture on both sides.
void AddBillboard(Draft& draft) {
    // The picture is 11.6 m wide and 5.8 m high, the two to one of BillboardPictures.
    constexpr float kLow = 4.2f, kHigh = 10, kHalf = 5.8f;
    draft.Block(draft.Painted(kSnow), kUp * ((kLow + kHigh) / 2), {12, kHigh - kLow + 0.4f, 0.4f}, 0.06f);
    for (const float side : {-1.0f, 1.0f}) {
        // The board's faces are at z = 0.2 and -0.2, so the picture floats 3 cm before them. Since
        // x changes sign along with z, the picture is not mirrored on the back.
        const float x = side * kHalf, z = side * 0.23f;
        draft.In(Finish::Advert).UvWithin().Quad({x, kHigh, z}, {-x, kHigh, z}, {-x, kLow, z}, {x, kLow, z});
        draft.Block(draft.Painted(kDarkSteel), {side * 3.6f, 2, 0}, {0.45f, 4, 0.38f});
        // The two braces cross, and their thicknesses of 0.125 and 0.115 m keep their faces from
        // coinciding and flickering.
        draft.Painted(kDarkSteel)
            .Beam({side * 3.6f, 2, 0}, {-side * 3.6f, 3.9f, 0}, Vec2(0.12f + side * 0.005f));
        for (const float lamp : Spread(-4.5f, 4.5f, 4)) {
            const Vec3 head(lamp, kHigh + 0.55f, side * 1.0f);
            draft.Painted(kDarkSteel)
                .Tube({{lamp, kHigh, 0}, {lamp, kHigh + 0.6f, side * 0.3f}, head}, 0.04f, 5);
            draft.Painted(kDarkSteel).Cone(head, head - Vec3(0, 0.3f, side * 0.12f), 0.08f, 0.24f, 8);
        }
    }
}

}  // namespace

Models Landmarks() {
    return {
        {67, "Tree", AddTree},
        {68, "Bus stop", AddBusStop},
        {69, "Bus", AddBus},
        {73, "Billboard", AddBillboard},
    };
}

}  // namespace tw::jibs
