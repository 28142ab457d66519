// Who gets a slot on the server: players who prove who they are, soon after they connect.

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "service/rooms/rooms_fixture.hpp"
#include "service/service.hpp"
#include "support/cloud_player.hpp"
#include "support/temp_dir.hpp"

namespace tw::rooms {
namespace {

using testing::ElementsAre;

// Checks that a hello counts only when it fits the player's key, the nonce of the connection it is
// said on and the protocol version, and that a wrong one ends the connection. Hellos are counted
// whether right or wrong, so the last one is refused for its number alone.
TEST_F(RoomsTest, OnlyAHelloThatProvesThePlayerOnItsOwnConnectionIsAnsweredAndABlockMayNotGuessForEver) {
    constexpr double kHardlyEver = 1e-6;
    // Eight hellos at once and practically none after them. The cases below say six, the overheard
    // connection the seventh and the impostor the eighth, so the guesser's is the ninth. A case
    // added to the table needs a larger allowance here, or the impostor is ended for another
    // reason than its proof.
    Restart({.timeout = kPatience, .rates = {.hellos = {kHardlyEver, 8}}});
    const Credential ann = CredentialOf("ann");
    Bare overheard("127.0.0.1", server->Port());
    const Hello annsHello = HelloFor(ann, overheard.Nonce());
    const auto withProtocol = [](Hello hello, int protocol) {
        hello.protocol = protocol;
        return hello;
    };
    const struct {
        std::function<Hello(const std::string& nonce)> hello;
        Farewell ending;
        const char* what;
    } cases[] = {
        {[&](auto& nonce) { return HelloFor(ann, nonce); }, Farewell::None, "proven"},
        {[&](auto& nonce) {
             return HelloFor({ann.userId, "guessed"}, nonce);
         },
         Farewell::Unproven, "guess"},
        {[&](auto& nonce) {
             return HelloFor({ann.userId, ""}, nonce);
         },
         Farewell::Unproven, "no secret"},
        {[&](auto& nonce) {
             // KeyOfId has no key for an empty id, so there is nothing that an answer could match.
             return HelloFor({"", ""}, nonce);
         },
         Farewell::Unproven, "nobody"},
        {[&](auto&) { return annsHello; }, Farewell::Unproven, "another connection's answer"},
        {[&](auto& nonce) { return withProtocol(HelloFor(ann, nonce), kProtocolVersion - 1); },
         Farewell::Unproven, "old protocol"},
    };
    for (const auto& [hello, ending, what] : cases) {
        Bare bare("127.0.0.1", server->Port());
        bare.Send(hello(bare.Nonce()));
        if (ending == Farewell::None) {
            bare.AwaitLobby();
        } else {
            EXPECT_EQ(bare.Ending(), ending) << what;
        }
    }
    // The answer that a bystander read proves the player on the connection it was said on alone.
    overheard.Send(annsHello);
    overheard.AwaitLobby();

    // The game's own client hears why.
    Device& impostor =
        devices.emplace_back(ClientSettings{"127.0.0.1", server->Port(), kPatience, [] { return true; },
                                            [] {
                                                return Credential{"ann", "nna?"};
                                            }});
    impostor.client.Connect("1.95");
    AwaitAnswer(impostor);
    EXPECT_THAT(impostor.heard, ElementsAre("no connection ClosedByServer"));
    EXPECT_EQ(impostor.client.LastFarewell(), Farewell::Unproven);

    // Ann's true secret from another address of the block: the proof is good, so Misbehaved can
    // come only from the used-up allowance, which the two addresses share.
    Bare guesser("127.0.0.2", server->Port());
    guesser.SayHello(ann.userId, ann.secret);
    EXPECT_EQ(guesser.Ending(), Farewell::Misbehaved);
}

// The first case passes only with the secret that the HTTP side holds for Ann. The third uses an
// id that nobody has claimed yet; the request at the end shows that the refused hello did not tie
// it to the guessed secret.
TEST(RoomsOfTheService, TakeTheIdsThatTheHttpSideHoldsAndClaimNone) {
    const TempDir folder;
    const service::Service service({.dataFolder = folder.Path()});
    const CloudPlayer ann(service.Address(), kAnn);  // Its secret is its id twice.
    const std::string guess(40, 'g');
    const struct {
        Credential credential;
        std::vector<std::string> heard;
    } cases[] = {
        {{kAnn, kAnn + kAnn}, {"lobby", "list"}},
        {{kAnn, guess}, {"no connection ClosedByServer"}},
        {{kBob, guess}, {"no connection ClosedByServer"}},
    };
    for (const auto& [credential, heard] : cases) {
        ClientSettings settings = ClientSettings::ForAddress(service.Address());
        settings.credential = [credential] { return credential; };
        Device device(settings);
        device.client.Connect("1.95");
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (device.client.AnswerOutstanding() && std::chrono::steady_clock::now() < deadline)
            device.client.Poll(1ms);
        EXPECT_EQ(device.heard, heard) << credential.secret;
    }

    // Bob's id is still free for Bob.
    CloudPlayer bob(service.Address(), kBob);
    int status = 0;
    bob.client.Identify(kBob, [&](const CloudPlayer::Answer& answer) { status = answer.status; });
    bob.Settle();
    EXPECT_EQ(status, 204);
}

// The first device calls itself by the id of the second, so a mix-up of name and proven id would
// show: name "player1" stands beside userId "player0".
TEST_F(RoomsTest, EveryMemberSeesThePlayersAsTheServerFoundThem) {
    Device& first = InLobby();
    first.client.SetPlayerName("player1");  // What it says of itself is its own affair.
    first.client.CreateRoom("room");
    AwaitAnswer(first);
    const Device& second = Joins();

    for (const Device* device : {&std::as_const(first), &second}) {
        const std::vector<Player>& players = device->client.Room().players;
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0].name, "player1");
        EXPECT_EQ(players[0].userId, "player0");
        EXPECT_EQ(players[1].userId, "player1");
    }
}

