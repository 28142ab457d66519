/*
 * Checks which rooms lobby a game reaches, by logging in a fresh game for each way of naming a
 * server and reading the state of its rooms client.
 */
#include <gtest/gtest.h>

#include "app/game.hpp"
#include "online/rooms/rooms_link.hpp"
#include "state/db.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

// Each call has a folder of its own, so no login carries over to the next case.
rooms::ClientState StateAfterConnecting(const std::string& server, bool offline) {
    const TempDir folder;
    Game game({.device = {.dataFolder = folder.Path(), .offline = offline},
               .server = server,
               .waitsForAnswers = true});
    // The rooms take only a player whom the service knows, which the login makes this one.
    for (int frame = 0; frame < 600 && DB::instance().UserID.empty(); ++frame) game.Frame(1.0 / 60);
    game.Frame(1.0 / 60);
    RoomsLink::Client().Connect("1.95");
    // The connection's answers are taken in here, so the state is read only afterwards.
    game.Engine().PollNetwork();
    return RoomsLink::Client().State();
}

TEST(RoomsWiring, TheGameFindsTheLobbyOfItsOwnServiceOrOfAServerUnlessItIsOffline) {
    const TempDir folder;
    const ServerProcess server("--data", folder.Path());
    // No server named means the game's own service.
    EXPECT_EQ(StateAfterConnecting("", false), rooms::ClientState::InLobby);
    EXPECT_EQ(StateAfterConnecting(server.address, false), rooms::ClientState::InLobby);
    EXPECT_EQ(StateAfterConnecting("http://" + server.address + "/", false), rooms::ClientState::InLobby);
    // Offline wins even though the server is running.
    EXPECT_EQ(StateAfterConnecting(server.address, true), rooms::ClientState::Idle);
}

}  // namespace
}  // namespace tw
