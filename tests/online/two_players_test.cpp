#include <gmock/gmock.h>

#include "support/game_process.hpp"
#include "support/park_scripts.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

const std::string kEditAndPublishPark = R"(
    wait 0.2
    tap BtnMenu
    tap btnEditPark
    wait 0.2
    tap btnAdd
    tap btnsThmObject[5]
    tap btnAddPopYes
    wait 0.5
    touch 0 down 330 330
    touch 0 up 330 330
    tap btnReserve
    tap btnOk
    tap btnRelease
    until widgets.btnOk true 2
    tap btnOk
    tap btnCapture
    until dialog ~released 10
    tap btnOk
    wait 1.5
    tap btnEnd
    wait 0.2
    key escape
    expect camera SKATE)";

const std::string kRideAFewTricks = R"(
    wait 3
    place 150 0 150 0 0
    stick push 0 1
    wait 2
    stick push 0 0
    press btnOllie
    wait 0.4
    release btnOllie
    wait 2
    press btnOllie
    wait 0.4
    release btnOllie
    wait 2)";

const std::string kSaveAndPublishVideo = R"(
    tap btnReplay
    tap btnRepList
    tap thmVideoSave[0]
    tap btnYes
    until dialog "Save Complete" 3
    tap btnOk
    tap thmVideoSave[0]
    tap btnRelease
    until dialog ~released 10
    tap btnOk)";

const std::string kWatchAndLikeVideo = R"(
    wait 9
    tap btnReplay
    tap btnRepShared
    until widgets.btnShPlay true 10
    tap btnShPlay
    until widgets.btnScreen true 10
    wait 1
    tap btnScreen
    tap btnYes
    tap btnShGood
    wait 0.5)";

const std::string kAskForGift = R"(
    wait 0.2
    tap BtnMenu
    tap btnSetting
    tap btnCompensation
    tap btnCompensation
    tap btnCompensation
    tap btnCompensation
    tap btnCompensation
    until widgets.btnOk true 10)";

// A visit and the next login can fall into one second here, and then the login after that counts it too.
// That it pays only once is shown in sharing_test.cpp, which sets the clock.
TEST(TwoPlayers, ShareAParkAndAVideoByTapsAloneAndAGiftIsCreditedOnce) {
    const TempDir folder;
    const ServerProcess server("--data", folder.Path("service"));
    // Bob rides in real time, since the server pays what riding earns in the time that it sees.
    GameProcess ann = GameProcess::Unpaced(server.address), bob(server.address);

    const Json owner = ann.Do(kEditAndPublishPark + kRideAFewTricks + kSaveAndPublishVideo);
    const std::string name = owner["name"].AsString();

    bob.Do(kOpenNewParks + "\n expect texts.UIPopGoPark/txName " + name);
    const Json arrived = bob.Do("tap btnGoPark\n until mode OTHERPARK 10\n until skaters.1.role computer 2");
    EXPECT_EQ(arrived["objects"], owner["objects"]);
    // EX is awarded about every minute and a half. Going to the background on the way writes the visit.
    for (int lap = 0; lap < 11; ++lap) bob.Do((lap == 5 ? "pause\n resume" : "") + kRideAFewTricks);
    const Json visitor = bob.Do("tap BtnMenu\n tap btnGoMy");
    const int earned = visitor["ex"].AsInt() - arrived["ex"].AsInt();
    EXPECT_GT(earned, 0);
    // A second stay, left at once.
    bob.Do(R"(
        tap BtnMenu
        tap btnGoOther
        tap btnTabNew
        until dialog "" 10
        tap thmPark[0]
        tap btnGoPark
        until mode OTHERPARK 10
        wait 1
        tap BtnMenu
        tap btnGoMy)");
    bob.Do(kWatchAndLikeVideo + "\n expect texts.txShName " + name + "\n expect errors 0");

    const Json paid = ann.Do("restart\n wait 0.5\n tap BtnMenu\n tap btnVisitor\n wait 0.2");
    EXPECT_EQ(paid["ex"].AsInt(), owner["ex"].AsInt() + 1 + earned + 1);
    EXPECT_EQ(paid["texts"]["txVisitorNum"].AsString(), "1") << "One visitor";
    EXPECT_THAT(paid["texts"].Dump(), testing::HasSubstr(visitor["name"].AsString()));

    // A video's counts are first fetched when it is two minutes old, and simulated viewers add to them.
    const Json video = ann.Do(R"(
        key escape
        key escape
        wait 150
        tap btnReplay
        wait 0.2
        tap btnRepList
        tap thmVideoSave[0])");
    EXPECT_GE(std::stoi(video["texts"]["txNumView"].AsString()), 1);
    EXPECT_GE(std::stoi(video["texts"]["txNumGood"].AsString()), 1);

    const std::string shortId = owner["user"].AsString().substr(0, 10);
    ASSERT_TRUE(
        ChildProcess(ServerCommand({"--data", folder.Path("service"), "grant", shortId, "50"})).Finish());
    for (int login = 0; login < 2; ++login) {
        const Json state = ann.Do("restart" + kAskForGift + "\n expect errors 0");
        EXPECT_EQ(state["x"].AsInt(), paid["x"].AsInt() + 50);
        EXPECT_EQ(state["ex"].AsInt(), paid["ex"].AsInt()) << "The visits were paid once";
    }
}

}  // namespace
}  // namespace tw
