// Whole games whose saves cannot be written for a while.

#include "state/save_failure.hpp"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "support/full_disk.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The disk is written in the background, on a thread that a busy machine may hold up.
template <class Condition>
void PlayUntil(Driver& game, Condition isDone) {
    // Gives up after 10'000 frames, at least ten seconds of sleep, and returns without a word, so
    // callers must check the condition themselves afterwards.
    for (int frame = 0; frame < 10'000 && !isDone(); ++frame) {
        game.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct UnwritableSave : testing::Test {
    DriverSettings Settings() const { return {.dataFolder = folder.Path(), .isOffline = true}; }
    // Outlives the games of a test, so a second Driver finds what the first one left.
    const TempDir folder;
};

TEST_F(UnwritableSave, AFullDiskIsSaidOnceAndWhatWaitedIsWrittenOnceThereIsRoom) {
    {
        Driver game(Settings());
        Prefs().Save();  // the start's own writes are over
        {
            const FullDisk full;
            DB::instance().AddExNum(30);
            PlayUntil(game, [&] { return game.Value("dialog") != ""; });
            EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("no room left"));
            game.Run("tap btnOk");
            // The dialog was closed, so this second unsaved change must not open it again. Both
            // amounts have to reach the disk later: 30 + 5 gives the 35 EX that the next game
            // reads.
            DB::instance().AddExNum(5);
            game.Run("wait 12\nexpect dialog \"\"");
            // A purchase that fails says why, and a request that fails meanwhile still blames the network.
            EXPECT_FALSE(DB::instance().IncreaseSlot());
            EXPECT_THAT(SaveFailedText(), HasSubstr("no room left"));
            EXPECT_EQ(ConnectionFailedText(), "Failed to data connection.");
        }
        const auto isSaved = [] { return !Prefs().WriteFailure(); };
        PlayUntil(game, isSaved);
        EXPECT_TRUE(isSaved());
        // With the write failure over, the disk is no longer blamed and the general text returns.
        EXPECT_EQ(SaveFailedText(), "Failed to data connection.");
    }
    const Driver game(Settings());
    EXPECT_EQ(DB::instance().CurrentEx, 35);
}

TEST_F(UnwritableSave, AQuitWhileProgressCannotBeWrittenWaitsOnceToSaySo) {
    Driver game(Settings());
    Prefs().Save();
    const FullDisk full;
    DB::instance().AddExNum(30);
    Device& device = Device::Current();
    device.RequestQuit();
    game.Frame();
    // The first request is withdrawn by the frame that handles it, the notice is there a frame
    // later, and the repeated request stands.
    EXPECT_FALSE(device.IsQuitRequested());
    game.Frame();
    EXPECT_THAT(game.Value("dialog").AsString(), AllOf(HasSubstr("no room left"), HasSubstr("Quit again")));
    device.RequestQuit();
    game.Frame();
    EXPECT_TRUE(device.IsQuitRequested());
}

TEST_F(UnwritableSave, AFreeDrawRefusedOnAFullDiskSaysThatNoDrawWasMade) {
    std::string tricks;
    {
        Driver game(Settings());
        Prefs().Save();
        tricks = DB::instance().dbTrick.StrTrick;
        game.Run("tap BtnMenu\n tap btnEditTrick\n tap btnNewTrick\n expect texts.txGet1X FREE");
        // Declared after the game, so it ends first: the game closes with room on the disk, and a
        // draw that was still waiting could be written then and show in the second game.
        const FullDisk full;
        game.Run("tap btnGet1\n tap btnYes");
        // The draw is undone rather than kept waiting, so the text must not promise a later write.
        EXPECT_THAT(
            game.Value("dialog").AsString(),
            AllOf(HasSubstr("no room left"), HasSubstr("No trick was drawn"), Not(HasSubstr("as soon as"))));
        EXPECT_EQ(DB::instance().dbTrick.StrTrick, tricks);
        game.Run("tap btnOk\n expect camera !GACHA\n expect texts.txGet1X FREE");
    }
    const Driver game(Settings());
    EXPECT_EQ(DB::instance().dbTrick.StrTrick, tricks);
}

TEST_F(UnwritableSave, AQuitNoticeOverTheBattlesLastMessageLeavesItsWayOutOfTheBattle) {
    Driver game({.dataFolder = folder.Path()});
    game.Run(R"(tap BtnMenu
                tap btnGoOnline
                tap btnBattle
                tap btnYes
                until camera BATTLEPAUSE 60
                until texts.txCountDown GO! 10)");
    game.OwnSkater().score->TotalScoreBattle = 99998.5f;
    game.Run("until widgets.btnEnd true 70\n tap btnEnd\n expect dialog \"Got 15 EX\"");
    // Writes what the battle left, so that the 1 EX below is what the full disk keeps from being
    // saved.
    Prefs().Save();
    const FullDisk full;
    DB::instance().AddExNum(1);
    Device::Current().RequestQuit();
    game.Wait(0.1);
    EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr("Quit again"));
    // The notice lies over the battle's message instead of replacing it. Closing it must bring
    // that message back, with the button that leads out to the park still working.
    game.Run("tap btnOk\n expect dialog \"Got 15 EX\"\n tap btnOk\n until scene SoloPark 1");
}

// A slash opens the new line rather than ending the old one, and a name that is too long by itself
// stays in one piece.
TEST(SaveFolderLines, ALongFolderIsBrokenOnlyAfterItsSlashes) {
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/tarnwick", "/tmp/tarnwick"},
        {"/home/alexandra/.local/share/tarnwick", "/home/alexandra/.local/share\n/tarnwick"},
        {"/a/name_that_is_longer_than_any_line_can_be_at_all/b",
         "/a\n/name_that_is_longer_than_any_line_can_be_at_all\n/b"},
    };
    for (const auto& [folder, lines] : cases) EXPECT_EQ(saved::FolderLines(folder), lines);
}

}  // namespace
}  // namespace tw
