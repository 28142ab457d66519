/*
 * Checks the player's tricks: lookup by id, levels, the set used for jumps, the draw of new tricks
 * and the strings that describe an opponent's. The Tricks fixture works on the DBTrick of a fresh
 * player and seeds the shared random generator, so draws come out the same on each run. Trick 122,
 * the ollie, stands in wherever a slot has no trick that may be used.
 */
#include <gmock/gmock.h>

#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "support/fresh_player.hpp"

namespace tw {
namespace {

using testing::ElementsAre;

std::vector<int> Ids(const std::vector<const TrickInfo*>& tricks) {
    std::vector<int> ids;
    for (const TrickInfo* trick : tricks) ids.push_back(trick->ID);
    return ids;
}

// The bases are built before the members, so the reference is taken from the fresh player's DB.
// Exact ids expected after a draw depend on this seed and on how many random numbers are used
// before it.
struct Tricks : testing::Test, FreshPlayer {
    Tricks() { Rng() = Random(1); }

    DBTrick& tricks = DB::instance().dbTrick;
};

// An id equals its position only up to 147. There is no id 148, and 999 sits at position 149, so
// code that indexes by id has to go through GetTrickInfo from there on.
TEST_F(Tricks, PositionsAreIdsUpToTheCoffinTricks) {
    for (int id = 0; id < 148; ++id) ASSERT_EQ(tricks.GetTrickInfo(id), &tricks.TrickInfoes[id]);
    EXPECT_EQ(tricks.GetTrickInfo(148), nullptr);
    EXPECT_EQ(tricks.GetTrickInfo(999), &tricks.TrickInfoes[149]);
    EXPECT_EQ(tricks.GetScore(999), 10);
    EXPECT_EQ(tricks.GetTrickNextG(-1)->Name, "50-50 GRIND");
}

// AddExp returns the tricks that rose a level, here 114 and 120 but not 110, while the ollie gains
// no experience. After a million points the level still reads 10 when copies are left out, even
// with three copies of trick 110.
TEST_F(Tricks, ExperienceStopsAtLevelTenAndCopiesGoBeyond) {
    EXPECT_THAT(tricks.AddExp(55), ElementsAre(114, 120));
    EXPECT_EQ(tricks.TrickExps[122], 0);
    tricks.AddExp(1'000'000);
    tricks.Tricks[110] = 3;
    EXPECT_EQ(tricks.GetLv(110, false), 10);
    EXPECT_EQ(tricks.GetScore(110), 210);

    for (int id = 0; id < 148; ++id) {
        tricks.ToLvMax(id);
        EXPECT_EQ(tricks.GetLv(id, false), 10) << id;
    }
}

TEST_F(Tricks, TheSetHoldsOnlyOwnedTricksAndGoesRound) {
    EXPECT_THAT(Ids(tricks.queueTrickA), ElementsAre(110, 114, 120, 122, 122, 122, 122, 122));
    // Ids that are not owned or make no sense become 122 in their own slots, so 120 stays first
    // and 110 last. Seven jumps use up slots 0 to 6, the eighth gives 110, and the set then begins
    // again with 120.
    Prefs().SetString("QueueTrick", "120,0,-1,999,150,122,122,110");
    tricks.SetQueueTrick();
    EXPECT_THAT(Ids(tricks.queueTrickA), ElementsAre(120, 122, 122, 122, 122, 122, 122, 110));
    for (int jump = 0; jump < 7; ++jump) tricks.GetTrickNextA(true);
    EXPECT_EQ(tricks.GetTrickNextA(true)->ID, 110);
    EXPECT_EQ(tricks.GetTrickNextNext()->ID, 120);
}

// Using slot 3 again at once counts 0.3. One jump from another slot in between brings it back by
// 0.1, to 0.4.
TEST_F(Tricks, ARepeatedSlotRecoversJumpByJump) {
    EXPECT_FLOAT_EQ(tricks.GetRepeRatio(3, true), 1);
    EXPECT_FLOAT_EQ(tricks.GetRepeRatio(3, true), 0.3f);
    EXPECT_FLOAT_EQ(tricks.GetRepeRatio(0, true), 1);
    EXPECT_FLOAT_EQ(tricks.GetRepeRatio(3, true), 0.4f);
}

TEST_F(Tricks, OnlyBeginnersAreSparedADuplicate) {
    EXPECT_TRUE(tricks.IsUnknowTrick());
    tricks.GetGachaResult(2, 0, 4, {}, {});
    EXPECT_THAT(tricks.GachaResults, ElementsAre(75, 74));
    tricks.GetGachaResult(1, 0, 10, {}, {});
    EXPECT_EQ(tricks.Tricks[75], 2);
    EXPECT_FALSE(tricks.IsUnknowTrick());
}

TEST_F(Tricks, TheDrawKeepsItsOdds) {
    // So many draws keep chance well inside the limits: about 1000 five-star tricks are expected
    // with a spread of some 32, so 120 is nearly four times that. The highest id drawn is 121, so
    // the ollie is not among the prizes.
    tricks.GetGachaResult(99'000, 1, 10, {}, {});
    std::array<int, 6> byStars{};
    for (const int id : tricks.GachaResults) ++byStars[tricks.TrickInfoes[id].Star];
    EXPECT_NEAR(byStars[5], 1000, 120);
    EXPECT_NEAR(byStars[4], 6000, 300);
    EXPECT_EQ(std::ranges::max(tricks.GachaResults), 121);
}

TEST_F(Tricks, AnOpponentsTricksAndLevelsLineUpWithinTheirClass) {
    struct Limits {
        int numC, firstTrick, lowestLevel, highestLevel;
    };
    for (const Limits limits : {Limits{2, 110, 1, 4},
                                {3, 81, 1, 10},
                                {4, 31, 5, 10},
                                {5, 3, 10, 10},
                                {6, 0, 10, 10},
                                {7, 0, 10, 15},
                                {8, 0, 10, 20}}) {
        for (int opponent = 0; opponent < 30; ++opponent) {
            const std::string str = tricks.GetStrTricksByClass(limits.numC);
            SCOPED_TRACE(str);
            ASSERT_EQ(text::ParseInts(str).value().size(), 150u);
            auto set = tricks.GetTrickQueueByStr(str);
            // Taking out the four tricks that are not for the air leaves the set in step with the
            // levels, slot by slot. An ollie is held to level 1 in every class, as it only fills
            // up the set.
            EXPECT_EQ(std::erase_if(set, [](auto* trick) { return !trick->IsAirTrick(); }), 4u);
            const std::vector<int> levels = tricks.GetTrickQueueLvByStr(str);
            ASSERT_EQ(levels.size(), 8u);
            for (std::size_t slot = 0; slot < set.size(); ++slot) {
                const bool isOllie = set[slot]->ID == 122;
                EXPECT_GE(set[slot]->ID, limits.firstTrick);
                EXPECT_GE(levels.at(slot), isOllie ? 1 : limits.lowestLevel);
                EXPECT_LE(levels.at(slot), isOllie ? 1 : limits.highestLevel);
            }
        }
    }
}

TEST_F(Tricks, AStrangersStringIsReadAsFarAsItMakesSense) {
    // Only position 1 holds a readable number, so trick 1 comes at level 3 and ollies at level 1
    // fill the rest. The last number stands at position 502, far beyond the tricks there are.
    const std::string hostile = "x,3," + std::string(500, ',') + "1";
    EXPECT_THAT(Ids(tricks.GetTrickQueueByStr(hostile)), ElementsAre(1, 122, 122, 122, 122, 122, 122, 122));
    EXPECT_THAT(tricks.GetTrickQueueLvByStr(hostile), ElementsAre(3, 1, 1, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace tw
