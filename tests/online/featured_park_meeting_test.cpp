// Real games in processes of their own, on a real server, in real time.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/game_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

// On open ground: a skater on a rail or fallen over cannot open the menu.
constexpr const char* kOpenMenu =
    "until widgets.BtnMenu true 60\nplace 150 0 150 0 0\nwait 0.1\ntap BtnMenu\n";
constexpr const char* kAllowAndList =
    "tap btnGoOther\nuntil dialog ~multiplayer 60\ntap btnYes\nuntil widgets.thmPark[0] true 60\n"
    "until dialog \"\" 60\n";
constexpr const char* kList = "tap btnGoOther\nuntil widgets.thmPark[0] true 60\nuntil dialog \"\" 60\n";
constexpr const char* kGo = "until widgets.btnGoPark true 60\ntap btnGoPark\nuntil room.name ~free_ 60\n";
constexpr const char* kHome = "tap btnGoMy\nuntil mode MYPARK 60\nuntil room.players 0 60\n";

/// "free_" and the owner's id: the random tail only keeps rooms apart.
std::string ParkOfRoom(const Json& state) {
    const std::string name = state["room"]["name"].AsString();
    return name.substr(0, name.rfind('_'));
}

// The featured parks that have players come first. Bob first looks while Ann rides the second one; she
// leaves, and from then on both tap the first at the same moment, each try from home.
TEST(FeaturedPark, TwoWhoPickTheFirstMeetThereEveryTime) {
    const TempDir folder;
    const ServerProcess server("--data", folder.Path("service"));
    GameProcess ann(server.address), bob(server.address);
    const Json second = ann.Do(std::string(kOpenMenu) + kAllowAndList + "tap thmPark[1]\n" + kGo);
    bob.Do(std::string(kOpenMenu) + kAllowAndList + "key escape\nkey escape");
    ann.Do(std::string(kOpenMenu) + kHome);

    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(fmt::format("try {}", attempt + 1));
        for (GameProcess* game : {&ann, &bob}) game->Do(std::string(kOpenMenu) + kList + "tap thmPark[0]\n");
        for (GameProcess* game : {&ann, &bob}) game->Tell(std::string(kGo) + "state\n");
        const Json annIn = ann.NextState(), bobIn = bob.NextState();
        EXPECT_NE(ParkOfRoom(annIn), ParkOfRoom(second));
        EXPECT_EQ(ParkOfRoom(annIn), ParkOfRoom(bobIn));
        EXPECT_EQ(annIn["room"]["name"].AsString(), bobIn["room"]["name"].AsString());
        for (GameProcess* game : {&ann, &bob}) {
            EXPECT_EQ(game->Do("until room.players 2 20")["room"]["players"].AsInt(), 2);
        }
        for (GameProcess* game : {&ann, &bob}) game->Do(std::string(kOpenMenu) + kHome);
    }
    for (GameProcess* game : {&ann, &bob}) game->Do("expect errors 0");
}

}  // namespace
}  // namespace tw