/// Identities that know the players at once, and a stranger only when the test lets them, as a
/// hanging database would.
struct HangingIdentities {
    // Answers for ids beginning with "player" without taking the lock, and keeps others waiting
    // until Open, then has no key for them. The wait tests `open`, so a check that starts after
    // Open returns at once.
    std::optional<std::string> Check(std::string_view userId) {
        if (userId.starts_with("player")) return KeyOfId(userId);
        std::unique_lock lock(mutex);
        ++hanging;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
        return std::nullopt;
    }
    int Hanging() {
        const std::scoped_lock lock(mutex);
        return hanging;
    }
    void Open() {
        const std::scoped_lock lock(mutex);
        open = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int hanging = 0;
    bool open = false;
};

TEST_F(RoomsTest, AHelloWhoseCheckHangsHoldsNoRoomUpAndFewMayHangAtOnce) {
    // Shared with the server's settings, because the fixture's server outlives the body of the
    // test.
    const auto identities = std::make_shared<HangingIdentities>();
    // A shared_ptr runs its deleter even for a null pointer, so a test that stops early still
    // opens the identities and leaves no check waiting for good.
    const std::shared_ptr<void> letGo(nullptr, [identities](void*) { identities->Open(); });
    Restart({.identities = [identities](auto userId) { return identities->Check(userId); },
             .timeout = kPatience,
             .helloDeadline = kPatience,
             .maxProving = 2});
    Device& maker = Creates();
    Device& joiner = Joins();
    const int view = Spawn(maker);
    AwaitNews(joiner, fmt::format("created {}", view));

    std::deque<Bare> strangers;
    // A block for each stranger, so that the limit on silent connections of one block has no part
    // in the refusal.
    for (const char* from : {"127.0.7.1", "127.0.8.1", "127.0.9.1"}) {
        strangers.emplace_back(from, server->Port());
        strangers.back().Await(TransportEvent::Kind::Connected);
        strangers.back().SayHello("stranger", "guessed");
        // Nothing services this connection again until its ending is awaited, so the hello has to
        // leave now.
        strangers.back().transport.Flush();
        // Only the first is seen to hang: the second waits its turn without reaching Check, so a
        // count of two would never come.
        if (strangers.size() == 1) Until([&] { return identities->Hanging() > 0; });
    }
    // One is being checked and one waits: a third would wait too long, whatever its block.
    EXPECT_EQ(strangers.back().Ending(), Farewell::TooManySilent);

    // The room goes on while the identities hang.
    maker.client.SendCall(view, "receiveAnimation");
    Until([&] { return !joiner.calls.empty(); });

    identities->Open();
    EXPECT_EQ(strangers[0].Ending(), Farewell::Unproven);
    EXPECT_EQ(strangers[1].Ending(), Farewell::Unproven);
}

TEST_F(RoomsTest, WhileTheIdentitiesAreAwayOnlyThePlayersProvenLastAndLatelyGetIn) {
    const auto away = std::make_shared<std::atomic<bool>>(false);
    const auto restart = [&](std::chrono::milliseconds knownFor) {
        // Set back first, since the players must be able to prove themselves to the new server,
        // which has met none of them.
        away->store(false);
        Restart({.identities =
                     [away](std::string_view userId) {
                         // Throwing stands for an outage; returning no key would mean that the
                         // player is unknown.
                         if (away->load()) throw std::runtime_error("the database is away");
                         return KeyOfId(userId);
                     },
                 .timeout = kPatience,
                 .maxKnownPlayers = 2,
                 .knownFor = knownFor});
    };
    const auto enters = [&](const std::string& userId, const std::string& secret,
                            const std::string& from = "127.0.0.1") {
        Bare bare(from, server->Port());
        bare.SayHello(userId, secret);
        // An empty optional is the lobby, so having a value means that the connection was ended.
        return !bare.LobbyOrEnding().has_value();
    };
    const auto entersAs = [&](const std::string& userId, const std::string& from = "127.0.0.1") {
        return enters(userId, CredentialOf(userId).secret, from);
    };

    restart(kPatience);
    // With room for two, the third pushes out the first: bob and cy stay known.
    for (const char* userId : {"ann", "bob", "cy"}) ASSERT_TRUE(entersAs(userId));
    away->store(true);
    EXPECT_FALSE(entersAs("ann")) << "the first of three is forgotten";
    EXPECT_TRUE(entersAs("cy"));
    EXPECT_FALSE(enters("cy", "guessed")) << "a known player's answer is still checked";
    EXPECT_TRUE(entersAs("bob"));

    restart(1ms);
    ASSERT_TRUE(entersAs("ann"));
    away->store(true);
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(entersAs("ann")) << "a player is known for a while only";

    // A stranger who proves a crowd of free ids from one block pushes out only its own.
    restart(kPatience);
    ASSERT_TRUE(entersAs("ann", "127.0.7.1"));
    ASSERT_TRUE(entersAs("ann", "127.0.9.1"));  // Her phone went from one network to another.
    // The two known players end up as ann and free3: free2 pushes out free1, and free3 pushes out
    // free2. Forgetting the oldest of all would have dropped ann at free2 already.
    for (const char* userId : {"free1", "free2", "free3"}) ASSERT_TRUE(entersAs(userId, "127.0.8.1"));
    away->store(true);
    EXPECT_TRUE(entersAs("ann", "127.0.7.1"));
    EXPECT_TRUE(entersAs("free3", "127.0.8.1"));
    EXPECT_FALSE(entersAs("free2", "127.0.8.1"));
}

TEST_F(RoomsTest, AConnectionThatNeverSaysHelloGivesItsSlotUp) {
    // Four silent connections take all four slots, so the player below can enter only if they were
    // given back. The long timeout leaves the 300ms deadline as the one thing that ends them.
    Restart({.maxPlayers = 4, .maxPlayersPerAddress = 4, .timeout = kPatience, .helloDeadline = 300ms});
    std::deque<Bare> silent;
    for (int i = 0; i < 4; ++i) {
        silent.emplace_back(fmt::format("127.0.{}.1", i + 1), server->Port());
        silent.back().Await(TransportEvent::Kind::Connected);
    }
    // ENet's pings keep a silent connection alive: only the deadline ends it.
    for (Bare& each : silent) EXPECT_EQ(each.Ending(), Farewell::NoHello);

    // A player who comes late still gets in, however long it then waits between requests.
    Device& player = InLobby();
    EXPECT_THAT(player.heard, ElementsAre("lobby", "list"));
    // Longer than the hello deadline of 300ms, which no longer counts for a connection that has
    // said hello.
    std::this_thread::sleep_for(400ms);
    player.client.CreateRoom("room");
    AwaitAnswer(player);
    EXPECT_TRUE(player.client.InRoom());
}

TEST_F(RoomsTest, SilentConnectionsFromOneAddressBlockAreFewAndTheRestStillGetIn) {
    // The hello deadline is as long as the test's patience, so a place comes free only through a
    // hello.
    Restart({.timeout = kPatience, .helloDeadline = kPatience, .maxSilentPerBlock = 2});
    std::deque<Bare> silent;
    for (const char* from : {"127.0.5.1", "127.0.5.2"}) {
        silent.emplace_back(from, server->Port());
        silent.back().Await(TransportEvent::Kind::Connected);
    }
    Bare third("127.0.5.200", server->Port());
    EXPECT_EQ(third.Ending(), Farewell::TooManySilent);

    // Players of the same block are silent only for a moment, and other blocks are untouched.
    Bare neighbour("127.0.6.1", server->Port());
    neighbour.Await(TransportEvent::Kind::Connected);
    // Ann's hello leaves one silent connection in the block, so the next makes two and is let in.
    silent.front().SayHello("ann", "nna");
    silent.front().AwaitLobby();
    Bare next("127.0.5.3", server->Port());
    next.Await(TransportEvent::Kind::Connected);
    next.SayHello("bob", "bob");
    next.AwaitLobby();

    // A guess gives its place back too, so the block may have two waiting again.
    silent.back().SayHello("ann", "guessed");
    EXPECT_EQ(silent.back().Ending(), Farewell::Unproven);
    std::deque<Bare> later;
    // Both connect before either says hello. Had the guess kept its place, they would make three
    // silent ones and the second would be refused.
    for (const char* from : {"127.0.5.4", "127.0.5.5"}) {
        later.emplace_back(from, server->Port());
        later.back().Await(TransportEvent::Kind::Connected);
    }
    for (Bare& each : later) {
        each.SayHello("cy", "yc");
        each.AwaitLobby();
    }
}

}  // namespace
}  // namespace tw::rooms
