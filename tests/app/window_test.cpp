// The game as it is installed, in a real window on a display of its own.

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/image/image.hpp"
#include "engine/platform/files.hpp"
#include "support/child_process.hpp"
#include "support/installation.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using Words = std::vector<std::string>;

class WindowTest : public testing::Test {
protected:
    /// On a machine that has no sound device.
    Words GameCommand(const std::string& display, const std::string& flag = "--verbose") const {
        return {"env",
                "--chdir=/",
                "-u",
                "WAYLAND_DISPLAY",
                "DISPLAY=" + display,
                "ALSOFT_DRIVERS=none",
                "LANGUAGE=en",
                installed.Path("bin/tarnwick"),
                "--data",
                folder.Path("data"),
                "--size",
                "640x360",
                flag};
    }

    /// Starts a display of its own, and returns its name.
    std::string OpenDisplay() {
        displayServer_.emplace(
            Words{"sh", "-c", "printf 'display '; exec Xvfb -displayfd 1 -screen 0 1024x768x24 2>/dev/null"},
            SIGTERM);
        return ":" + displayServer_->Await("display ");
    }

    Installation installed;
    TempDir folder;

private:
    std::optional<ChildProcess> displayServer_;
};

TEST_F(WindowTest, SaysWhyItCannotStart) {
    ChildProcess blind(GameCommand(""));
    EXPECT_NE(blind.Await("tarnwick: "), "");
    EXPECT_FALSE(blind.Finish());

    ChildProcess puzzled(GameCommand("", "--no-such-flag"));
    EXPECT_NE(puzzled.Await("Usage: "), "");
    EXPECT_FALSE(puzzled.Finish());

    // A driver that offers OpenGL ES 2 at most, and none at all.
    const std::string display = OpenDisplay();
    for (const Words& lack : {Words{"MESA_GLES_VERSION_OVERRIDE=2.0"},
                              Words{"LIBGL_DRIVERS_PATH=/nowhere", "MESA_LOADER_DRIVER_OVERRIDE=none"}}) {
        Words command = GameCommand(display);
        command.insert(std::ranges::find(command, "ALSOFT_DRIVERS=none"), lack.begin(), lack.end());
        ChildProcess behind(command);
        EXPECT_NE(behind.Await("tarnwick: ").find("OpenGL ES 3"), std::string::npos) << lack[0];
        EXPECT_FALSE(behind.Finish());
    }
}

TEST_F(WindowTest, DrawsResizesKeepsItsFolderAndQuitsByTheKeys) {
    const std::string display = OpenDisplay();
    const auto shell = [&](const std::string& line) {
        return ChildProcess({"env", "DISPLAY=" + display, "sh", "-c", line}).Finish();
    };
    // Whether the park, which is colourful there, shows at a point of the display after that action.
    // The action is repeated, because a window that is still opening centres itself again.
    const auto showsAt = [&](const std::string& action, int x, int y) {
        for (int tries = 0; tries < 600;
             ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
            shell("xdotool search --name Tarnwick " + action);
            if (!shell("xwd -root -silent | xwdtopnm -quiet | pnmtopng > " + folder.Path("screen.png")))
                continue;
            const std::string png = files::Read(folder.Path("screen.png"));
            const Pixel sky = DecodeImage(Bytes(png.begin(), png.end())).value().At(x, y);
            if (sky.b > sky.r + 30) return true;
        }
        return false;
    };

    ChildProcess game(GameCommand(display));
    ASSERT_TRUE(showsAt("windowmove 0 0 windowfocus", 320, 5));
    ASSERT_TRUE(showsAt("windowsize 1024 768", 700, 5));

    // A second game on the folder says why in a window of its own, and waits there for Enter.
    ChildProcess second(GameCommand(display));
    EXPECT_NE(second.Await("Another Tarnwick is using").find(folder.Path("data")), std::string::npos);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(waitpid(second.Id(), nullptr, WNOHANG), 0) << "It did not wait for the player";
    const std::string id = std::to_string(second.Id());
    shell("for i in $(seq 100); do kill -0 " + id + " || exit; xdotool search --pid " + id +
          " windowfocus key Return; sleep 0.3; done");
    EXPECT_FALSE(second.Finish());

    shell("while xdotool search --name Tarnwick windowfocus; do xdotool key --delay 400 Escape Return; done");
    EXPECT_TRUE(game.Finish());
}

}  // namespace
}  // namespace tw
