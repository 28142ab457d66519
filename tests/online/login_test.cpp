/*
 * Takes a player through registration, restarts and damaged saves, and checks what the next login
 * loads, what it logs and what it leaves on disk. The damage tests mostly share one path: quit,
 * spoil a stored field, remove the last-good copy, restart the device, log in and compare. State
 * is read through the one DB instance, so a restart or a new login has to come between a change
 * and the check that it was stored.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "online/connect_local.hpp"
#include "online/connect_time.hpp"
#include "state/save_opening.hpp"
#include "store/vorlix.hpp"
#include "support/fresh_player.hpp"
#include "support/logged_errors.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

struct Login : testing::Test, LoggedErrors, FreshPlayer {
    static DB& db() { return DB::instance(); }

    std::string SavePath() const { return dataFolder.Path("preferences.json"); }

    /// Has the next run find the field so, with no copy of an earlier start to take it from. Returns the
    /// whole save as that run finds it.
    std::string Damage(const std::function<void()>& write) {
        // The game has to be gone before the field is written, or its own saving could replace the
        // damage.
        Quit();
        write();
        files::Remove(SavePath() + ".last-good");
        RestartDevice();
        return files::Read(SavePath());
    }

    // Writes the same text through either of the two Vorlix writers, so that a field can be wrong
    // in its form as well as in its content.
    std::string Damage(const std::string& key, const std::string& stored, bool isEncrypted) {
        return Damage([&] { isEncrypted ? Vorlix::WriteEnc(key, stored) : Vorlix::Write(key, stored); });
    }

    /// Expects one logged error, which names the field and the copy that it kept of `found`.
    void ExpectReported(const std::string& key, const std::string& found) {
        // The spaces around the key keep "EX" from matching a message about "EX_RECOVER", or
        // "TRICK" one about "TRICK_EXP".
        ASSERT_THAT(texts, ElementsAre(HasSubstr(" " + key + " ")));
        // The copy's path starts with the save's own path and runs to the end of the message, so
        // nothing may follow it there.
        EXPECT_EQ(files::Read(texts[0].substr(texts[0].find(SavePath()))), found);
    }
};

TEST_F(Login, TheFirstStartRegistersAndTheNextFindsEverythingAsItWasLeft) {
    EXPECT_THAT(db().UserID, MatchesRegex("[a-z0-9]{32}"));
    EXPECT_THAT(db().UserDisplayName, MatchesRegex("[A-Z]{5,8}"));
    EXPECT_EQ(db().GetTotalX(), 10);
    EXPECT_EQ(db().GapDeviceTime, -9 * 3'600'000);
    const std::string id = db().UserID;
    const std::string name = db().UserDisplayName;
    const DateTime firstLogin = utcNow;

    db().AddExNum(120);
    db().dbTrick.AddExp(117);
    db().dbTrick.GetGachaResult(1, 0, 4, {}, {});
    db().dbTrick.queueTrickA[5] = db().dbTrick.GetTrickInfo(75);
    db().dbTrick.SaveQueueTricks();
    db().dbMis.SaveRecord(0, 50);
    db().FluctCoin(600, true);
    db().UnlockJibSave(59, 300, {}, {});
    db().GetItem(5, 3);
    db().SetTextures(Wear{.TexDecks = 3}.ToValues());
    db().GetItemSave({});
    db().AddX(45, false);
    db().IncreaseSlot();
    db().UpdRankHistory(2);
    db().connect->SaveBattleResult();
    db().SwitchAutoManual(1);

    // The clock moves on so that the two logins differ: DateLastLogin then has to give the first
    // one's time, not that of the login just made.
    utcNow = utcNow.AddDays(1);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(db().UserID, id);
    EXPECT_EQ(db().UserDisplayName, name);
    EXPECT_EQ(db().LoginCount, 2);
    EXPECT_EQ(db().DateLastLogin, firstLogin);
    EXPECT_EQ(db().CurrentEx, 120);
    EXPECT_EQ(db().dbTrick.GetScore(110), 120);
    EXPECT_EQ(db().dbTrick.GetTrickA(5)->Name, "VARIAL KICK FLIP");
    EXPECT_EQ(db().dbMis.GetNowMission(), 2);
    // 600 coins came in and the unlocking took 300.
    EXPECT_EQ(db().CurrentCoin, 300);
    EXPECT_EQ(db().dbJib.GetStockInfo(59)->Stock, 1);
    EXPECT_EQ(db().ClothUnlocks[5][3], 1);
    EXPECT_EQ(db().Textures["TexDecks"], 3);
    // The 10 X of the start and the 45 added make 55. With 5 left, 50 were spent, and the free
    // ones ran out while charged ones remained.
    EXPECT_EQ(db().CurrentFreeX, 0);
    EXPECT_EQ(db().CurrentChargedX, 5);
    EXPECT_EQ(db().SlotNum, 4);
    EXPECT_EQ(db().GetLastRank(), 2);
    EXPECT_EQ(db().AutoManual, 1);
    EXPECT_THAT(texts, IsEmpty());
}

TEST_F(Login, CoinsAreRoundedUpToWhatCanBeSpent) {
    // Coins load as a multiple of 300, rounded up: 301 becomes 600 and 600 stays. A debt becomes
    // 0.
    for (const auto& [stored, loaded] : {std::pair{-50, 0}, {301, 600}, {600, 600}}) {
        Vorlix::WriteEnc("COIN", stored);
        Restart();
        EXPECT_EQ(db().CurrentCoin, loaded);
    }
}

TEST_F(Login, TheLastLoginDateNeverGoesBackAndOldProfilesKeepItElsewhere) {
    const DateTime first = utcNow;
    utcNow = first.AddDays(-3);
    // One restart would not be enough. DateLastLogin gives the login before the present one, so it
    // takes a second restart to show whether the first stored its earlier time.
    Restart();
    Restart();
    EXPECT_EQ(db().DateLastLogin, first);

    Vorlix::RemoveField("LAST_LOGIN_DATE");
    // The older field is text with the month first, so this is the first of February.
    Prefs().SetString("lastUtc", "02/01/2019 00:00:00");
    Restart();
    EXPECT_EQ(db().DateLastLogin.ToDayNumber(), 20190201);
}

TEST_F(Login, ALostIdentityFailsAndLeavesTheProfileAlone) {
    // Without the copy that registration kept there is nothing to fall back on.
    files::Remove(SavePath() + ".last-good");
    Vorlix::RemoveField("LOGIN_COUNT");
    EXPECT_FALSE(Restart());
    // The count goes back in so that the loop below fails on the id alone.
    Vorlix::Write("LOGIN_COUNT", 1);

    for (const bool isEncrypted : {false, true}) {
        // Registration makes ids of 32 small letters and digits, and this text is not of that
        // form.
        const std::string found = Damage("U", "../../etc/passwd", isEncrypted);
        EXPECT_FALSE(LogIn());
        EXPECT_EQ(db().UserID, "");
        // The file is compared after quitting, so that anything written on the way out would show
        // as well.
        Quit();
        EXPECT_EQ(files::Read(SavePath()), found);
    }

    EXPECT_THAT(saved::FailureNotice(), HasSubstr("no earlier copy"));
    // A save that cannot be parsed at all is a different case: the login succeeds, with a new
    // player and a notice that says so.
    files::Replace(SavePath(), "{");
    EXPECT_TRUE(Restart());
    EXPECT_THAT(saved::StartNotice(), HasSubstr("a new\nplayer"));
}

TEST_F(Login, AnyOtherDamagedFieldIsNamedKeptAndFallsBack) {
    // LOGIN_COUNT belongs here because a damaged count falls back, whereas a missing one fails the
    // login, as the test above shows.
    const char* const keys[] = {
        "FREE_X",     "CHARGED_X",       "COIN",           "WEAR",        "TRICK",        "UNLOCK_WEAR",
        "UNLOCK_JIB", "LAST_LOGIN_DATE", "LOGIN_COUNT",    "EX",          "RANK_HISTORY", "NUM_VISITOR",
        "SLOT",       "TRICK_EXP",       "MISSION_RECORD", "EX_RECOVER",  "COUNT_BATTLE", "QueueTrick",
        "VT",         "Video",           "NumAsk",         "Multiplayer", "AutoManual",   "DontShowManual"};
    Quit();
    const std::string sound = files::Read(SavePath());
    for (const std::string key : keys) {
        for (const bool isEncrypted : {false, true}) {
            SCOPED_TRACE(key);
            // Each round starts from the same sound save, so damage does not add up from one key
            // to the next.
            files::Replace(SavePath(), sound);
            const std::string found = Damage(key, "1,1", isEncrypted);
            // ExpectReported wants exactly one error, so whatever was logged before this login has
            // to go.
            texts.clear();

            ASSERT_TRUE(LogIn());
            ExpectReported(key, found);
            // The other values checked are the same whichever field was damaged, which shows that
            // the harm does not spread. SLOT itself falls back to 3.
            EXPECT_EQ(db().CurrentCoin, key == "COIN" ? 0 : 300);
            EXPECT_EQ(db().SlotNum, 3);
            EXPECT_EQ(db().dbTrick.GetTrickA(7)->ID, 122);
            EXPECT_EQ(db().GetClass(db().CurrentRankHistory), "N");
            Quit();
        }
    }
}

TEST_F(Login, ANumberInPlaceOfATextIsNamedKeptAndFallsBack) {
    // Each field first gets a value unlike its fallback, such as "ja" against "en"; otherwise
    // falling back would look the same as loading.
    Prefs().SetString("Language", "ja");
    Prefs().SetString("Fps", "False");
    db().SetLastGetViews();
    db().ChangeName("SKATER");
    db().dbTrick.SaveQueueTricks();
    const InfoMyVideo clip{.makeDate = "2026-04-01 12:00:0", .detail = "OLLIE"};
    db().SaveVideoInfo(&clip);
    Quit();
    const std::string sound = files::Read(SavePath());
    for (const std::string key :
         {"Language", "Fps", "VT", "Video", "QueueTrick", "DISPLAY_NAME", "LOGIN_COUNT", "COIN"}) {
        SCOPED_TRACE(key);
        files::Replace(SavePath(), sound);
        const std::string found = Damage([&] { Prefs().SetInt(key, 11); });
        texts.clear();

        ASSERT_TRUE(LogIn());
        ExpectReported(key, found);
        // Each check below names one key and expects the fallback for that key and the stored
        // value for all others.
        EXPECT_EQ(db().Lang, key == "Language" ? "en" : "ja");
        EXPECT_EQ(db().IsFpsFull, key == "Fps");
        EXPECT_EQ(db().LastGetViews == 0, key == "VT");
        EXPECT_EQ(db().ListMyVideo.empty(), key == "Video");
        EXPECT_EQ(db().dbTrick.GetTrickA(0)->ID == 122, key == "QueueTrick");
        EXPECT_EQ(db().UserDisplayName.empty(), key == "DISPLAY_NAME");
        // Registration counted 1 and this login makes 2; with the count lost, this login is the
        // first again.
        EXPECT_EQ(db().LoginCount, key == "LOGIN_COUNT" ? 1 : 2);
        EXPECT_EQ(db().CurrentCoin, key == "COIN" ? 0 : 300);
        Quit();
    }
}

TEST_F(Login, DamagedCountsAndListsNeitherHideSlotsNorResetWhatTheyGuard) {
    Vorlix::WriteEnc("SLOT", 6);
    db().SelectVideoSlot = 1;
    const InfoMyVideo clip{.detail = "OLLIE"};
    db().SaveVideoInfo(&clip);
    // The replay files are what the login can still go by once both the list and the slot count
    // are unreadable.
    for (const int slot : {1, 4}) files::Replace(db().GetReplayJsonPath(slot), "{}");
    Quit();
    Vorlix::Write("SLOT", "1,1");
    Vorlix::Write("COUNT_BATTLE", "1,1");
    Prefs().SetInt("Video", 11);
    const std::string window = Prefs().GetString("CB_RECOVER");
    files::Remove(SavePath() + ".last-good");
    RestartDevice();

    ASSERT_TRUE(LogIn());
    std::vector<int> listed;
    for (const InfoMyVideo& video : db().ListMyVideo) listed.push_back(video.slotId);
    EXPECT_THAT(listed, testing::UnorderedElementsAre(1, 4));
    // One more than the highest slot found, 4. The usual fallback of 3 would leave that video out
    // of reach.
    EXPECT_EQ(db().SlotNum, 5);
    EXPECT_EQ(db().CountBattle, 0);
    Quit();
    // The fallback of 0 holds for this run alone: the stored count and its recovery time stay as
    // they were.
    EXPECT_EQ(Prefs().GetString("COUNT_BATTLE"), "1,1");
    EXPECT_EQ(Prefs().GetString("CB_RECOVER"), window);
}

TEST_F(Login, ADamagedCollectionLeavesTheTrickSetAsStored) {
    std::vector<std::string> copies = text::Split(db().dbTrick.StrTrick, ',');
    // StrTrick holds the number of copies of each trick, in order of trick id, so this gives the
    // player one of trick 75 to put in the set.
    copies[75] = "1";
    ASSERT_TRUE(db().dbTrick.SetTricksByStr(text::Join(copies, ",")));
    ASSERT_TRUE(db().connect->connectLocal->SaveTrick());
    db().dbTrick.queueTrickA[5] = db().dbTrick.GetTrickInfo(75);
    db().dbTrick.SaveQueueTricks();
    const std::string set = Prefs().GetString("QueueTrick");
    Damage("TRICK", "1,1", true);

    // The collection falls back, yet the set keeps trick 75, and saving it again writes the same
    // text.
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(db().dbTrick.GetTrickA(5)->ID, 75);
    db().dbTrick.SaveQueueTricks();  // as going into a battle does
    Quit();
    EXPECT_EQ(Prefs().GetString("QueueTrick"), set);
}

TEST_F(Login, TheDeviceClockStandsInForAnAnswerThatIsNoTime) {
    const double deviceTime = utcNow.UnixMilliseconds();
    // The time is taken from the second member, whatever its name, as a number or as text. It has
    // to be in milliseconds: 1695513600 is in seconds and is turned down, as is an answer with a
    // single member.
    const std::pair<const char*, double> answers[] = {
        {R"({"statusCode":200,"body":"1695513600123"})", 1695513600123},
        {R"({"a": 1, "b": 1695513600123})", 1695513600123},
        {R"({"a":1,"b":1695513600})", deviceTime},
        {R"({"a":1695513600123})", deviceTime},
        {R"({"a":1,"b":"a quarter past nine"})", deviceTime},
    };
    for (const auto& [payload, expected] : answers) {
        int outcome = 0;
        db().connect->connectTime->TakeAnswer(
            payload, [&] { ++outcome; }, [&] { --outcome; });
        // Success adds one and failure takes one away, so calling both would give 0 and calling
        // one twice would give 2 or -2.
        EXPECT_EQ(outcome, expected == deviceTime ? -1 : 1) << payload;
        EXPECT_EQ(db().UtcMilSec, expected) << payload;
    }

    // The last answer above left the device's time in force. From there the clock runs on with the
    // game's frames, 90 seconds here, and ignores the device's jump of 100 days; GetUtcTime(true)
    // stays at the moment that was taken.
    const DateTime atLogin = utcNow;
    utcNow = utcNow.AddDays(100);
    runtime->Frame(90);
    EXPECT_EQ(db().GetUtcTime(false), atLogin.AddSeconds(90));
    EXPECT_EQ(db().GetUtcTime(true), atLogin);
}

}  // namespace
}  // namespace tw
