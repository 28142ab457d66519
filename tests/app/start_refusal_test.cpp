// Games that cannot take their data folder when they start: they open the window, say why in the
// player's language, write nothing, and let the player quit. A player who has a save plays on instead,
// and hears why it cannot be written.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "state/db.hpp"
#include "support/built_program.hpp"
#include "support/child_process.hpp"
#include "support/full_disk.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::HasSubstr;

struct Notice {
    std::string language, says;
};
const Notice kInUse[] = {{"en", "Another Tarnwick is using"}, {"ja", "ほかの Tarnwick が"}};
const Notice kFullDisk[] = {{"en", "no room left on the disk,\nso the game cannot start"},
                            {"ja", "ディスクの空きが足りないため\nゲームを始められません"}};
const Notice kFullDiskInGame[] = {{"en", "no room left on the disk,\nso the game cannot be saved"},
                                  {"ja", "ディスクの空きが足りないため\nゲームを保存できません"}};
const Notice kReadOnlyInGame[] = {{"en", "cannot be saved, for this\nfolder cannot be written to"},
                                  {"ja", "このフォルダに書き込めないため\nゲームを保存できません"}};
const Notice kReadOnly[] = {{"en", "The game cannot start, for this\nfolder cannot be written to"},
                            {"ja", "このフォルダに書き込めないため\nゲームを始められません"}};

/// Some games here take their data folders on a disk of their own, which is filled or made read-only
/// for real: the system then refuses writes as it does on a player's machine, for root too.
struct StartRefusal : testing::Test {
    /// False where this machine lets no test mount a filesystem; `disk` then says why.
    bool MountSmallDisk() {
        disk.emplace();
        return disk->IsMounted();
    }

    DriverSettings OnDisk(const std::string& folder, const std::string& language = "en") const {
        return {.dataFolder = disk->Path(folder), .language = language, .isOffline = true};
    }

    /// A game started on a folder of the small disk as it is, which must have refused it with `notice`.
    void ExpectRefusal(const std::string& folder, const Notice& notice) const {
        const Driver game(OnDisk(folder, notice.language));
        EXPECT_EQ(game.Value("scene"), "StartNotice") << notice.language;
        EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr(notice.says));
    }

    std::optional<SmallDisk> disk;
};

TEST_F(StartRefusal, ASecondGameOnAFolderInUseSaysSoInItsWindowAndTouchesNothing) {
    const TempDir folder;
    Driver first({.dataFolder = folder.Path(), .isOffline = true});
    Prefs().Save();
    const auto names = files::List(folder.Path());
    const std::string saved = files::Read(folder.Path("preferences.json"));
    for (const auto& [language, says] : kInUse) {
        ChildProcess second(
            {BuiltProgram("tarnwick-drive"), "--offline", "--lang", language, "--data", folder.Path(), "-"});
        second.Tell("state scene\nstate dialog\nstate widgets\n");
        EXPECT_EQ(second.Await("\"StartNotice\""), "");
        EXPECT_THAT(second.Await("\""), AllOf(HasSubstr(says), HasSubstr(folder.Path())));
        EXPECT_EQ(second.Await("[\"btnQuit\"]"), "");
    }
    EXPECT_EQ(files::List(folder.Path()), names);
    EXPECT_EQ(files::Read(folder.Path("preferences.json")), saved);
    EXPECT_EQ(first.Value("scene"), "SoloPark");
}

TEST_F(StartRefusal, AGameThatFindsTheDiskFullSaysSoWritesNothingAndQuitsWhenAsked) {
    const TempDir folder;
    for (const auto& [language, says] : kFullDisk) {
        std::optional<Driver> game;
        {
            const FullDisk full;
            game.emplace(
                DriverSettings{.dataFolder = folder.Path(), .language = language, .isOffline = true});
        }
        EXPECT_EQ(game->Value("scene"), "StartNotice");
        EXPECT_THAT(game->Value("dialog").AsString(), HasSubstr(says));
        game->Run("wait 1\n tap btnQuit");
        EXPECT_TRUE(Device::Current().IsQuitRequested());
    }
    EXPECT_FALSE(files::Exists(folder.Path("preferences.json")));

    const Driver game({.dataFolder = folder.Path(), .isOffline = true});
    EXPECT_EQ(game.Value("scene"), "SoloPark");
    EXPECT_FALSE(game.Value("user").AsString().empty());
}

TEST_F(StartRefusal, AFreshPlayerOnARealFullDiskIsToldSoAndRegistersOnceThereIsRoom) {
    if (!MountSmallDisk()) GTEST_SKIP() << disk->Refusal();
    ASSERT_EQ(disk->Fill(), ENOSPC);
    for (const Notice& notice : kFullDisk) ExpectRefusal("tarnwick", notice);
    EXPECT_FALSE(files::Exists(disk->Path("tarnwick/preferences.json")));

    disk->MakeRoom();
    const Driver game(OnDisk("tarnwick"));
    EXPECT_EQ(game.Value("scene"), "SoloPark");
    EXPECT_FALSE(game.Value("user").AsString().empty());
}

TEST_F(StartRefusal, AFreshPlayerOnAReadOnlyFolderIsToldItCannotBeWrittenTo) {
    if (!MountSmallDisk()) GTEST_SKIP() << disk->Refusal();
    files::MakeFolders(disk->Path("tarnwick"));
    disk->SetReadOnly(true);
    for (const Notice& notice : kReadOnly) ExpectRefusal("tarnwick", notice);

    disk->SetReadOnly(false);
    EXPECT_EQ(files::List(disk->Path("tarnwick")), std::vector<std::string>{});
    const Driver game(OnDisk("tarnwick"));
    EXPECT_FALSE(game.Value("user").AsString().empty());
}

TEST_F(StartRefusal, AnExistingPlayerOnARealFullOrReadOnlyDiskPlaysOnIsToldAndKeepsTheSave) {
    if (!MountSmallDisk()) GTEST_SKIP() << disk->Refusal();
    // A player's language is in the save, so each language has a player, and a folder, of its own.
    std::map<std::string, std::string> users;
    for (const Notice& notice : kFullDiskInGame) {
        const TempDir elsewhere;
        {
            const Driver game(
                {.dataFolder = elsewhere.Path(), .language = notice.language, .isOffline = true});
            users[notice.language] = game.Value("user").AsString();
            DB::instance().AddExNum(30);
            Prefs().Save();
        }
        std::filesystem::copy(elsewhere.Path(), disk->Path(notice.language),
                              std::filesystem::copy_options::recursive);
    }
    // Each plays a little, earns what cannot be written, and hears why.
    const auto expectTold = [&](const Notice& notice) {
        Driver game(OnDisk(notice.language, notice.language));
        EXPECT_EQ(game.Value("user"), users[notice.language]);
        DB::instance().AddExNum(5);
        for (int frame = 0; frame < 600 && game.Value("dialog") == ""; ++frame) game.Frame();
        EXPECT_THAT(game.Value("dialog").AsString(), HasSubstr(notice.says)) << notice.language;
    };
    ASSERT_EQ(disk->Fill(), ENOSPC);
    for (const Notice& notice : kFullDiskInGame) expectTold(notice);
    disk->MakeRoom();
    disk->SetReadOnly(true);
    for (const Notice& notice : kReadOnlyInGame) expectTold(notice);
    disk->SetReadOnly(false);

    for (const auto& [language, user] : users) {
        const Driver game(OnDisk(language, language));
        EXPECT_EQ(game.Value("user"), user);
        EXPECT_EQ(DB::instance().CurrentEx, 30) << language;
    }
}

}  // namespace
}  // namespace tw
