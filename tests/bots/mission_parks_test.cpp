// The layouts in data/parks against their missions' times and targets.

#include <gtest/gtest.h>

#include "bots/mission_player.hpp"
#include "bots/pilot.hpp"
#include "park/park_record.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

// One mission with the tricks and the route that should clear it. The mission number indexes
// MissionInfoes, and the route is text that Pilot is given.
struct Attempt {
    int mission;
    TrickSet tricks;
    const char* route;
};

// GoogleTest builds the test names from this, so it may hold letters, digits and underscores only:
// mission 4 becomes mission_4.
void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << "mission_" << attempt.mission;
}

// One entry for each mission from 0 to 19, with trick sets of rising level along the way. A route
// is a comma-separated list of stops, two numbers and then optional words such as pop or max=13.
constexpr Attempt kAttempts[] = {
    {0, kStartingTricks, "1.4 0 pop, -172 0"},
    {1, kStartingTricks, "9.4 0 pop, -38 0 pop, -72.6 0 pop, -372 0"},
    {2, kStartingTricks, "102 0 pop, -12 0 hop pop, -76.2 0 pop, -389 0"},
    {3, kFirstDraws,
     "28 -8 lap, 18.4 -8 pop, -25 -8 pop, -48 -8, -50 -8 max=13, -58 -1.5, -58 11.5, "
     "-48 18, -37.5 18 pop max=11, -5 18 pop, 23 18 pop, 40 18 max=13, 48 11.5, "
     "48 -1.5, 38 -8"},
    {4, kFirstDraws, "-7 2 lap pop, -138 2 hop, -171.4 2 pop, -343 2 hop, -360 2 max=12, -370 2 warp"},
    {5, kTwoStars, "69 74 hop, 69 69.4 pop, 69 -65 hop"},
    {6, kTwoStars, "47.5 64 vert=4.5 lap, 70.5 64 vert=4.5"},
    {7, kTwoStars, "179 187 pop, 114 187 hop, 103 187 pop, -62 187 max=9"},
    {8, kTwoStars, "214 125.5 lap pop, 55 125.5 hop pop, -2 125.5 max=11, -12 125.5 warp"},
    {9, kTwoStars, "208 133 lap pop, 29 133 hop pop, -27 133 max=11, -36 133 warp"},
    {10, kThreeStars, "0 0 pop, -62 0 hop pop, -120 0 hop"},
    {11, kThreeStars, "-9 0 hop pop, -87 0 hop, -96 0 pop, -243 0 max=9"},
    {12, kThreeStars,
     "13 0 pop, -48 0 hop pop, -188 0 hop pop, -239 0 hop, -248 0 vert=6, -192 0 hop, "
     "-191 0 max=1"},
    {13, kThreeStars,
     "15 -10 lap pop, 15 -112 hop pop, 15 -150, 7 -160 max=13, -15 -160 hop, "
     "-25 -150 max=12, -25 -120 pop, -25 -18 hop pop, -25 16, -17 26 max=13, 5 26 hop, "
     "15 16 max=12"},
    {14, kThreeStars, "0 146 lap pop, 0 26 hop pop, 0 -44 pop, 0 -135 max=11, 0 -141 warp"},
    {15, kFourStars, "72 0 pop, -52 0 hop pop, -148 0 max=9"},
    {16, kFourStars,
     "74 0 pop, 50.5 0 hop pop, 27.5 0 hop pop, 2.5 0 hop pop, -24.5 0 hop pop, "
     "-53.5 0 hop pop, -128 0 max=9"},
    {17, kFourStars, "72 0 lap pop, 0 0 hop, -7 0 pop, -198 0 hop, -210 0 max=11, -218 0 warp"},
    {18, kFourStars,
     "70 0 lap pop, -47 0 hop pop, -130 0 hop, -142 0 pop, -312 0 hop, -320 0 max=12, "
     "-324 0 warp"},
    {19, kFourStars,
     "178 0 lap, 173 8, 169 9.5 pop, 56 9.5 hop, 44 9.5 pop, -128 9.5 hop, "
     "-134 9.5 max=11, -140 9.5 warp"},
};

/// A player is not as exact as the pilot.
constexpr double kMargin = 1.15;

class MissionPark : public testing::TestWithParam<Attempt> {
protected:
    // The tricks are in their slots before the run starts, and OpenCard fills in the records of
    // the earlier missions, without which the card would be locked.
    MissionPark() {
        game.Learn(GetParam().tricks);
        game.OpenCard(mission.ID);
        game.Start(mission.ID);
    }

    MissionPlayer game;
    // Declared after game, so the Driver exists before this reference into the DB is taken.
    const MissionInfo& mission = DB::instance().dbMis.MissionInfoes[GetParam().mission];
};

TEST_P(MissionPark, ThePilotClearsItWithPointsToSpare) {
    const auto layout = JibListForJson::Parse(DB::instance().GetJsonMission(mission.ID));
    // A park that is only partly built would have fewer objects than its layout lists.
    EXPECT_EQ(game.Value("objects"), Json(layout.value().parkInfo.size()));

    Pilot pilot(game, GetParam().route);
    while (game.IsRiding()) pilot.Frame();
    // The result is a whole number, so a target of 50 asks for 58 points: 50 times 1.15 is 57.5.
    EXPECT_GE(game.Result(), mission.MissionScore * kMargin);
    EXPECT_EQ(game.Errors(), 0);
}

TEST_P(MissionPark, WhoStandsStillStaysAtTheStartAndScoresNothing) {
    // Read before Result, which lets the whole run pass with the stick released.
    const Vec3 start = game.OwnSkater().Tra->Position();
    EXPECT_EQ(game.Result(), 0);
    EXPECT_LT(glm::distance(game.OwnSkater().Tra->Position(), start), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(All, MissionPark, testing::ValuesIn(kAttempts), testing::PrintToStringParamName());

}  // namespace
}  // namespace tw
