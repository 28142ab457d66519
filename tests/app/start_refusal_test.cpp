// Games that cannot take their data folder when they start: they open the window, say why in the
// player's language, write nothing, and let the player quit.

#include <optional>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "support/built_program.hpp"
#include "support/child_process.hpp"
#include "support/full_disk.hpp"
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

TEST(StartRefusal, ASecondGameOnAFolderInUseSaysSoInItsWindowAndTouchesNothing) {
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

TEST(StartRefusal, AGameThatFindsTheDiskFullSaysSoWritesNothingAndQuitsWhenAsked) {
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

}  // namespace
}  // namespace tw
