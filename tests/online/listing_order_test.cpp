/*
 * Feeds small hand-made lists to the functions that order parks and videos, and checks the order
 * that comes out. Most records carry a one-letter name or id, which Spell joins into a word to
 * compare; the rotation test compares Order numbers instead.
 */
#include "online/listing_order.hpp"

#include <gmock/gmock.h>

#include "engine/platform/random.hpp"

namespace tw {
namespace {

template <class Record>
std::string Spell(const std::vector<Record>& records, std::string Record::*letter) {
    std::string word;
    for (const Record& record : records) word += record.*letter;
    return word;
}

TEST(ListingOrder, TheEightMostWorkedParksLeadAndTheRestAreNewestFirst) {
    std::vector<CloudParkNew> parks;
    for (const int work : {1, 5, 90, 5, 80, 70, 60, 50, 40, 30, 2}) {
        const int place = static_cast<int>(parks.size());
        parks.push_back(
            {.ReleaseDate = place, .OwnerName = {static_cast<char>('a' + place)}, .WorkAmount = work});
    }
    // The parks are named a to k in order of release. b and d tie at 5 for the eighth place and b,
    // earlier in the list, takes it; k, d and a follow by falling date.
    SortMostWorkedFirst(parks);
    EXPECT_EQ(Spell(parks, &CloudParkNew::OwnerName),
              "cefghijb"
              "kda");
}

TEST(ListingOrder, FeaturedParksWithAnOpenSharedRoomComeFirstInReverse) {
    std::vector<CloudParkPick> parks{{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};
    // B and D stand in that order among the parks and come out as D, B. C's room is not open and
    // E's is no "free_" room, so both stay behind with A in their old order.
    PromoteParksInPlay(
        parks,
        {{"free_D_x", 1, true}, {"free_B_x", 1, true}, {"free_C_x", 5, false}, {"battle_E_x", 1, true}});
    EXPECT_EQ(Spell(parks, &CloudParkPick::OwnerName), "DBACE");
}

TEST(ListingOrder, TheServicesFeaturedParksRotateThroughFourPatterns) {
    // The list runs from 59 down to 0, so the low numbers that lead the expected picks show that
    // Order counts, not the place in the input.
    std::vector<CloudParkPick> parks;
    for (int order = 59; order >= 0; --order) parks.push_back({.Order = order});
    const std::vector<int> expected[] = {
        {0, 2, 4, 46, 1, 47}, {0, 1, 4, 45, 2, 47}, {1, 3, 5, 47, 2, 48}, {2, 3, 6, 47, 4, 49}};
    for (int turn = 4; turn < 8; ++turn) {
        const auto picks = RotatePicks(parks, turn);
        ASSERT_EQ(picks.size(), 48u);
        std::vector<int> sample;
        // Places 23 and 24 lie on either side of the middle of the 48: on turn 4 the picks climb
        // 0, 2, 4 up to 46 and then start again at 1.
        for (const int place : {0, 1, 2, 23, 24, 47}) sample.push_back(picks[place].Order);
        EXPECT_EQ(sample, expected[turn - 4]);
    }
    EXPECT_EQ(RotatePicks({parks[0], parks[1]}, 0).size(), 2u);
}

TEST(ListingOrder, PlainVideosAndAPlayersSixthSinkBelowTheOthers) {
    std::vector<CloudVideo> videos;
    const auto addOlder = [&](const char* id, const char* user, int level) {
        videos.push_back({.ReleaseDate = 20260401120000000 - std::ssize(videos),
                          .UserName = user,
                          .UserDisplayName = user,
                          .CustomLevel = level,
                          .VideoID = id});
    };
    addOlder("p", "plain", 0);
    addOlder("q", "keen", 0);
    for (const char* id : {"1", "2", "3", "4", "5", "6"}) addOlder(id, "keen", 6);
    addOlder("m", "ME", 0);
    Random random(1);
    RankVideos(videos, "ME", random);
    // A video drops one group for being plain and one for coming after its user's first five. So p
    // and 6 drop once and q, which is both, twice; m is plain too but belongs to the viewer and
    // stays on top.
    EXPECT_EQ(Spell(videos, &CloudVideo::VideoID),
              "12345m"
              "p6"
              "q");
}

}  // namespace
}  // namespace tw
