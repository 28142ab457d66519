/*
 * Checks the player's state as DB keeps it: coins, daily limits, ranks, unlocks, looks, opponents,
 * missions and videos. A FreshDevice gives each test stores and a clock of its own. Values go in
 * through DB or straight into Prefs and Vorlix, and are read back from the other side, often after
 * RestartDevice, which shows that they were stored and not just held in memory. Texts that come
 * from elsewhere are also given in broken forms.
 */
#include "state/db.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/text.hpp"
#include "state/language.hpp"
#include "store/vorlix.hpp"
#include "support/fresh_device.hpp"

namespace tw {
namespace {

// Asks for the instance at each use, so that no test holds a reference to it across a restart.
DB& db() {
    return DB::instance();
}

struct GameState : testing::Test, FreshDevice {
    // Moves the clock before restarting, so that whatever runs at the start already sees the new
    // time. Calls add up, as each one counts from the time the last one left.
    void RestartAfter(double hours, double seconds) {
        utcNow = utcNow.AddHours(hours).AddSeconds(seconds);
        RestartDevice();
    }
};

TEST(FirstRun, EachDeviceHasAStateOfItsOwnInItsOwnLanguage) {
    for (const auto& [system, shown] : {std::pair{"ja", "はい"}, {"ru", "Yes"}}) {
        const FreshDevice device(system);
        EXPECT_EQ(Tr("はい", "Yes"), shown);
        EXPECT_EQ(Prefs().GetString("Fps"), "True");
        EXPECT_EQ(Vorlix::ReadEncString("CB_RECOVER"), "02/01/2019 00:00:00");
        EXPECT_EQ(db().CurrentCoin, 300);
        // Empties the purse of the first device, so the 300 coins read on the second show that
        // nothing was carried over. That device also shows that a system language such as Russian
        // falls back to English.
        db().CurrentCoin = 0;
    }
}

TEST_F(GameState, StoredSettingsHoldOverTheDefaults) {
    Prefs().SetString("Language", "ja");
    Prefs().SetString("Fps", "False");
    Prefs().SetInt("Multiplayer", -1);
    EXPECT_TRUE(IsJapanese());
    EXPECT_EQ(db().IsAllowMO, -1);
    EXPECT_EQ(Device::Current().TargetFrameRate(), 30);
}

// Each call returns what it really credited, and the stored EX is the sum of those: 0 + 2 + 10 =
// 12.
TEST_F(GameState, RidingEarnsAtMostTenEx) {
    EXPECT_EQ(db().AddEx(3, 1999), 0);
    EXPECT_EQ(db().AddEx(7, 3999), 2);
    EXPECT_EQ(db().AddEx(25, 12000), 10);
    EXPECT_EQ(Vorlix::ReadEncInt("EX", 0), 12);
}

// The windows are tested on both sides of their last second. At exactly 22 hours Exed still holds
// and a second battle is counted, but that battle does not prolong the window, for one second
// later the count is 0. The release date follows the same pattern at 24 hours, which is 22 hours
// and 1 second plus 2 hours less 1 second.
TEST_F(GameState, DailyWindowsRunFromTheirFirstUse) {
    db().FluctEx();
    db().FluctCountBattle();
    db().SetLastRelease();
    RestartAfter(22, 0);
    db().FluctCountBattle();
    EXPECT_TRUE(db().Exed);
    EXPECT_EQ(db().CountBattle, 2);

    RestartAfter(0, 1);
    EXPECT_FALSE(db().Exed);
    EXPECT_EQ(db().CountBattle, 0);

    RestartAfter(2, -1);
    EXPECT_FALSE(db().IsParkReleaseDate());
    RestartAfter(0, 1);
    EXPECT_TRUE(db().IsParkReleaseDate());
}

// With no time stored yet an update is due at once. After one it is due again only when more than
// 30 minutes have gone by, not at exactly 30.
TEST_F(GameState, TheParkListLastsHalfAnHour) {
    EXPECT_TRUE(db().IsTimeUpdateParkList());
    db().SetTimeUpdateParkList(true);
    utcNow = utcNow.AddMinutes(30);
    EXPECT_FALSE(db().IsTimeUpdateParkList());
    utcNow = utcNow.AddSeconds(1);
    EXPECT_TRUE(db().IsTimeUpdateParkList());
}

// The stored 5 visitors grow by 2 + 0 + 1 to 8, and Ex by 7 + 0 + 2 to 9. The empty page in the
// middle must not reset the sums.
TEST_F(GameState, EachPageOfVisitsAddsToWhatTheLoginCredited) {
    Vorlix::Write("NUM_VISITOR", 5);
    db().GetVisitor(7, 2);
    db().GetVisitor(0, 0);
    db().GetVisitor(2, 1);
    EXPECT_EQ(db().CurrentEx, 9);
    EXPECT_EQ(db().VisitAddEx, 9);
    EXPECT_EQ(db().VisitAddVisitor, 3);
    EXPECT_EQ(Vorlix::ReadInt("NUM_VISITOR", 0), 8);
}

// The newest place stands first, so order matters and not just the sum. The second and third
// histories hold the same ten numbers in reverse: with 10 and 2 as the oldest the class is S, with
// them as the newest it is D. A -1 fills a slot without a result, and text that cannot be read
// gives N.
TEST_F(GameState, RecentPlacesWeighMostInTheClass) {
    const std::pair<const char*, const char*> classes[] = {{"1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "G"},
                                                           {"1,1,1,1,1,1,1,1,2,10", "S"},
                                                           {"10,2,1,1,1,1,1,1,1,1", "D"},
                                                           {"1,2,1,2,1,2,1,2,1,2", "A"},
                                                           {"2,2,2,2,2,2,2,2,2,2", "B"},
                                                           {"5,5,5,5,5,5,5,5,5,5", "F"},
                                                           {"1,1,oops", "N"}};
    for (const auto& [history, letter] : classes) EXPECT_EQ(db().GetClass(history), letter) << history;

    db().UpdRankHistory(4);
    db().UpdRankHistory(2);
    EXPECT_EQ(db().CurrentRankHistory, "2,4,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(db().GetSumRank(db().CurrentRankHistory), 86);
}

TEST_F(GameState, EarlyObjectUnlocksAreRepaired) {
    const std::string current = db().StrUnlockJib;
    // The counts 0 and 1 for objects 70 and 71 are below the starting 5 and 2 and are raised to
    // them, while the 4 for object 72 is above its starting 1 and stays.
    ASSERT_TRUE(db().SetStrJib(text::ReplaceAll(current, "70,5,71,2,72,1", "70,0,71,1,72,4")));
    EXPECT_EQ(db().StrUnlockJib, text::ReplaceAll(current, "72,1", "72,4"));
    EXPECT_EQ(db().dbJib.GetStockInfo(72)->Remain, 4);
    EXPECT_EQ(db().dbJib.GetStockInfo(74)->Stock, JibStockInfo::kUnlimited);
    EXPECT_EQ(db().dbJib.GetStockInfo(58), nullptr);
}

// The first item costs nothing and the second is refused. The third takes exactly the 300 coins
// left, so a purse that just covers the price is enough, and the refusal before it cannot have
// taken anything.
TEST_F(GameState, ALookItemIsPaidOnceAndNeverOnCredit) {
    EXPECT_TRUE(db().GetItem(0, 2));
    EXPECT_EQ(db().CurrentCoin, 300);
    EXPECT_FALSE(db().GetItem(1, 2));
    EXPECT_TRUE(db().GetItem(4, 1));
    EXPECT_EQ(db().CurrentCoin, 0);
}

TEST(Wear, AStrangersTextAlwaysGivesALookThatCanBePutOn) {
    // Holds the highest number allowed in each of the 17 fields. The third hostile text goes one
    // beyond in every field and adds two more, so it falls back to the default throughout.
    const char* sound = "1,9,9,6,3,9,9,9,9,9,9,9,9,2,2,4,2";
    EXPECT_EQ(Wear::Parse(sound).value().ToText(), sound);
    EXPECT_EQ(Wear().ToText(), Wear::kDefaultText);

    // FromText mends field by field and keeps what it can, such as Persons 1 before a row of bad
    // values, whereas Parse refuses the whole text. In the last text each number is within its own
    // limit, but they do not go together with body 2.
    const std::pair<const char*, Wear> hostile[] = {
        {"", {}},
        {"1,x,-1,7,4,99999999999", {.Persons = 1}},
        {"5,10,10,7,4,10,10,10,10,10,10,10,10,3,3,5,3,0,0", {}},
        {"2,2,1,1,2,0,0,9,2,1,0,0,4,0,0,0,0", {.Persons = 2, .ColorPerson = 0}},
    };
    for (const auto& [given, worn] : hostile) {
        EXPECT_EQ(Wear::FromText(given), worn) << given;
        EXPECT_FALSE(Wear::Parse(given)) << given;
    }
}

// Fields are parted by semicolons and records by slashes, and an empty class is sent as N. Reading
// the text twice over must fill the stock just once, and records with too few fields, a bad look
// or bad trick numbers must leave it as it is.
TEST_F(GameState, TheOpponentStockTravelsAsText) {
    const std::string wear(Wear::kDefaultText), tricks = db().dbTrick.GetStrTricksByClass(8);
    for (int i = 0; i < 9; ++i)
        db().BotStock[i] = {"id" + std::to_string(i), "名", wear, tricks, i ? "S" : ""};
    const auto stock = db().BotStock;
    const std::string sent = db().GetStrBotStock();
    EXPECT_TRUE(sent.starts_with("id0;名;" + wear + ";" + tricks + ";N/id1;"));

    db().BotStock = {};
    db().SetBotStockByStr(sent + "/" + sent);
    db().SetBotStockByStr("too;few/");
    db().SetBotStockByStr("id;name;9,9;" + tricks + ";G/id;name;" + wear + ";-5,2000000000;G");
    EXPECT_EQ(db().BotStock, stock);
}

TEST_F(GameState, MissionRecordsAreStoredAsTwentyFiveNumbers) {
    const auto stored = [] { return text::Split(Vorlix::ReadEncString("MISSION_RECORD"), ','); };
    db().dbMis.SaveRecord(3, 1500);
    std::vector<std::string> expected(DBMission::kRecordSlots, "0");
    expected[3] = "1500";
    EXPECT_EQ(stored(), expected);

    // Three records too many are stored, with a gap at index 19. Missions count from 1, so the
    // next one is 20. The last value kept is 150024, from index 24, and the next save writes the
    // shortened list back.
    std::vector<int> longer(DBMission::kRecordSlots + 3);
    std::ranges::generate(longer, [n = 0]() mutable { return 150000 + n++; });
    longer[19] = 0;
    Vorlix::WriteEnc("MISSION_RECORD", text::Join(longer, ","));
    RestartDevice();
    EXPECT_EQ(db().dbMis.GetNowMission(), 20);
    EXPECT_EQ(db().dbMis.Records.back(), 150024);
    db().dbMis.SaveRecord(19, 150000);
    EXPECT_EQ(stored().size(), DBMission::kRecordSlots);
    EXPECT_TRUE(db().dbMis.IsCleared(19));
}

// The chosen slot comes first in the stored text, followed by the clip's fields with @ between
// them. Saving null adds no clip and stores ListMyVideo as it stands, here with the entry pushed
// just before.
TEST_F(GameState, SavedVideosOutlastTheRun) {
    const InfoMyVideo clip{.makeDate = "2024-05-01 10:20:5", .detail = "OLLIE - KICK FLIP", .customLevel = 3};
    db().SelectVideoSlot = 2;
    db().SaveVideoInfo(&clip);
    EXPECT_EQ(Prefs().GetString("Video"), "2@-1@2024-05-01 10:20:5@OLLIE - KICK FLIP@3@0@0@0@0@@0");

    db().ListMyVideo.push_back({0, 1, "made", "line", 2, 3, 4, 5, 6, 7, "released"});
    db().SaveVideoInfo(nullptr);
    const auto videos = db().ListMyVideo;
    RestartDevice();
    EXPECT_EQ(db().ListMyVideo, videos);
}

}  // namespace
}  // namespace tw
