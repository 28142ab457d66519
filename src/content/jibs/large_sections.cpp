/*
 * Sets out the large sections as parts placed through a Layout, in metres about the origin. Most
 * build on a Platform whose deck is then handed to Approach and Hips, while the bowls and
 * half-pipes place pieces by hand so that their edges meet. A ramp of yaw 0 rises toward +z, so
 * one at the north end faces the middle. The list at the end gives each function its title and, by
 * its order, its id.
 */
#include "content/jibs/sections.hpp"

namespace tw::jibs {
namespace {

void FunBox(Layout& l) {
    const Deck deck = l.Platform({0, 0}, {8, 8}, 1.2f);
    l.Approach(deck, kAllSides, kBank, 4);
    l.Hips(deck, kAllSides, kBankHip, 4);
    l.Line(kRail, -2, 1.8f, -4, 4);
    l.Line(kLedge, 2.5f, 1.7f, -4, 4);
}

void JumpBox(Layout& l) {
    // The deck is off centre because its ramps differ in depth: 4.5 m from z = -1.5 and 5.5 m from
    // z = 0.5 end at -6 and 6.
    const Deck deck = l.Platform({0, -0.5f}, {8, 2}, 1.5f);
    l.Approach(deck, {kSouth}, kLowQuarter, 4.5f);
    l.Approach(deck, {kNorth}, kBank, 5.5f);
}

void MiniRamp(Layout& l) {
    // Each ramp is 5 m deep about z = 7.5 or -7.5, which leaves 10 m of flat between them.
    l.Fit(kQuarter, {0, 7.5f}, 0, {12, 2, 5});
    l.Fit(kQuarter, {0, -7.5f}, 180, {12, 2, 5});
}

void Plaza(Layout& l) {
    const Deck deck = l.Platform({0, 2}, {16, 16}, 1.5f);
    l.Approach(deck, {kSouth}, kBank, 10);
    // Right is -x for one who rides up from the north, so the stairs cover x from 8 to -2 and the
    // bank from -2 to -8. The ledge below stands on their seam.
    l.Approach(deck, kNorth, kStairs, 4, -8, 2);
    l.Approach(deck, kNorth, kBank, 6, 2, 8);
    l.Approach(deck, {kWest, kEast}, kBank, 4);
    l.Line(kRail, {3, 2.2f, 9.5f}, {3, 0.7f, 14.3f});
    l.Line(kLedge, {-2, 2, 9.8f}, {-2, 0.5f, 15.5f});
    // Put does not know of the deck, so its height of 1.5 is given again.
    l.Put(kPad, {4, 1}, 0, 1.5f);
    l.Put(kBench, {-6, 1}, 180, 1.5f);
}

void SpineRamp(Layout& l) {
    l.Fit(kQuarter, {0, 13.5f}, 0, {12, 2, 5});
    l.Fit(kSpine, {0, 0}, 0, {12, 1.6f, 9});
    l.Fit(kQuarter, {0, -13.5f}, 180, {12, 2, 5});
}

void Island(Layout& l) {
    const Deck deck = l.Platform({0, 0}, {4, 12}, 1.5f);
    l.Approach(deck, kAllSides, kLowQuarter, 5);
    l.Hips(deck, kAllSides, kLowQuarterHip, 5);
    l.Line(kRail, 0, 2.1f, -5, 5);
}

void Horseshoe(Layout& l) {
    l.Pocket(kBowl, {-6.5f, 6.5f}, 0, 9, 2);
    l.Pocket(kBowl, {6.5f, 6.5f}, 90, 9, 2);
    // The bowls cover x from 2 to 11 on either side, which leaves 4 m for this piece at its
    // natural size.
    l.Put(kQuarter, {0, 8.5f});
    for (const float side : {-1.0f, 1.0f}) l.Fit(kQuarter, {side * 8.5f, -2}, side * 90, {8, 2, 5});
    l.Fit(kQuarterHip, {-8.5f, -8.5f}, 0, {5, 2, 5});
    l.Fit(kQuarterHip, {8.5f, -8.5f}, 90, {5, 2, 5});
}

void AFrame(Layout& l) {
    const Deck deck = l.Platform({0, 0}, {12, 4}, 1.4f);
    l.Approach(deck, {kSouth, kNorth}, kBank, 7);
    for (const auto& [family, x] : {std::pair(kRail, -2.0f), std::pair(kLedge, 3.0f)}) {
        // A hair off the line of the slopes, so that their sides do not flicker where they meet.
        l.Line(family, x + 0.005f, 1.95f, -2, 2);
        // Falls 1.3 m over 6.5 m, the same slope as the bank's 1.4 over 7, so the line stays 0.55
        // m above it.
        for (const float end : {-1.0f, 1.0f}) l.Line(family, {x, 1.95f, 2 * end}, {x, 0.65f, 8.5f * end});
    }
}

void RailGarden(Layout& l) {
    l.Line(kRail, -6, 0.5f, -14, 2);
    l.Line(kRail, -2, 0.8f, -10, 10);
    l.Line(kRail, 2, 1.1f, -2, 14);
    l.Line(kRail, {6, 0.2f, -12}, {6, 1.2f, -4});
    l.Line(kRail, 6, 1.2f, -4, 4);
    l.Line(kRail, {6, 1.2f, 4}, {6, 0.2f, 12});
}

void ZigzagRails(Layout& l) {
    for (int i = 0; i < 4; ++i) {
        // Each stretch starts where the last one ended, since the sway changes sign: the left rail
        // goes from x = -3.8 to -2.2 and back, the right one from 1.1 m high to 0.3 and back.
        const float z = -13 + 6.5f * static_cast<float>(i), sway = i % 2 ? -0.8f : 0.8f;
        l.Line(kRail, {-3 - sway, 0.7f, z}, {-3 + sway, 0.7f, z + 6.5f});
        l.Line(kRail, {3, 0.7f + sway / 2, z}, {3, 0.7f - sway / 2, z + 6.5f});
    }
    l.Line(kPipe, 0, 0.28f, -8, 8);
}

void RailStairway(Layout& l) {
    for (int i = 0; i < 4; ++i) {
        const float z = -17 + 9 * static_cast<float>(i), height = 0.5f + 0.5f * static_cast<float>(i);
        l.Line(kRail, -2.5f, height, z, z + 7);
        // The left row turned about the middle, so that one row climbs toward +z and the other
        // toward -z.
        l.Line(kRail, 2.5f, height, -z - 7, -z);
    }
    l.Line(kRail, 0, 0.6f, -10, 10);
}

/// Walled on three sides, and open to the south between two hips.
void BigBowl(Layout& l) {
    // The pieces must add up: corners from x = 4.5 to 18 leave 9 m for the end wall, and the side
    // walls run from z = 14.5 down to -20.5, where the hips begin.
    constexpr float kHeight = 3, kDepth = 7.5f, kCorner = 13.5f;
    l.Pocket(kBowl, {-11.25f, 21.25f}, 0, kCorner, kHeight);
    l.Pocket(kBowl, {11.25f, 21.25f}, 90, kCorner, kHeight);
    l.Fit(kQuarter, {0, 24.25f}, 0, {9, kHeight, kDepth});
    for (const float side : {-1.0f, 1.0f}) {
        l.Fit(kQuarter, {side * 14.25f, -3}, side * 90, {35, kHeight, kDepth});
        l.Fit(kQuarterHip, {side * 14.25f, -24.25f}, side > 0 ? 90 : 0, {kDepth, kHeight, kDepth});
    }
    const Deck table = l.Platform({0, -15}, {3, 3}, 1);
    l.Approach(table, kAllSides, kBank, 3.5f);
    l.Hips(table, kAllSides, kRoundHip, 3.5f);
    l.Fit(kVolcano, {0, 10}, 0, {9, 1.7f, 9});
    l.Line(kRail, 0, 0.7f, -6, 2);
}

// These take the ids 500 to 511. The small sections follow on, so a new entry here moves their ids
// too.
constexpr Section kSections[]{
    {"Fun box", FunBox},
    {"Jump box", JumpBox},
    {"Mini ramp", MiniRamp},
    {"Plaza", Plaza},
    {"Spine ramp", SpineRamp},
    {"Island", Island},
    {"Horseshoe", Horseshoe},
    {"A-frame", AFrame},
    {"Rail garden", RailGarden},
    {"Zigzag rails", ZigzagRails},
    {"Rail stairway", RailStairway},
    {"Big bowl", BigBowl},
};

}  // namespace

std::span<const Section> LargeSections() {
    return kSections;
}

}  // namespace tw::jibs
