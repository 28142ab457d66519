// The hellos of the service's rooms as a bystander, a database outage and a proxy see them.

#include <optional>

#include <sqlite3.h>

#include "service/rooms/rooms_fixture.hpp"
#include "service/service.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/shared_port.hpp"
#include "support/tcp_passage.hpp"
#include "support/temp_dir.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::rooms {
namespace {

using testing::ElementsAre;

/// Connects, and waits until the rooms have let the device in or turned it away.
std::vector<std::string> Enter(Device& device) {
    device.heard.clear();
    device.client.Connect("1.95");
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (device.client.AnswerOutstanding() && std::chrono::steady_clock::now() < deadline)
        device.client.Poll(1ms);
    return device.heard;
}

void Leave(Device& device) {
    device.client.Disconnect();
    while (device.client.AnswerOutstanding()) device.client.Poll(1ms);
}

/// What the HTTP side answers a device that shows `secret` for `userId`.
int StatusOver(const std::string& address, const std::string& userId, const std::string& secret) {
    cloud::Client client({.address = address, .secret = secret});
    int status = 0;
    client.Identify(userId, [&](const cloud::Client::Answer& answer) { status = answer.status; });
    while (client.Busy()) {
        client.Wait();
        client.Poll();
    }
    return status;
}

TEST(RoomsOfTheService, AHelloThatABystanderReadsIsWorthNothingOverHttpOrOnAnotherConnection) {
    const TempDir folder;
    const service::Service service({.dataFolder = folder.Path()});
    const std::string secret = kAnn + kAnn;
    ClientSettings settings = RoomsOfPlayer(service.Address(), kAnn);

    // What Ann's game says to rooms that are not the service's, as anybody on the way may read it.
    Transport listener({.listenAddress = "127.0.0.1",
                        .maxPeers = 1,
                        .maxIncomingBytes = kMaxRequestBytes,
                        .timeout = kPatience});
    settings.port = listener.Port();
    Device ann(settings);
    ann.client.Connect("1.95");
    std::optional<Hello> heard;
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !heard;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        ann.client.Poll(1ms);
        for (const TransportEvent& event : listener.Service(1ms)) {
            if (event.kind == TransportEvent::Kind::Connected) {
                listener.Send(event.peer, EncodeNotice(Challenge{"a nonce of the bystander's choosing"}),
                              Delivery::Reliable);
            }
            const auto request = DecodeRequest(event.packet);
            if (request && std::holds_alternative<Hello>(*request)) heard = std::get<Hello>(*request);
        }
        listener.Flush();
    }
    EXPECT_EQ(heard->userId, kAnn);
    EXPECT_EQ(heard->answer.find(secret), std::string::npos);

    // Neither the answer nor the key that the rooms keep of a player proves anything over HTTP.
    EXPECT_EQ(StatusOver(service.Address(), kAnn, secret), 204);
    EXPECT_EQ(StatusOver(service.Address(), kAnn, heard->answer), 401);
    EXPECT_EQ(StatusOver(service.Address(), kAnn, KeyOf(kAnn, secret)), 401);

    // Nor does the answer let anybody into the rooms.
    Bare replayer("127.0.0.1", service.Port());
    replayer.Nonce();
    replayer.Send(*heard);
    EXPECT_EQ(replayer.Ending(), Farewell::Unproven);
    Device game(RoomsOfPlayer(service.Address(), kAnn));
    EXPECT_THAT(Enter(game), ElementsAre("lobby", "list"));
}

