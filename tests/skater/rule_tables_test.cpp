/*
 * Checks two pure rules against tables of cases, without a scene or a running game: which of eight
 * sectors a stick angle falls in, and which name a grind gets from the way the board touches the
 * rail.
 */
#include <gtest/gtest.h>

#include "skater/grind_trick.hpp"
#include "skater/skater.hpp"
#include "skater/stick.hpp"
#include "state/trick_info.hpp"

namespace tw {
namespace {

TEST(StickSectors, TheStraightSectorsOwnTheirBorders) {
    // Even sectors are the straight ones and include both borders: 30 is still 0, and 30.1 is
    // already 1. The diagonals get what lies strictly between, such as 149 in sector 3. 180 and
    // -180 are the same direction and share sector 4.
    const std::pair<float, int> cases[] = {{0, 0},    {30, 0},   {30.1f, 1}, {60, 2},   {120, 2},
                                           {149, 3},  {150, 4},  {180, 4},   {-180, 4}, {-150, 4},
                                           {-121, 5}, {-120, 6}, {-60, 6},   {-59, 7},  {-30, 0}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(stick::Sector(angle), sector) << angle;
}

TEST(GrindTrick, IsNamedByAngleManualAndTheEndThatTouches) {
    constexpr int kTail = Skater::kTailManual, kNose = Skater::kNoseManual;
    // Fields that a case leaves out keep their defaults. Some neighbours differ only across a
    // limit: with all else equal, 0.95 is a FEEBLE / SMITH and 0.96 a TAIL SLIDE.
    const std::pair<GrindContact, const char*> cases[] = {
        {{.across = 0.25f}, "50-50 GRIND"},
        {{.across = 0.1f, .isOffCenter = true, .manual = kTail, .noseOnRail = true}, "5-0 GRIND"},
        {{.manual = kNose}, "NOSE GRIND"},
        {{.across = 0.3f, .tailOnRail = true}, "BOARD SLIDE"},
        {{.across = 0.9f, .manual = kNose}, "K GRIND"},
        {{.across = 0.91f, .manual = kTail}, "TAIL BLUNT"},
        {{1, true, kTail, true, true}, "BOARD SLIDE"},
        {{0.5f, true, 0, true, false}, "TAIL SLIDE"},
        {{0.5f, true, 0, false, true}, "NOSE SLIDE"},
        {{0.95f, true, kNose, true, false}, "FEEBLE / SMITH  GRIND"},
        {{0.96f, true, kNose, true, false}, "TAIL SLIDE"},
        {{0.5f, true, kTail, false, true}, "WILLY GRIND"},
        {{0.5f, true, kTail, false, true, true, false}, "BOARD SLIDE"},
        {{0.5f, true, kTail, true, false, false, true}, "SALAD / SUSKI  GRIND"},
        {{1, true, kNose, false, true, true, false}, "NOSE BLUNT"},
    };
    for (const auto& [contact, name] : cases)
        EXPECT_EQ(TrickCatalogue().at(GrindTrickId(contact)).Name, name);
}

}  // namespace
}  // namespace tw
