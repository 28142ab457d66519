// The installed game itself is played in window_test.cpp.

#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "support/cloud_player.hpp"
#include "support/installation.hpp"

namespace tw {
namespace {

// Starts the installed server from the root folder, so a data path relative to the build or test
// folder would not be found.
TEST(Install, GivesADesktopEntryAndAServerThatFindsItsDataFromAnyFolder) {
    const Installation installed;
    EXPECT_TRUE(files::Exists(installed.Path("share/applications/tarnwick.desktop")));
    EXPECT_TRUE(files::Exists(installed.Path("share/icons/hicolor/scalable/apps/tarnwick.svg")));

    // Only the installed data has this picture.
    const std::string face = "f_" + kBob + ".jpg";
    files::Replace(installed.Path("share/tarnwick/operator/tw-img-face/" + face), kSomeJpeg);
    // Port 0 lets the system pick a free one, so the address is read from the server's output.
    ChildProcess server({"env", "--chdir=/", installed.Path("bin/tarnwick-server"), "--data",
                         installed.Path("service"), "--listen", "127.0.0.1:0"});
    CloudPlayer player(server.Await("Listening on "), kAnn);
    // Matching bytes show that the server reads the installed folder.
    EXPECT_EQ(player.Download(cloud::bucket::kImgFace, face).body, kSomeJpeg);
}

}  // namespace
}  // namespace tw
