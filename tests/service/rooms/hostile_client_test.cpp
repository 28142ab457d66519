/*
 * Connects a raw transport to a test server as a second player and sends it requests that the
 * ordinary client would not, then checks what reached the other devices. Intrude sets up the
 * victim's room and the intruder's one object, and the tests then send through the raw peer.
 * Finish relies on reliable packets arriving in order, so one last request that is granted marks
 * the end of all before it.
 */
#include <limits>

#include "service/rooms/rooms_fixture.hpp"

namespace tw::rooms {
namespace {

using testing::ElementsAre;

// A refill this slow returns nothing during a test, so the number beside it is the whole
// allowance.
constexpr double kHardlyEver = 1e-6;

/// Player 2 of the victim's room speaks the protocol directly, and keeps to none of its rules.
class HostileClientTest : public RoomsTest {
protected:
    void Intrude() {
        victim = &Creates();
        SpawnForRoom(*victim);
        Spawn(*victim);
        peer = transport.Connect("127.0.0.1", server->Port());
        std::string nonce;
        Until([&] { return !(nonce = ChallengeIn(transport.Service(0ms))).empty(); });
        Send(HelloFor(CredentialOf("intruder"), nonce));
        Send(JoinRoom{"room"});
        Send(NetObject{2001, "Skater"});
        UntilVictim([&] { return victim->heard.back() == "created 2001"; });
        // From here on the victim's record holds only what the intruder causes after joining.
        victim->heard.clear();
    }

    void Send(const Request& request) { transport.Send(peer, EncodeRequest(request), Delivery::Reliable); }

    // The raw transport belongs to no Device, so each check services it too; whatever it receives
    // is thrown away.
    void UntilVictim(const std::function<bool()>& done) {
        Until([&] {
            transport.Service(0ms);
            return done();
        });
    }

    /// All that was sent before has then been passed on or dropped.
    void Finish() {
        Send(DestroyObject{2001});
        UntilVictim([&] { return !victim->heard.empty() && victim->heard.back() == "destroyed 2001"; });
    }

    Device* victim = nullptr;
    Transport transport{{.maxIncomingBytes = kMaxNoticeBytes, .timeout = kPatience}};
    PeerId peer = 0;
};

TEST_F(HostileClientTest, CannotActForTheMasterOrAnotherOwner) {
    Intrude();
    Send(SetProperties{{{"BotStock", "forged"}}});
    Send(CloseRoom{});
    // None of these may succeed: 2001, for one, already exists, and 1002 is numbered like the
    // victim's 1001.
    for (const int view : {2, 1002, 2000, 2001, 2999, -5}) Send(NetObject{view, "Skater"});
    Send(NetObject{2002, std::string(kMaxNameBytes + 1, 'n')});
    Send(DestroyObject{1});
    Send(DestroyObject{1001});
    // The forged sender does not stop this call; it arrives, but marked as from player 2.
    Send(Call{.view = 1001, .name = "startBattle", .sender = 1});
    Send(Call{2001, "receiveScore", {std::numeric_limits<float>::infinity()}});
    transport.Send(peer, Packet{200, 1, 2}, Delivery::Reliable);
    Finish();

    EXPECT_THAT(victim->heard, ElementsAre("destroyed 2001"));
    EXPECT_THAT(victim->calls, ElementsAre(testing::Field(&Call::sender, 2)));
    // A device that joins afterwards shows what the server itself kept: the victim's two objects,
    // with 2001 destroyed by Finish.
    const RoomState& room = Joins().client.Room();
    EXPECT_TRUE(room.properties.empty());
    EXPECT_EQ(room.objects.size(), 2u);
}

TEST_F(HostileClientTest, StreamsOnlyItsOwnObjects) {
    Intrude();
    const Device& witness = Joins();
    Send(Stream{{{1, {1}}, {1001, {1}}, {2001, {1}}}});
    UntilVictim([&] { return !witness.records.empty(); });
    EXPECT_THAT(witness.records, ElementsAre(testing::Field(&StreamRecord::view, 2001)));
}

TEST_F(HostileClientTest, AFloodOfCallsIsDroppedAndAFloodOfChangesEndsTheConnection) {
    Restart({.timeout = kPatience, .rates = {.calls = {kHardlyEver, 20}, .changes = {kHardlyEver, 10}}});
    Intrude();
    for (int i = 0; i < 500; ++i) Send(Call{2001, "spam"});
    // The destruction still gets through after 500 calls, so calls do not use up the allowance for
    // changes.
    Finish();
    EXPECT_EQ(victim->calls.size(), 20u);

    // Closing is refused to this player, yet each attempt counts as a change.
    for (int i = 0; i < 10; ++i) Send(CloseRoom{});
    UntilVictim([&] { return victim->heard.back() == "went 2"; });
}

TEST_F(HostileClientTest, AnOversizedPacketEndsItsSender) {
    // One too large for the server to take in at all, and a call too large to pass on.
    for (const std::size_t bytes : {kMaxRequestBytes + 1, kMaxCallBytes + 1}) {
        Intrude();
        Call call{2001, "receiveChat", {std::string(bytes, 'x')}};
        Packet packet = EncodeRequest(call);
        // The text alone fills the limit, so the encoded call is longer; cutting it makes the
        // packet exactly one byte too large.
        packet.resize(bytes);
        transport.Send(peer, packet, Delivery::Reliable);
        std::vector<TransportEvent> ending;
        Until([&] {
            // Events are gathered across polls, since the closing and the victim's notice may come
            // in either order.
            for (TransportEvent& event : transport.Service(0ms)) ending.push_back(std::move(event));
            return std::ranges::count(victim->heard, "went 2") == 1 && !ending.empty() &&
                   ending.back().kind == TransportEvent::Kind::Closed;
        });
        EXPECT_FALSE(victim->client.SendCall(1001, call.name, call.arguments));
        EXPECT_EQ(static_cast<Farewell>(ending.back().detail), Farewell::Oversized) << bytes;
        // Empties the room before the next turn makes its own; victim dangles until Intrude sets
        // it again.
        devices.clear();
    }
}

TEST_F(RoomsTest, ALonePlayerIsNeverTakenForAFlood) {
    Restart({.timeout = kPatience, .rates = {.calls = {kHardlyEver, 1}, .changes = {kHardlyEver, 1}}});
    Device& lone = Creates();
    const int view = Spawn(lone);
    for (int i = 0; i <= 500; ++i) {
        lone.client.SetProperties({{"count", i}});
        lone.client.SendCall(view, "receiveAnimation");
    }
    const Device& joiner = Joins();
    Until([&] {
        const Value* count = joiner.client.Room().FindProperty("count");
        return count && *count == Value(500);
    });
    // The allowance is a single call, so this one arrives only if the 501 made alone cost nothing.
    lone.client.SendCall(view, "welcome");
    Until([&] { return !joiner.calls.empty(); });
}

}  // namespace
}  // namespace tw::rooms
