/*
 * Drives a real room server with devices over loopback and, where a test needs a bad or dead line,
 * through a UDP relay. A device acts through its client, the server passes the effect on, and the
 * others write it down in `heard`, `calls` or `records` while they are polled. The tests therefore
 * wait for a piece of news before comparing whole lists, which checks order and absence as well.
 * Player and view numbers follow from the order of joining and creating, so moving a step changes
 * the expected values.
 */
#include "service/rooms/rooms_fixture.hpp"
#include "support/udp_relay.hpp"

namespace tw::rooms {
namespace {

using testing::ElementsAre;

TEST_F(RoomsTest, TheLobbyListsTheRoomsAndPlayersOfItsOwnVersion) {
    Device& maker = Creates();
    Joins();
    const Device& stranger = InLobby(0, "1.00");
    const Device& visitor = InLobby();

    EXPECT_THAT(maker.heard, ElementsAre("lobby", "list", "joined", "came 2"));
    EXPECT_THAT(visitor.client.RoomList(), ElementsAre(testing::FieldsAre("room", 2, 5, true)));
    EXPECT_EQ(visitor.client.PlayersOnline(), 3);
    EXPECT_TRUE(stranger.client.RoomList().empty());
}

TEST_F(RoomsTest, ARoomTurnsPlayersAwayWhenItIsFullOrClosedAndEndsWithItsLastPlayer) {
    Device& maker = Creates({.maxPlayers = 2});
    EXPECT_EQ(Creates().heard.back(), "not created NameTaken");
    Device& second = Joins();
    EXPECT_EQ(Joins().heard.back(), "not joined RoomFull");

    EXPECT_FALSE(second.client.CloseRoom());
    EXPECT_TRUE(maker.client.CloseRoom());
    Until([&] { return !second.client.Room().open; });
    second.heard.clear();
    second.client.LeaveRoom();
    AwaitAnswer(second);
    EXPECT_THAT(second.heard, ElementsAre("left", "lobby", "list"));
    EXPECT_THAT(second.client.RoomList(), ElementsAre(testing::FieldsAre("room", 1, 2, false)));
    // One of two places is taken by now, so only the closing can turn this player away.
    EXPECT_EQ(Joins().heard.back(), "not joined RoomClosed");

    maker.client.Disconnect();
    EXPECT_EQ(maker.client.State(), ClientState::Idle);
    AwaitAnswer(maker);
    EXPECT_EQ(maker.heard.back(), "disconnected Asked");
    EXPECT_EQ(Joins().heard.back(), "not joined NoSuchRoom");
}

// Both saw an empty lobby and each asked for a room of the same park, with a tail of its own.
TEST_F(RoomsTest, TwoWhoMakeARoomOfOnePlaceAtOnceMeetInOneUntilItIsFullOrClosed) {
    const auto make = [this](Device& device, const std::string& name, int maxPlayers = 2) {
        device.client.CreateRoom(name, {.maxPlayers = maxPlayers});
        AwaitAnswer(device);
        return device.client.Room().name;
    };
    Device &ann = InLobby(), &bob = InLobby(), &cid = InLobby(), &dan = InLobby(), &eve = InLobby();
    EXPECT_EQ(make(ann, "free_park1_aaaa"), "free_park1_aaaa");
    EXPECT_EQ(make(bob, "free_park1_bbbb"), "free_park1_aaaa");
    AwaitNews(ann, "came 2");
    EXPECT_EQ(make(cid, "free_park1_cccc"), "free_park1_cccc") << "the first is full";
    EXPECT_EQ(make(dan, "free_park2_dddd"), "free_park2_dddd") << "another park";
    ASSERT_TRUE(cid.client.CloseRoom());
    Until([&] { return !cid.client.Room().open; });
    // The park's two rooms are out of reach by now, aaaa full with ann and bob and cccc closed, so
    // eve gets the one she named.
    EXPECT_EQ(make(eve, "free_park1_eeee"), "free_park1_eeee") << "the second is closed";
}

TEST_F(RoomsTest, AJoinerHearsThatItHasJoinedAndThenOfWhatTheRoomHolds) {
    Device& maker = Creates();
    const std::string stock(5000, 's');
    maker.client.SetProperties({{"BotStock", stock}, {"count", 1}});
    maker.client.SetProperties({{"count", 2}});
    EXPECT_EQ(SpawnForRoom(maker), 1);
    EXPECT_EQ(Spawn(maker), 1001);
    // This one gets view 1002 and is gone before anybody joins, so the joiner must not hear of it.
    maker.client.DestroyObject(Spawn(maker));

    Device& joiner = Joins();
    EXPECT_THAT(joiner.heard, ElementsAre("lobby", "list", "joined", "created 1", "created 1001"));
    EXPECT_EQ(*joiner.client.Room().FindProperty("BotStock"), Value(stock));
    EXPECT_EQ(*joiner.client.Room().FindProperty("count"), Value(2));
    // Zero is a refusal, since this player is not the master. Room objects count from 1, player
    // 1's own from 1001 and player 2's from 2001.
    EXPECT_EQ(SpawnForRoom(joiner), 0);
    EXPECT_EQ(Spawn(joiner), 2001);
    AwaitNews(maker, "created 2001");
}

TEST_F(RoomsTest, WhenTheMasterLeavesTheNextTakesTheRoomsObjectsOver) {
    Device& master = Creates();
    const int bot = SpawnForRoom(master);
    Spawn(master);
    Device& second = Joins();
    Device& third = Joins();
    third.heard.clear();

    // Sent just before leaving, the call must still arrive: the count of one below proves it.
    master.client.SendCall(bot, "lastWords");
    master.client.Disconnect();
    AwaitNews(third, "went 1");
    AwaitNews(second, "went 1");
    EXPECT_THAT(third.heard, ElementsAre("master 2", "went 1", "destroyed 1001"));
    EXPECT_EQ(third.calls.size(), 1u);
    EXPECT_TRUE(second.client.Owns(bot));
    // The room's own numbering goes on after the bot's 1 under the new master.
    EXPECT_EQ(SpawnForRoom(second), 2);
    // A stream record may be lost, so it is sent again until one arrives.
    Until([&] {
        second.client.SendStream({{bot, {1}}});
        return !third.records.empty();
    });
    EXPECT_EQ(Joins().client.PlayerNumber(), 4);
}

TEST_F(RoomsTest, AMasterThatVanishesIsReplacedAndItsKeptObjectsHauntNoLaterJoiner) {
    Restart({.timeout = 5s});
    test::UdpRelay line(server->Port(), {});
    Device& master = Creates({.keepObjects = true}, line.Port());
    SpawnForRoom(master);
    Spawn(master);
    Device& second = Joins();
    AwaitNews(second, "created 1001");
    second.heard.clear();

    line.Cut();
    AwaitNews(second, "went 1");
    EXPECT_THAT(second.heard, ElementsAre("master 2", "went 1"));
    // The cut-off master still believes that it is in the room. Joins waits for every such device
    // to hear of the newcomer, and this one never would.
    master.client.Disconnect();
    EXPECT_THAT(Joins().heard, ElementsAre("lobby", "list", "joined", "created 1"));
}

TEST_F(RoomsTest, OnABadLineCallsArriveInOrderAndStreamsNeverStepBack) {
    constexpr int kCount = 150;
    test::UdpRelay line(server->Port(), {.delay = 50ms, .jitter = 30ms, .loss = 0.05});
    Device& sender = Creates({}, line.Port());
    Device& receiver = Joins(line.Port());
    const int view = Spawn(sender);
    AwaitNews(receiver, "created 1001");

    for (int i = 0; i < kCount; ++i) {
        sender.client.SendCall(view, "count", {i});
        sender.client.SendStream({{view, {i}}});
        // Ten polls take 10ms or a little more, well within the 30ms of jitter, so datagrams can
        // overtake one another.
        for (int poll = 0; poll < 10; ++poll) PollAll();
    }
    Until([&] { return receiver.calls.size() == kCount; });

    EXPECT_GT(line.DatagramsLost(), 0);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(receiver.calls[i].arguments, Values{i});
    EXPECT_GT(receiver.records.size(), kCount / 10u);
    // Strictly rising values rule out a repeated record as well as a late one; gaps are allowed.
    for (std::size_t i = 1; i < receiver.records.size(); ++i) {
        EXPECT_LT(receiver.records[i - 1].values, receiver.records[i].values);
    }
}

TEST_F(RoomsTest, EveryWayOfLosingTheServerIsReportedOnce) {
    Device& offline = devices.emplace_back(ClientSettings{});
    offline.client.Connect("1.95");
    // Connect reports nothing by itself; the failure comes with the next poll.
    EXPECT_TRUE(offline.heard.empty());
    offline.client.Poll();
    EXPECT_THAT(offline.heard, ElementsAre("no connection Unreachable"));

    test::UdpRelay line(server->Port(), {});
    Device& cutOff = Add(line.Port(), 5s);
    cutOff.client.Connect("1.95");
    AwaitAnswer(cutOff);
    line.Cut();
    Device& unanswered = Add(line.Port(), 300ms);
    unanswered.client.Connect("1.95");
    // All devices are polled meanwhile, so the 300ms of the other client run out well within these
    // 5s.
    AwaitNews(cutOff, "disconnected TimedOut");
    EXPECT_THAT(unanswered.heard, ElementsAre("no connection TimedOut"));

    Device& inRoom = Creates();
    server.reset();
    AwaitNews(inRoom, "disconnected ClosedByServer");
    EXPECT_TRUE(inRoom.client.Room().players.empty());
}

}  // namespace
}  // namespace tw::rooms
