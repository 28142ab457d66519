/*
 * Sets out park sections by placing pieces through a Layout, with z running from -6 in the south
 * to 6 in the north. Helpers lay the recurring parts, such as a table with its ramps, and the
 * section functions add rails and obstacles at heights that match. A table pairs titles with these
 * functions, and SmallSections hands it out.
 */
#include "content/jibs/sections.hpp"

namespace tw::jibs {
namespace {

/// A deck in the middle, with a bank up from the south and something down to the north.
void Table(Layout& l, float width, float height, Piece down = kBank) {
    // The deck covers z -2 to 2, and a run of 4 on either side fills the 12 m. Descent counts on
    // the north edge being at 2.
    const Deck deck = l.Platform({0, 0}, {width, 4}, height);
    l.Approach(deck, {kSouth}, kBank, 4);
    l.Approach(deck, {kNorth}, down, 4);
}

/// From the top of a table's north side to its foot, that far above it.
void Descent(Layout& l, Piece family, float x, float height, float above) {
    // It stops at 5.8, short of the foot at 6. With a height of 1.3 and 0.7 above, it falls from 2
    // to 0.7.
    l.Line(family, {x, height + above, 2}, {x, above, 5.8f});
}

/// Something to clear, between a take-off and a landing.
void Gap(Layout& l, Piece obstacle, float yaw) {
    // The take-off ends at z -2.5 and the landing begins at 2, so the obstacle at -0.25 sits
    // halfway across.
    l.Fit(kKicker, {0, -4.25f}, 0, {4, 1, 3.5f});
    l.Put(obstacle, {0, -0.25f}, yaw);
    l.Fit(kBank, {0, 4}, 180, {4, 0.9f, 4});
}

void Surrounded(Layout& l, float side, float height, Piece ramp, Piece hip) {
    const Deck deck = l.Platform({0, 0}, Vec2(side), height);
    // Half the side plus the run comes to 6, whatever the side: 3 gives runs of 4.5.
    l.Approach(deck, kAllSides, ramp, 6 - side / 2);
    l.Hips(deck, kAllSides, hip, 6 - side / 2);
}

/// Three 4 m obstacles end to end.
void Row(Layout& l, float x, Piece first, Piece second, Piece third) {
    l.Put(first, {x, -4});
    l.Put(second, {x, 0});
    l.Put(third, {x, 4});
}

void StairsWithRail(Layout& l) {
    Table(l, 7, 1.3f, kStairs);
    Descent(l, kRail, 0, 1.3f, 0.7f);
}

void StairsWithHubbas(Layout& l) {
    Table(l, 6, 1.3f, kStairs);
    for (const float x : {-3.0f, 3.0f}) Descent(l, kLedge, x, 1.3f, 0.5f);
}

void KinkedHandrail(Layout& l) {
    Table(l, 6, 1, kStairs);
    // At 1.6 this level rail meets the top of the sloping one, which starts at 1 + 0.6 at z 2.
    // Change these heights together.
    l.Line(kRail, -1, 1.6f, -2, 2);
    Descent(l, kRail, -1, 1, 0.6f);
}

void StairsAndBank(Layout& l) {
    const Deck deck = l.Platform({0, 0}, {10, 4}, 1.2f);
    l.Approach(deck, {kSouth}, kBank, 4);
    l.Approach(deck, kNorth, kStairs, 4, -5, 0);
    l.Approach(deck, kNorth, kBank, 4, 0, 5);
    Descent(l, kLedge, 0, 1.2f, 0.5f);
    Descent(l, kRail, 3, 1.2f, 0.7f);
}

void RailBox(Layout& l) {
    Table(l, 7, 0.9f);
    l.Line(kRail, 0, 1.4f, -4, 4);
}

void LedgeBox(Layout& l) {
    Table(l, 7, 0.9f);
    l.Line(kLedge, 3.1f, 1.3f, -4.5f, 4.5f);
}

void RoofRail(Layout& l) {
    l.Fit(kBank, {0, -3}, 0, {7, 1.2f, 6});
    l.Fit(kBank, {0, 3}, 180, {7, 1.2f, 6});
    // The rails fall 1.15 over 5.5 m and the banks 1.2 over 6 m, so the rails stay a little over
    // 0.5 above them nearly all the way.
    for (const float end : {-5.5f, 5.5f}) l.Line(kRail, {0, 1.75f, 0}, {0, 0.6f, end});
}

void Hip(Layout& l) {
    // The deck covers -1 to 6 on both axes, which leaves exactly the 5 m that the two approaches
    // and the hip between them need.
    const Deck deck = l.Platform({2.5f, 2.5f}, {7, 7}, 1.5f);
    l.Approach(deck, {kSouth, kWest}, kBank, 5);
    l.Hips(deck, {kSouth}, kBankHip, 5);
    l.Put(kBench, {5, 2.5f}, 0, 1.5f);
}

void QuarterHip(Layout& l) {
    const Deck deck = l.Platform({2.5f, 2.5f}, {7, 7}, 2);
    l.Approach(deck, {kSouth, kWest}, kQuarter, 5);
    l.Hips(deck, {kSouth}, kQuarterHip, 5);
}

void CornerSteps(Layout& l) {
    const Deck deck = l.Platform({0, 0}, {4, 4}, 1.2f);
    l.Approach(deck, {kSouth, kWest}, kStairs, 4);
    // A hip is named by one side: kSouth goes with the south and west approaches, kNorth below
    // with the north and east.
    l.Hips(deck, {kSouth}, kCornerStairs, 4);
    l.Approach(deck, {kNorth, kEast}, kBank, 4);
    l.Hips(deck, {kNorth}, kRoundHip, 4);
}

void Pocket(Layout& l) {
    l.Pocket(kLowBowl, {-1.5f, 1.5f}, 0, 9, 1.5f);
    // The pocket spans x -6 to 3 and z -3 to 6. This quarter carries on from its east edge, and
    // the next from its south edge, turned so that its 5 m lie along x.
    l.Fit(kLowQuarter, {4.5f, 3.5f}, 0, {3, 1.5f, 5});
    l.Fit(kLowQuarter, {-3.5f, -4.5f}, 270, {3, 1.5f, 5});
}

void VertHorseshoe(Layout& l) {
    l.Put(kVertBowl, {-4, 4});
    l.Put(kVertBowl, {4, 4}, 90);
    l.Put(kVert, {0, 4.5f});
    for (const float side : {-1.0f, 1.0f}) l.Fit(kVert, {side * 4.5f, -2}, side * 90, {8, 2.5f, 3});
}

void MicroRamp(Layout& l) {
    for (const float yaw : {0.0f, 180.0f})
        l.Fit(kLowQuarter, {0, yaw == 0 ? 4.25f : -4.25f}, yaw, {8, 1, 3.5f});
}

void ExtensionWall(Layout& l) {
    for (const float x : {-4.0f, 4.0f}) l.Put(kQuarter, {x, 0});
    l.Fit(kVert, {0, 0}, 0, {4, 3.6f, 5});
}

void EuroGap(Layout& l) {
    const Deck deck = l.Platform({0, 0.5f}, {7, 3}, 1.2f);
    l.Approach(deck, {kNorth}, kBank, 4);
    l.Approach(deck, kSouth, kBank, 5, 1, 3.5f);
    // This bank has the slope of the long one beside it: 1.2 over 5 m is 0.24 per metre, and 3.5 m
    // of that is 0.84. The low platform fills the 1.5 m left before the deck.
    l.Fit(kBank, {-1.25f, -4.25f}, 0, {4.5f, 0.84f, 3.5f});
    l.Platform({-1.25f, -1.75f}, {4.5f, 1.5f}, 0.4f);
}

void ManualSteps(Layout& l) {
    l.Fit(kPad, {0, -2}, 0, {4, 0.3f, 8});
    l.Fit(kPad, {0, 4}, 0, {4, 0.65f, 4});
    l.Line(kPipe, 4, 0.28f, -4, 4);
}

void TwinRails(Layout& l) {
    l.Line(kRail, -1.5f, 0.5f, -6, 6);
    l.Line(kRail, 1.5f, 1, -6, 6);
}

void KickerToRail(Layout& l) {
    l.Fit(kKicker, {0, -4.5f}, 0, {2.6f, 0.8f, 3});
    l.Line(kRail, {0, 1.4f, -1}, {0, 0.8f, 6});
}

void KickerToLedge(Layout& l) {
    l.Fit(kBank, {0, -4.5f}, 0, {3, 0.7f, 3});
    l.Line(kLedge, 0, 1.2f, -1, 6);
    l.Put(kTyres, {2.2f, 2.5f});
}

void BankToWall(Layout& l) {
    l.Fit(kWallRide, {0, 1}, 0, {6, 3.6f, 2.6f});
    // The wall is 2.6 deep and the banks 4.6, so their centres are set 1 m apart to line up the
    // backs at z 2.3.
    for (const float x : {-4.5f, 4.5f}) l.Fit(kBank, {x, 0}, 0, {3, 1.4f, 4.6f});
}

void Whoops(Layout& l) {
    for (const float z : {-4.0f, 0.0f, 4.0f}) l.Fit(kSpeedBump, {0, z}, 0, {6, z == 0 ? 0.7f : 0.45f, 4});
}

void BenchCourt(Layout& l) {
    l.Put(kFountain, {0, 0});
    for (const float end : {-4.0f, 4.0f}) {
        l.Put(kBench, {4.5f, end});
        l.Put(kBench, {-4.5f, end}, 180);
    }
}

void CarPark(Layout& l) {
    l.Put(kTaxi, {0, 0}, 90);
    // The high ends face the taxi across a 4 m gap, from z -2 to 2.
    for (const float z : {-4.0f, 4.0f}) l.Fit(kKicker, {0, z}, z < 0 ? 0 : 180, {3.4f, 1.2f, 4});
    Row(l, 4.5f, kParkingBlock, kParkingBlock, kParkingBlock);
}

void Volcanoes(Layout& l) {
    l.Fit(kVolcano, {0, -2.5f}, 0, {7, 1.4f, 7});
    l.Fit(kPyramid, {0, 3.5f}, 0, {5, 0.7f, 5});
}

// clang-format off
constexpr Section kSections[]{
    {"Handrail", StairsWithRail},
    {"Hubbas", StairsWithHubbas},
    {"Kinked handrail", KinkedHandrail},
    {"Stairs and bank", StairsAndBank},
    {"Rail box", RailBox},
    {"Ledge box", LedgeBox},
    {"Roof rail", RoofRail},
    {"Pipe box", [](Layout& l) { Table(l, 5, 0.7f); l.Line(kPipe, 0, 0.98f, -2, 2); }},
    {"Sofa box", [](Layout& l) { Table(l, 7, 0.8f); l.Put(kSofa, {2.6f, 0}, 0, 0.8f); }},
    {"Big pyramid", [](Layout& l) { Surrounded(l, 3, 1.4f, kBank, kBankHip); }},
    {"Mound", [](Layout& l) { Surrounded(l, 4, 0.9f, kBank, kRoundHip); l.Put(kGirder, {0, 0}, 0, 0.9f); }},
    {"Mesa", [](Layout& l) { Surrounded(l, 2, 1.5f, kLowQuarter, kLowQuarterHip); }},
    {"Hip", Hip},
    {"Quarter hip", QuarterHip},
    {"Corner steps", CornerSteps},
    {"Pocket", Pocket},
    {"Vert horseshoe", VertHorseshoe},
    {"Micro ramp", MicroRamp},
    {"Extension", ExtensionWall},
    {"Step-up", EuroGap},
    {"Manual pads", ManualSteps},
    {"Twin rails", TwinRails},
    {"Kicker to rail", KickerToRail},
    {"Bank to ledge", KickerToLedge},
    {"Bank to wall", BankToWall},
    {"Whoops", Whoops},
    {"Fountain court", BenchCourt},
    {"Taxi jump", CarPark},
    {"Volcanoes", Volcanoes},
    {"Drum gap", [](Layout& l) { Gap(l, kDrums, 90); }},
    {"Dumpster gap", [](Layout& l) { Gap(l, kDumpster, 90); }},
    {"Hydrant gap", [](Layout& l) { Gap(l, kHydrant, 90); }},
    {"Road works", [](Layout& l) { Row(l, -2, kCones, kBarricade, kCones); Row(l, 2, kBarrier, kBarrier, kBarrier); }},
    {"Building site", [](Layout& l) { Row(l, -2, kPoleJam, kCulvert, kGirder); Row(l, 2, kPallets, kCrates, kPallets); }},
    {"Roadside", [](Layout& l) { Row(l, -2, kGuardRail, kGuardRail, kGuardRail); l.Put(kBikeRack, {2, 3}); l.Put(kPoleJam, {2, -3}); }},
    {"Backyard", [](Layout& l) { Row(l, 0, kLog, kBrickWall, kLog); l.Put(kKicker, {3, -2}); }},
    {"Ledge lane", [](Layout& l) { l.Line(kLedge, -2, 0.5f, -6, 6); l.Line(kLedge, {2, 0.3f, -6}, {2, 1.2f, 6}); }},
    {"Spine and rail", [](Layout& l) { l.Fit(kSpine, {0, 0}, 0, {6, 1.5f, 12}); l.Line(kRail, 4.5f, 0.7f, -5, 5); }},
};
// clang-format on

}  // namespace

// The span looks into a constexpr table that lasts as long as the program. Ids follow its order,
// so an entry put in the middle shifts those after it.
std::span<const Section> SmallSections() {
    return kSections;
}

}  // namespace tw::jibs
