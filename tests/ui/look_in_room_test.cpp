// Real games in processes of their own, on a real server, in real time.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/game_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

constexpr const char* kMeet = "meet somebody\nuntil room.name ~free_somebody_ 60\n";

TEST(MultiplayerLook, EveryNewLookReachesTheOthersThoughTheFaceStaysTheSame) {
    TempDir folder;
    ServerProcess server("--data", folder.Path());
    GameProcess actor(server.address), watcher(server.address);
    // One after the other, or each might make a room of its own.
    actor.Do(kMeet);
    watcher.Do(std::string(kMeet) + "until skaters.length 2 60");
    actor.Do("until skaters.length 2 60");

    // The pants' colour, then the pants themselves: neither shows in the face picture.
    for (const char* change :
         {"tap btnsWearSelect[3]\ntap btnsColor[0]\n", "tap btnsWearSelect[3]\ntap btnsTex[1]\n"}) {
        const std::string before = actor.Do()["wear"].AsString();
        const std::string wear =
            actor
                .Do(std::string("tap BtnMenu\ntap btnEditSkater\n") + change +
                    "key escape\nkey escape\nuntil widgets.btnEditSkater true 60\nkey escape")["wear"]
                .AsString();
        ASSERT_NE(wear, before) << change;
        watcher.Do(fmt::format("until skaters.1.wear {} 60", wear));
    }
    for (GameProcess* game : {&actor, &watcher}) game->Do("expect errors 0");
}

TEST(MultiplayerLook, ALookChangedOutsideARoomReachesEveryoneMetLater) {
    TempDir folder;
    ServerProcess server("--data", folder.Path());
    GameProcess actor(server.address), watcher(server.address), latecomer(server.address);
    const std::string wear =
        actor
            .Do("tap BtnMenu\ntap btnEditSkater\ntap btnsWearSelect[3]\ntap btnsColor[0]\n"
                "key escape\nkey escape\nuntil widgets.btnEditSkater true 60\nkey escape")["wear"]
            .AsString();
    actor.Do(kMeet);
    watcher.Do(std::string(kMeet) +
               fmt::format("until skaters.length 2 60\nuntil skaters.1.wear {} 60", wear));
    const Json late = latecomer.Do(std::string(kMeet) + "until skaters.length 3 60\nwait 2");
    int seen = 0;
    for (const Json& skater : late["skaters"].Items()) seen += skater["wear"].AsString() == wear;
    EXPECT_EQ(seen, 1) << wear;
}

}  // namespace
}  // namespace tw
