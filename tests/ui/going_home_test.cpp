// Real games in processes of their own, on a real server, in real time.

#include <csignal>

#include <gtest/gtest.h>

#include "engine/platform/date_time.hpp"
#include "support/cloud_player.hpp"
#include "support/game_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

constexpr const char* kOneBox = R"({"idmg":3,"parkInfo":[{"a":0,"sx":100,"sy":100,"sz":100}]})";
// On open ground: a skater on a rail or fallen over cannot open the menu.
constexpr const char* kOpenMenu =
    "until widgets.BtnMenu true 60\nplace 150 0 150 0 0\nwait 0.1\ntap BtnMenu\n";
const std::string kVisit = std::string(kOpenMenu) +
                           "tap btnGoOther\nuntil widgets.btnTabNew true 60\ntap btnTabNew\n"
                           "until dialog \"\" 60\ntap thmPark[0]\ntap btnGoPark\nuntil mode OTHERPARK 60\n";
// The park's own loading dialog gives up after five seconds, and then the menu can be reached.
const std::string kHome = std::string(kOpenMenu) + "tap btnGoMy\nuntil mode MYPARK 60\n";

int Skaters(const Json& state, const char* role) {
    int count = 0;
    for (const Json& skater : state["skaters"].Items()) count += skater["role"] == Json(role);
    return count;
}

/// A player who shares other players' parks, and one park to visit.
class MultiplayerHome : public testing::Test {
protected:
    MultiplayerHome() {
        CloudPlayer owner(server.address, kAnn);
        EXPECT_TRUE(owner.Upload(cloud::bucket::kJsonPark, "pj_" + kAnn + ".json", kOneBox).Ok());
        EXPECT_TRUE(
            owner.Put(cloud::table::kParkNew, ParkRow(kAnn, DateTime::SystemUtcNow().ToNumber())).Ok());
        game.Do(
            "tap BtnMenu\ntap btnGoOther\nuntil dialog ~multiplayer 60\ntap btnYes\nkey escape\nkey escape");
    }

    TempDir folder;
    ServerProcess server{"--data", folder.Path()};
    GameProcess game{server.address};
};

TEST_F(MultiplayerHome, AVisitLeftBeforeItsRoomIsReachedNeverEndsInARoomAtHome) {
    for (int visit = 0; visit < 8; ++visit) {
        SCOPED_TRACE(visit);
        game.Do(kVisit);
        // Every other time the server stalls on the way to the park's room, and the player goes home.
        const bool stalls = visit % 2 == 1;
        if (stalls) {
            kill(server.Id(), SIGSTOP);
            game.Do(kHome);
            kill(server.Id(), SIGCONT);
        } else {
            game.Do("until room.name ~free_ 60\n" + kHome);
        }
        const Json home = game.Do("wait 3");
        EXPECT_EQ(home["room"]["name"].AsString(), "");
        EXPECT_EQ(Skaters(home, "computer"), 3);
    }
    game.Do("expect errors 0");
}

TEST_F(MultiplayerHome, ARoomLostWhileTheMenuIsOpenStillLetsThePlayerGoHome) {
    game.Do(kVisit + "until room.name ~free_ 60\n" + kOpenMenu);
    // A silent server is given up for lost, and the room takes the skater along.
    kill(server.Id(), SIGSTOP);
    const Json home = game.Do("until room.name \"\" 60\ntap btnGoMy\nuntil mode MYPARK 1\nwait 0.5");
    kill(server.Id(), SIGCONT);
    EXPECT_EQ(Skaters(home, "own"), 1);
    EXPECT_EQ(Skaters(home, "computer"), 3);
    EXPECT_EQ(home["errors"].AsInt(), 0);

    game.Do(kVisit + "until room.name ~free_ 60\n" + kHome + "expect errors 0");
}

TEST_F(MultiplayerHome, TheMenusStillReachTheSkaterThatALostRoomTookAlong) {
    game.Do(kVisit + "until room.name ~free_ 60\n" + kOpenMenu);
    kill(server.Id(), SIGSTOP);
    // Straight after the loss, well within the second before the skater comes back by itself.
    const Json menus = game.Do(
        "until room.name \"\" 60\ntap btnEditSkater\ntap btnsWearSelect[3]\ntap btnsTex[1]\nkey escape\n"
        "key escape\nuntil widgets.btnEditTrick true 1\ntap btnEditTrick\nkey escape\nwait 0.5");
    kill(server.Id(), SIGCONT);
    EXPECT_EQ(Skaters(menus, "own"), 1);
    EXPECT_EQ(menus["errors"].AsInt(), 0);
    EXPECT_EQ(menus["camera"].AsString(), "TABTOP");
}

}  // namespace
}  // namespace tw
