// A game is killed again and again while it plays and saves. TARNWICK_KILLS sets how often.

#include <chrono>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "engine/image/image.hpp"
#include "engine/platform/files.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/replay_file.hpp"
#include "replay/video_slot.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "support/doomed_game.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

constexpr int kUsualKills = 12;
constexpr std::chrono::microseconds kLongestDelay(20'000);

// Every round changes the profile and the ground id before it saves, so a kill can land between
// two saves that differ.
void SaveProfileAndPark(Driver& game) {
    for (int i = 0; i < 10; ++i) {
        DB::instance().AddExNum(1);
        DB::instance().AddX(1, true);
        ParkEditor& editor = *game.OwnSkater().Park();
        // The value differs from round to round, so each save has a new park to write.
        editor.jibList->groundId = i;
        if (!editor.ReservePark()) throw DriveError("the park was not saved");
        game.Frame();
    }
}

void EmptyTheSlot(Driver& game) {
    // The data folder outlives each killed game, so an earlier round may have left a video.
    // Deleting it lets the next stage start from an empty slot.
    if (!DB::instance().ListMyVideo.empty()) game.Run("tap thmVideoSave[0]\ntap btnDelete\ntap btnYes");
}

std::function<void(Driver&)> Script(const char* script) {
    // Only the pointer is captured, so the text must outlive the function. String literals do.
    return [script](Driver& game) { game.Run(script); };
}

// The order matters, as each script goes on from the screen that the one before it left open: a
// replay is recorded, saved to the slot, then edited and saved over.
const std::function<void(Driver&)> kStages[] = {
    SaveProfileAndPark,
    Script("place 150 0 150 0 0\nstick push 0 1\nwait 5\ntap btnOllie\nwait 4\nstick push 0 0"),
    SaveProfileAndPark,
    Script("tap btnReplay\ntap btnRepList"),
    EmptyTheSlot,
    Script("tap thmVideoSave[0]\ntap btnYes\nuntil dialog \"Save Complete\" 2"),
    Script("tap btnOk\ntap thmVideoSave[0]\ntap btnEdit\ntap btnCamSwitcher\ntap btnRepOverwrite"),
    Script("tap btnYes\nuntil dialog \"Save Complete\" 2"),
};

class Kills : public testing::Test {
protected:
    DriverSettings Settings() const {
        return {.dataFolder = folder.Path(), .width = 320, .height = 180, .isOffline = true};
    }

    /// Writes a byte as it starts, and as it begins each stage.
    [[noreturn]] void Play(int progress) const noexcept {
        const auto announce = [&] { std::ignore = write(progress, ".", 1); };
        announce();
        Driver game(Settings());
        for (const auto& stage : kStages) {
            announce();
            stage(game);
        }
        // Keeps the process alive after the last stage, so that its end is still a kill.
        for (;;) pause();
    }

    /// Half of the kills come a moment into some stage, and half as soon as that stage touches a file.
    void PlayAndKill() {
        DoomedGame game([this](int progress) { Play(progress); });
        // With eight stages this waits for 1 to 9 bytes: 1 is the start of the process, and 9 is
        // the beginning of the last stage.
        EXPECT_TRUE(game.AwaitProgress(1 + random() % (std::size(kStages) + 1)));
        constexpr int kPatienceMs = 1000;
        // Returns after one to three file changes, or after a second if the stage writes nothing.
        const auto awaitWrites = [&] {
            FolderWatch(folder.Path(), IN_CREATE | IN_MODIFY | IN_DELETE)
                .Await(1 + random() % 3, kPatienceMs);
        };
        EXPECT_TRUE(game.KillSoon(random, awaitWrites, kLongestDelay)) << "It had died by itself";
    }

    const TempDir folder;
    // Left at its default seed, so the same sequence of choices is drawn in every run.
    std::mt19937 random;
};

TEST_F(Kills, TheProfileTheParkAndTheSlotsAlwaysLoad) {
    // This game is gone by the end of the statement, so it no longer holds the folder when the
    // first one to be killed starts.
    const Json before = Driver(Settings()).State();
    int ex = 0;
    const char* wanted = std::getenv("TARNWICK_KILLS");
    for (int kills = wanted ? std::stoi(wanted) : kUsualKills; kills > 0 && !HasFailure(); --kills) {
        PlayAndKill();

        const Driver game(Settings());
        const DB& db = DB::instance();
        EXPECT_EQ(game.Errors(), 0);
        for (const char* kept : {"user", "name", "objects"})
            EXPECT_EQ(game.Value(kept), before[kept]) << kept;
        // Compares with the value of the round before and stores the new one: after 20, a load of
        // 27 passes and one of 13 fails.
        EXPECT_GE(db.CurrentEx, std::exchange(ex, db.CurrentEx));
        // A listed video needs both of its files, a replay that parses and a picture that decodes.
        for (const InfoMyVideo& video : db.ListMyVideo) {
            EXPECT_NO_THROW(ReplayDataForJson::Parse(files::Read(db.GetReplayJsonPath(video.slotId))));
            EXPECT_TRUE(DecodeImage(AsBytes(files::Read(SlotPicturePath(video.slotId)))));
        }
        for (const std::string& name : files::List(folder.Path()))
            EXPECT_EQ(name.find("unreadable"), name.npos);
    }
    EXPECT_GT(ex, 0) << "Nothing was ever saved";
}

}  // namespace
}  // namespace tw
