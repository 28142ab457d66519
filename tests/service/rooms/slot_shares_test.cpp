// How the slots are shared between blocks of addresses: a stranger with a few /24s may hold some of
// them, never all, and a crowd of honest players that arrives at once is seated.

#include "service/rooms/rooms_fixture.hpp"

namespace tw::rooms {
namespace {

TEST_F(RoomsTest, HandshakesThatAreNeverFinishedHoldFewSlotsAndTheOthersGetIn) {
    constexpr int kSlots = 48;
    // Four hosts with 48 connections each make 192 attempts on 48 slots. Without a bound on what
    // one block may hold, the server would be full before the first player comes.
    Restart({.maxPlayers = kSlots, .timeout = kPatience});
    // Four addresses of one /24 begin every connection that they may, and never finish one.
    std::deque<Transport> halfOpen;
    for (int host = 1; host <= 4; ++host) {
        Transport& line = halfOpen.emplace_back(TransportSettings{
            .listenAddress = fmt::format("127.0.5.{}", host), .maxPeers = kSlots, .timeout = kPatience});
        // Service is never called on these lines, so the server's replies go unanswered and the
        // handshakes stay half done.
        for (int i = 0; i < kSlots; ++i) line.Connect("127.0.0.1", server->Port());
        line.Flush();
    }
    // ENet keeps a handshake that is never finished for 5 s at least: the players come within that.
    const auto start = std::chrono::steady_clock::now();
    std::deque<Bare> players;
    for (int i = 0; i < 6; ++i) {
        Bare& player = players.emplace_back(fmt::format("127.0.{}.1", 10 + i), server->Port());
        const Credential credential = CredentialOf(fmt::format("player{}", i));
        player.SayHello(credential.userId, credential.secret);
    }
    for (Bare& player : players) player.AwaitLobby();
    // Past 5 s the half-open handshakes may have given their slots back, and players seated then
    // would prove nothing about sharing.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

/// Connects proven players from one /24 until the server turns one away; returns those let in.
std::deque<Bare> FillFrom(int block, std::uint16_t port) {
    std::deque<Bare> held;
    // Nothing but a refusal ends the loop, so the server must be set to turn a block away before
    // its hosts run out.
    for (int host = 1;; ++host) {
        Bare& bare = held.emplace_back(fmt::format("127.0.{}.{}", block, host), port);
        const Credential credential = CredentialOf(fmt::format("idler{}x{}", block, host));
        bare.SayHello(credential.userId, credential.secret);
        // LobbyOrEnding gives no value for a player who reached the lobby; that one stays in held,
        // connected and idle. The one turned away is taken out again, so the size of held is the
        // number let in.
        if (const std::optional<Farewell> ending = bare.LobbyOrEnding()) {
            EXPECT_EQ(*ending, Farewell::TooManySilent);
            held.pop_back();
            return held;
        }
    }
}

TEST_F(RoomsTest, AFewBlocksHoldPartOfTheFreeSlotsAndTheirIdlersBeyondAShareMakeRoom) {
    constexpr int kSlots = 40;
    constexpr int kLobbyShare = 2;
    Restart({.maxPlayers = kSlots,
             .timeout = kPatience,
             .helloDeadline = kPatience,
             .maxSilentPerBlock = 2,
             .lobbySharePerBlock = kLobbyShare,
             .crowdedAfter = 15s,
             .rates = {.hellos = {}}});
    std::vector<std::deque<Bare>> idlers;
    int held = 0;
    for (const int block : {21, 22, 23}) {
        idlers.push_back(FillFrom(block, server->Port()));
        held += static_cast<int>(idlers.back().size());
    }
    // Of 40 slots the three blocks together get at least 20 and at most 35, which leaves the five
    // that the fresh players need.
    EXPECT_GE(held, kSlots / 2);
    EXPECT_LE(server->PlayerCount(), kSlots - 5);

    // Fresh devices of other blocks still find slots.
    std::deque<Bare> fresh;
    for (int i = 0; i < 5; ++i) {
        Bare& player = fresh.emplace_back(fmt::format("127.0.{}.9", 40 + i), server->Port());
        const Credential credential = CredentialOf(fmt::format("player{}", i));
        player.SayHello(credential.userId, credential.secret);
        player.AwaitLobby();
    }

    // One of the crowd rides; the rest wait in the lobby, and those beyond their block's share go.
    Bare& rider = idlers.front().back();
    rider.Send(CreateRoom{.name = "room", .playerName = "rider"});
    rider.transport.Flush();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    const auto ended = [](std::deque<Bare>& bares) {
        return std::ranges::count_if(bares, [](Bare& bare) { return bare.Ended(); });
    };
    for (std::size_t block = 0; block < idlers.size(); ++block) {
        // Block 21 keeps two in the lobby and the rider, so 3 connections; the other blocks keep
        // 2. Had each let in 10, the loop would wait for 7 to end in the first and 8 in the
        // others.
        const auto share = static_cast<std::ptrdiff_t>(kLobbyShare + (block == 0 ? 1 : 0));
        while (ended(idlers[block]) < std::ssize(idlers[block]) - share) {
            // One deadline serves the three blocks. ASSERT leaves the test once it passes, so a
            // server that ends too few fails the test and does not hang it.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "block " << block;
            std::this_thread::sleep_for(10ms);
        }
        for (Bare& bare : idlers[block]) {
            if (bare.Ended()) {
                EXPECT_EQ(bare.Ending(), Farewell::Crowded);
            }
        }
    }
    EXPECT_FALSE(rider.Ended());
    EXPECT_EQ(ended(fresh), 0);
    // Six in the lobby, the rider and five fresh players make 12. The exact count also fails if
    // more than the surplus was ended.
    EXPECT_EQ(server->PlayerCount(), 3 * kLobbyShare + 1 + 5);
}

TEST_F(RoomsTest, IdlersWhoComeBackToACrowdedBlockAreEndedWithoutWaitingAgain) {
    constexpr auto kCrowdedAfter = 5s;
    Restart({.timeout = kPatience,
             .helloDeadline = kPatience,
             .lobbySharePerBlock = 2,
             .crowdedAfter = kCrowdedAfter,
             .rates = {.hellos = {}}});
    // Seats players from consecutive hosts, waiting for each before the next, so index 0 is the
    // one who has idled longest.
    const auto idle = [&](int block, int first, int count) {
        std::deque<Bare> idlers;
        for (int host = first; host < first + count; ++host) {
            Bare& bare = idlers.emplace_back(fmt::format("127.0.{}.{}", block, host), server->Port());
            const Credential credential = CredentialOf(fmt::format("idler{}x{}", block, host));
            bare.SayHello(credential.userId, credential.secret);
            bare.AwaitLobby();
        }
        return idlers;
    };
    std::deque<Bare> crowd = idle(30, 1, 4);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(crowd[i].Ending(), Farewell::Crowded);

    // The block comes straight back, more of it than before, as a neighbouring block's idlers arrive.
    const auto back = std::chrono::steady_clock::now();
    std::deque<Bare> again = idle(30, 11, 4);
    std::deque<Bare> neighbours = idle(31, 1, 3);
    // Two of the crowd and four newcomers make six idlers for two places. The four who came first
    // go: the crowd's last two, then the first two of those who came back.
    for (const int i : {2, 3}) EXPECT_EQ(crowd[i].Ending(), Farewell::Crowded);
    for (const int i : {0, 1}) EXPECT_EQ(again[i].Ending(), Farewell::Crowded);
    EXPECT_LT(std::chrono::steady_clock::now() - back, kCrowdedAfter);
    for (const int i : {2, 3}) EXPECT_FALSE(again[i].Ended());
    // Block 31 has three idlers for two places too, but its crowding has just begun, so its
    // surplus still has time left.
    for (Bare& bare : neighbours) EXPECT_FALSE(bare.Ended());
}

TEST_F(RoomsTest, TwoThousandPlayersWhoArriveAtOnceAreAllSeated) {
    constexpr int kBlocks = 125;
    constexpr int kPerBlock = 16;
    // Each check takes about as long as a database's answer, so that hellos pile up.
    Restart({.identities =
                 [](std::string_view userId) {
                     // Taken one after another, 2,000 checks of 300 µs last 0.6 s, while the
                     // hellos come in far closer together.
                     std::this_thread::sleep_for(300us);
                     return KeyOfId(userId);
                 },
             .timeout = kPatience});
    struct Line {
        explicit Line(const TransportSettings& settings) : transport(settings) {}
        Transport transport;
        std::map<PeerId, int> players;  // By the peer, each one's number in the crowd.
    };
    std::deque<Line> lines;
    for (int block = 0; block < kBlocks; ++block) {
        Line& line = lines.emplace_back(TransportSettings{.listenAddress = fmt::format("127.1.{}.1", block),
                                                          .maxPeers = kPerBlock,
                                                          .maxIncomingBytes = kMaxNoticeBytes,
                                                          .timeout = kPatience});
        for (int i = 0; i < kPerBlock; ++i)
            line.players[line.transport.Connect("127.0.0.1", server->Port())] = block * kPerBlock + i;
    }
    int seated = 0;
    int refused = 0;
    std::map<Farewell, int> turnedAway;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // A player who is seated and then cut off is counted in both sums. The loop then ends early,
    // and the checks after it fail.
    while (seated + refused < kBlocks * kPerBlock) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << seated << " seated";
        for (Line& line : lines) {
            // A wait of zero lets this one thread go round the 125 lines without any of them
            // holding up the rest.
            for (const TransportEvent& event : line.transport.Service(0ms)) {
                if (event.kind == TransportEvent::Kind::Closed) {
                    ++refused;
                    ++turnedAway[static_cast<Farewell>(event.detail)];
                    continue;
                }
                const auto notice = DecodeNotice(event.packet);
                if (!notice) continue;
                // The server speaks first: the hello is made with the nonce of its challenge, so
                // it cannot be sent on connecting.
                if (const auto* challenge = std::get_if<Challenge>(&*notice)) {
                    const Credential credential =
                        CredentialOf(fmt::format("crowd{}", line.players.at(event.peer)));
                    line.transport.Send(event.peer, EncodeRequest(HelloFor(credential, challenge->nonce)),
                                        Delivery::Reliable);
                } else if (std::holds_alternative<Lobby>(*notice)) {
                    ++seated;
                }
            }
            line.transport.Flush();
        }
    }
    EXPECT_EQ(seated, kBlocks * kPerBlock);
    EXPECT_THAT(turnedAway, testing::IsEmpty());
}

}  // namespace
}  // namespace tw::rooms