TEST(RoomsOfTheService, AKeyProvesOnlyTheWholeIdThatItWasClaimedWith) {
    const TempDir folder;
    std::optional<service::Service> service(std::in_place,
                                            service::ServiceSettings{.dataFolder = folder.Path()});
    const std::string secret = kAnn + kAnn;
    Device ann(RoomsOfPlayer(service->Address(), kAnn));
    ASSERT_THAT(Enter(ann), ElementsAre("lobby", "list"));

    // An id that nobody claimed, which shares only Ann's short id, answered with Ann's own key.
    const std::string namesake = kAnn.substr(0, 10) + std::string(22, 'z');
    ASSERT_EQ(StatusOver(service->Address(), namesake, secret), 401);
    Bare impostor("127.0.0.1", service->Port());
    impostor.Send(Hello{.gameVersion = "1.95",
                        .userId = namesake,
                        .answer = AnswerOf(KeyOf(kAnn, secret), impostor.Nonce())});
    EXPECT_EQ(impostor.LobbyOrEnding(), Farewell::Unproven);

    // A player who claimed an id before whole ids were kept, on the build before this one, is known by
    // it again at the first request to this one.
    (void)RoomsOfPlayer(service->Address(), kBob);
    service.reset();
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Path("service.sqlite").c_str(), &file), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(file, "DELETE FROM claimed_ids", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);
    service.emplace(service::ServiceSettings{.dataFolder = folder.Path()});
    rooms::ClientSettings unnamed = rooms::ClientSettings::ForAddress(service->Address());
    unnamed.credential = [] { return rooms::Credential{kBob, kBob + kBob}; };
    Device bob(std::move(unnamed));
    EXPECT_THAT(Enter(bob), ElementsAre("no connection ClosedByServer"));
    EXPECT_EQ(StatusOver(service->Address(), kBob, kBob + kBob), 204);
    EXPECT_THAT(Enter(bob), ElementsAre("lobby", "list"));
}

TEST(RoomsOfTheService, PlayersSeenLatelyGetInWhileTheDatabaseIsAwayAndNewOnesWait) {
    ThrowawayPostgres postgres;
    const service::Service service({.databaseUrl = postgres.Url()});
    Device ann(RoomsOfPlayer(service.Address(), kAnn));
    Device bob(RoomsOfPlayer(service.Address(), kBob));  // Claimed, but never in the rooms yet.
    ASSERT_THAT(Enter(ann), ElementsAre("lobby", "list"));
    Leave(ann);

    postgres.Stop();
    EXPECT_THAT(Enter(ann), ElementsAre("lobby", "list"));
    EXPECT_THAT(Enter(bob), ElementsAre("no connection ClosedByServer"));
    EXPECT_EQ(bob.client.LastFarewell(), Farewell::Unproven);

    // Once it is back, so is everybody.
    postgres.Restart();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (Enter(bob) != std::vector<std::string>{"lobby", "list"})
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
}

TEST(RoomsOfTheService, BehindAProxyTheRoomsReachedDirectlyCountEachBlockByItself) {
    // The proxy holds the public TCP port whose number the rooms listen on over UDP: the game finds
    // both at the one address it is given.
    std::uint16_t roomsPort = 0;
    std::optional<TempDir> folder;
    std::optional<ChildProcess> server;
    std::optional<test::TcpPassage> proxy;
    test::OnAPortFreeForBoth([&](std::uint16_t shared) {
        proxy.reset();
        server.reset();
        folder.emplace();
        server.emplace(ServerCommand({"--data", folder->Path(), "--listen", "127.0.0.1:0", "--behind-proxy",
                                      "--rooms-listen", fmt::format("127.0.0.1:{}", shared)}));
        const std::string address = server->Await("Listening on ");
        proxy.emplace(shared, static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
        roomsPort = shared;
    });
    Device ann(RoomsOfPlayer(fmt::format("127.0.0.1:{}", roomsPort), kAnn));
    ASSERT_THAT(Enter(ann), ElementsAre("lobby", "list"));

    // One block keeps as many connections silent as it may, and guesses too.
    std::deque<Bare> silent;
    for (int host = 1; host <= 16; ++host) {
        silent.emplace_back(fmt::format("127.0.5.{}", host), roomsPort);
        silent.back().Nonce();
    }
    Bare more("127.0.5.100", roomsPort);
    EXPECT_EQ(more.Ending(), Farewell::TooManySilent);
    silent.front().SayHello(kAnn, "guessed");
    EXPECT_EQ(silent.front().Ending(), Farewell::Unproven);

    // Players of other blocks are untouched.
    for (const char* from : {"127.0.9.1", "127.0.10.1"}) {
        Bare player(from, roomsPort);
        player.SayHello(kAnn, kAnn + kAnn);
        player.AwaitLobby();
    }
    ann.client.Poll(100ms);
    EXPECT_EQ(ann.client.State(), ClientState::InLobby);
}

}  // namespace
}  // namespace tw::rooms
