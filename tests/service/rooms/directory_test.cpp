// Two rooms servers on one PostgreSQL, as two processes would be.

#include "service/rooms/rooms_fixture.hpp"
#include "service/rooms/shared_room_directory.hpp"
#include "service/storage/room_directory_table.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::rooms {
namespace {

using testing::ElementsAre;

// A server may renew late several times over before it lapses, as live is eight times renew. The
// tests derive their waits from these values, so changing one changes how long they sleep.
constexpr SharedRoomDirectory::Timing kQuick{.renew = 100ms, .live = 800ms, .hold = 3000ms};

// Runs two servers that share nothing but one database, each with its own directory and
// connection. What one knows of the other's rooms must therefore have gone through PostgreSQL.
class DirectoryTest : public RoomsTest {
protected:
    void SetUp() override {
        server = Serve();
        other = Serve();
    }

    // Before the database goes.
    void TearDown() override {
        // The inherited server would outlive postgres, since members of the derived class are
        // destroyed before those of its base. Its directory would then meet a lost database and
        // report trouble, which fails the test. The devices go first, while their servers still
        // stand.
        devices.clear();
        server.reset();
        other.reset();
    }

    // Port 0 lets the system choose a free port, so several servers can run side by side; callers
    // ask the server for it with Port().
    std::unique_ptr<RoomServer> Serve(const std::string& address = "",
                                      SharedRoomDirectory::Timing timing = kQuick) {
        auto table = std::make_unique<service::RoomDirectoryTable>(service::OpenPostgres(postgres.Url()));
        // Trouble with the database is a failure of the test here, even when the rooms themselves
        // seem to work.
        auto directory = std::make_shared<SharedRoomDirectory>(
            std::move(table), [](const std::string& trouble) { ADD_FAILURE() << trouble; }, timing);
        auto started = std::make_unique<RoomServer>("127.0.0.1", 0,
                                                    ServerSettings{.identities = KeyOfId,
                                                                   .timeout = kPatience,
                                                                   .directory = std::move(directory),
                                                                   .address = address});
        started->Start();
        return started;
    }

    /// Enters the lobby, looking for that room's place, again and again until it is listed.
    Device& Sees(std::uint16_t port, const std::string& name) {
        Device& device = Add(port);
        // The places have to be set before connecting, because the list that comes with the lobby
        // is made for them.
        device.client.LookFor({PlaceOf(name)});
        device.client.Connect("1.95");
        AwaitAnswer(device);
        // A room made on another server shows up only after it was published and read again, so
        // the device leaves and enters the lobby until its list has the name.
        while (!Lists(device.client.RoomList(), name)) {
            device.client.Disconnect();
            AwaitAnswer(device);
            device.client.Connect("1.95");
            AwaitAnswer(device);
        }
        // Drops what was heard during the search, whose number of rounds varies, so that callers
        // can compare exactly what follows.
        device.heard.clear();
        return device;
    }

    static bool Lists(const std::vector<RoomListing>& rooms, const std::string& name) {
        return std::ranges::count(rooms, name, &RoomListing::name) > 0;
    }

    ThrowawayPostgres postgres;
    std::unique_ptr<RoomServer> other;
};

TEST_F(DirectoryTest, EachListsTheOthersRoomsAndAJoinerIsMovedToTheRoom) {
    Device& maker = InLobby(server->Port());
    maker.client.CreateRoom("free_owner_1");
    AwaitAnswer(maker);
    const int view = Spawn(maker);

    // The players elsewhere are counted at each renewal, after the next publication.
    std::this_thread::sleep_for(kQuick.live);
    Device& joiner = Sees(other->Port(), "free_owner_1");
    EXPECT_THAT(joiner.client.RoomList(), ElementsAre(testing::FieldsAre("free_owner_1", 1, 5, true)));
    // The maker, counted on the other server, and the joiner itself.
    EXPECT_EQ(joiner.client.PlayersOnline(), 2);
    Device& namesake = InLobby(other->Port());
    namesake.client.CreateRoom("free_owner_1");
    AwaitAnswer(namesake);
    // The room lives on the other server, so the name is refused across processes and not merely
    // within one.
    EXPECT_EQ(namesake.heard.back(), "not created NameTaken");
    // Has to leave, or the wait at the end for this server to have no players would not be met.
    namesake.client.Disconnect();
    joiner.client.JoinRoom("free_owner_1");
    AwaitAnswer(joiner);
    // Hearing of the maker's object under the same view shows that the joiner was brought up to
    // date by the server that holds the room.
    EXPECT_THAT(joiner.heard, ElementsAre("joined", fmt::format("created {}", view)));
    AwaitNews(maker, "came 2");
    EXPECT_EQ(server->PlayerCount(), 2);
    // The credential went along with the hello, so the server that holds the room proved it again.
    EXPECT_EQ(maker.client.Room().players.back().userId, "player1");

    // They share one room, so what one does the other sees.
    maker.client.SendCall(view, "receiveAnimation");
    // A call sent by a player on the first server can reach the joiner only if its connection
    // moved there; the server it came from then counts nobody.
    Until([&] { return !joiner.calls.empty(); });
    Until([&] { return other->PlayerCount() == 0; });
}

TEST_F(DirectoryTest, GamesThatMakeARoomForOnePlaceAtOnceMeetInOne) {
    Device& first = InLobby(server->Port());
    Device& second = InLobby(other->Port());
    // The names differ but the place, "free_owner_", is the same. It is by place that the two
    // requests are brought together.
    first.client.CreateRoom("free_owner_aaa");
    second.client.CreateRoom("free_owner_bbb");
    AwaitAnswer(first);
    AwaitAnswer(second);

    ASSERT_TRUE(first.client.InRoom() && second.client.InRoom());
    // Either server may win the place, so the test compares the two rooms with each other and not
    // with a fixed name.
    EXPECT_EQ(first.client.Room().name, second.client.Room().name);
    Until(
        [&] { return first.client.Room().players.size() == 2 && second.client.Room().players.size() == 2; });
    // The sum holds whichever server got the room; a count of 2 would mean that both had made one.
    EXPECT_EQ(server->RoomCount() + other->RoomCount(), 1);

    // Another place, or a full room, is not taken for it.
    Device& third = InLobby(other->Port());
    third.client.CreateRoom("free_someone_ccc");
    AwaitAnswer(third);
    EXPECT_EQ(third.client.Room().name, "free_someone_ccc");
}

TEST_F(DirectoryTest, AJoinerWhoseRoomHasGoneMayMakeOneWhereItWasSent) {
    Device& maker = InLobby(server->Port());
    maker.client.CreateRoom("battle_DE_p1_x");
    AwaitAnswer(maker);
    Device& late = Sees(other->Port(), "battle_DE_p1_x");
    maker.client.Disconnect();
    // Waits until the room is really gone, while the late device still has the list that names it.
    Until([&] { return server->RoomCount() == 0; });

    late.client.JoinRoom("battle_DE_p1_x");
    AwaitAnswer(late);
    EXPECT_THAT(late.heard, ElementsAre("not joined NoSuchRoom"));
    // The failed join leaves the device connected, so it can make a room without entering the
    // lobby again.
    late.client.CreateRoom("battle_DE_p1_y");
    AwaitAnswer(late);
    EXPECT_TRUE(late.client.InRoom());
}

TEST_F(DirectoryTest, AGameSentToAServerThatCannotBeReachedComesBackToMakeItsRoom) {
    // It listens, but never answers.
    const Transport silent({.listenAddress = "127.0.0.1", .maxPeers = 1, .timeout = kPatience});
    // Tells the others to send games to the silent transport, while the server itself listens at
    // its own port. The maker connects to that port directly and so gets its room, but a game that
    // is sent on finds no one.
    const auto unreachable = Serve(fmt::format("127.0.0.1:{}", silent.Port()));
    Device& maker = InLobby(unreachable->Port());
    maker.client.CreateRoom("free_owner_1");
    AwaitAnswer(maker);

    Device& joiner = Add(other->Port(), 1500ms);
    joiner.client.LookFor({"free_owner_"});
    joiner.client.Connect("1.95");
    AwaitAnswer(joiner);
    while (!Lists(joiner.client.RoomList(), "free_owner_1")) {
        joiner.client.Disconnect();
        AwaitAnswer(joiner);
        joiner.client.Connect("1.95");
        AwaitAnswer(joiner);
    }
    joiner.heard.clear();
    joiner.client.JoinRoom("free_owner_1");
    AwaitAnswer(joiner);
    // A server that cannot be reached looks to the game like a room that has gone, not like a lost
    // connection.
    EXPECT_THAT(joiner.heard, ElementsAre("not joined NoSuchRoom"));

    // The same for a new room of that place, which is then made at home.
    joiner.client.CreateRoom("free_owner_2");
    AwaitAnswer(joiner);
    // The list was not cleared in between, so the first entry is still the one from the failed
    // join; only "joined" is new.
    EXPECT_THAT(joiner.heard, ElementsAre("not joined NoSuchRoom", "joined"));
    EXPECT_EQ(other->RoomCount(), 1);
}

TEST_F(DirectoryTest, AServerThatStopsLeavesTheOthersListsAtOnce) {
    Device& maker = InLobby(server->Port());
    maker.client.CreateRoom("free_owner_1");
    AwaitAnswer(maker);
    Sees(other->Port(), "free_owner_1");
    devices.clear();
    // Stopping takes the server's rooms out of the directory itself. Otherwise they would stay
    // listed until the 800 ms of kQuick.live had passed.
    server.reset();
    // Well before it would have lapsed.
    Device& after = Add(other->Port());
    after.client.LookFor({"free_owner_"});
    after.client.Connect("1.95");
    AwaitAnswer(after);
    EXPECT_TRUE(after.client.RoomList().empty());
    // Its players are counted until the next reading.
    std::this_thread::sleep_for(kQuick.renew * 2);
    // The count is taken anew by entering the lobby again; the 1 that remains is the device
    // itself.
    after.client.Disconnect();
    AwaitAnswer(after);
    after.client.Connect("1.95");
    AwaitAnswer(after);
    EXPECT_EQ(after.client.PlayersOnline(), 1);
}

TEST_F(DirectoryTest, ARoomWhoseRowsTheDatabaseLostIsListedAgain) {
    Device& maker = InLobby(server->Port());
    maker.client.CreateRoom("free_owner_1");
    AwaitAnswer(maker);
    Sees(other->Port(), "free_owner_1").client.Disconnect();

    // As a crash of the database empties its unlogged tables, or as the others sweep a process that
    // was cut off from it for a minute. The room itself does not change.
    const auto database = service::OpenPostgres(postgres.Url());
    // Both tables are emptied behind the servers' backs. Since no player comes or goes, a
    // directory that wrote only changes would leave the room unlisted for good.
    database->Run("DELETE FROM room_listings", {});
    database->Run("DELETE FROM room_servers", {});
    Device& seeker = Add(other->Port());
    seeker.client.LookFor({"free_owner_"});
    bool listed = false;
    // Gives up after ten times kQuick.live, here 8 seconds, so a room that does not come back
    // fails the test instead of hanging it.
    for (const auto end = std::chrono::steady_clock::now() + 10 * kQuick.live;
         !listed && std::chrono::steady_clock::now() < end;) {
        seeker.client.Connect("1.95");
        AwaitAnswer(seeker);
        listed = Lists(seeker.client.RoomList(), "free_owner_1");
        seeker.client.Disconnect();
        AwaitAnswer(seeker);
    }
    EXPECT_TRUE(listed);
}

TEST_F(DirectoryTest, ALobbyListsForEachPlaceTheRoomAGamePicksHoweverManyThereAre) {
    // Another process with twenty thousand rooms, the youngest being the ones that are looked for.
    service::RoomDirectoryTable table(service::OpenPostgres(postgres.Url()));
    std::vector<service::RoomDirectoryTable::Room> rooms;
    // These are full and have creation times from 0 to 19,999, so the rooms added below, from
    // 30,000 on, are younger than them all. A lookup that stopped after some number of the oldest
    // rooms would miss the ones wanted.
    for (int i = 0; i < 20'000; ++i) {
        rooms.push_back({.gameVersion = "1.95",
                         .name = fmt::format("free_someone{}_x", i),
                         .place = fmt::format("free_someone{}_", i),
                         .players = 5,
                         .maxPlayers = 5,
                         .createdMs = i});
    }
    const auto room = [](std::string name, int players, bool open, std::int64_t createdMs) {
        // Taken before the name is moved from, as the place is derived from it.
        std::string place = PlaceOf(name);
        return service::RoomDirectoryTable::Room{.gameVersion = "1.95",
                                                 .name = std::move(name),
                                                 .place = std::move(place),
                                                 .players = players,
                                                 .maxPlayers = 5,
                                                 .open = open,
                                                 .createdMs = createdMs};
    };
    // A closed one, a full one, and then one with a free place; another place has only a full one.
    rooms.push_back(room("free_owner_closed", 1, false, 30'000));
    rooms.push_back(room("free_owner_full", 5, true, 30'001));
    rooms.push_back(room("free_owner_free", 2, true, 30'002));
    rooms.push_back(room("free_other_full", 5, true, 30'003));
    table.Change("standin", kProtocolVersion, rooms, {});
    // Rooms are listed only while their process keeps renewing, and "standin" has no server behind
    // it, so this thread renews in its stead.
    const std::jthread renewing([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kQuick.renew))
            table.Renew("standin", "127.0.0.1:9", kProtocolVersion, "");
    });

    // A full room of this process is passed over too.
    Device& maker = InLobby(other->Port());
    // With room for one player it is full as soon as its maker is in it.
    maker.client.CreateRoom("free_owner_here", {.maxPlayers = 1});
    AwaitAnswer(maker);

    Device& game = Add(other->Port());
    game.client.LookFor({"free_owner_", "free_other_", "free_nobody_"});
    game.client.Connect("1.95");
    AwaitAnswer(game);
    // For "free_owner_" the closed room does not count, and the full one of 30,001 gives way to
    // the younger one of 30,002 because that has a free place. "free_other_" has just a full room,
    // which is listed for want of a better one. "free_nobody_" has none and adds no entry.
    EXPECT_THAT(game.client.RoomList(), ElementsAre(testing::FieldsAre("free_owner_free", 2, 5, true),
                                                    testing::FieldsAre("free_other_full", 5, 5, true)));
}

TEST_F(DirectoryTest, AServerWhoseRoomsThreadHangsLeavesTheListsAndItsPlaceIsMadeElsewhere) {
    // Served here rather than by a thread of its own, so that its rooms alone can stand still while
    // its directory goes on.
    auto table = std::make_unique<service::RoomDirectoryTable>(service::OpenPostgres(postgres.Url()));
    // Start is not called on this server; the thread below calls Serve instead. Its directory
    // keeps the default timing, not kQuick.
    RoomServer hanging("127.0.0.1", 0,
                       {.identities = KeyOfId,
                        .timeout = kPatience,
                        .directory = std::make_shared<SharedRoomDirectory>(
                            std::move(table), [](const std::string& trouble) { ADD_FAILURE() << trouble; })});
    // The others judge it as servers do.
    other = Serve("", SharedRoomDirectory::Timing{});
    std::atomic<bool> hangs = false;
    std::jthread serving([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Skipping this call stops the rooms but not the thread, which can still be told to
            // stop and be joined.
            if (!hangs) hanging.Serve(5ms);
            std::this_thread::sleep_for(1ms);
        }
    });
    Device& maker = InLobby(hanging.Port());
    maker.client.CreateRoom("free_owner_1");
    AwaitAnswer(maker);
    Sees(other->Port(), "free_owner_1");

    hangs = true;
    const auto hung = std::chrono::steady_clock::now();
    Device& visitor = Add(other->Port());
    visitor.client.LookFor({"free_owner_"});
    do {
        visitor.client.Disconnect();
        AwaitAnswer(visitor);
        visitor.client.Connect("1.95");
        AwaitAnswer(visitor);
    } while (Lists(visitor.client.RoomList(), "free_owner_1"));
    // The limit runs from the moment the rooms stood still. The directory goes on renewing
    // meanwhile, so the server must drop out on account of its rooms and not for want of renewals.
    EXPECT_LT(std::chrono::steady_clock::now() - hung, 5s);

    // Its claim of the place counts no more: the visitors meet in a room here.
    visitor.heard.clear();
    visitor.client.CreateRoom("free_owner_2");
    AwaitAnswer(visitor);
    // A single "joined" under the new name means that the visitor was not first sent to the
    // hanging server.
    EXPECT_THAT(visitor.heard, ElementsAre("joined"));
    Device& next = Sees(other->Port(), "free_owner_2");
    next.client.JoinRoom("free_owner_2");
    AwaitAnswer(next);
    EXPECT_THAT(next.heard, ElementsAre("joined"));
    EXPECT_EQ(other->RoomCount(), 1);
    hangs = false;
}

TEST(RoomsAddress, OneAtWhichNoRoomsAnswerIsRefusedAtStart) {
    const ThrowawayPostgres postgres;
    // It listens, but never answers.
    const Transport silent({.listenAddress = "127.0.0.1", .maxPeers = 1, .timeout = kPatience});
    ChildProcess refused(
        ServerCommand({"--database", postgres.Url(), "--listen", "127.0.0.1:0", "--no-rate-limits",
                       "--rooms-address", fmt::format("127.0.0.1:{}", silent.Port())}));
    // The refusal must be the first line, so the server may not say that it is listening before it
    // has tried the address.
    EXPECT_THAT(refused.Await(""), testing::HasSubstr(fmt::format(
                                       "--rooms-address 127.0.0.1:{} does not answer", silent.Port())));
    EXPECT_FALSE(refused.Finish());
}

/// Connects, looking for the place, until the lobby lists that room.
void AwaitListed(Device& device, const std::string& name) {
    device.client.LookFor({PlaceOf(name)});
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        device.client.Connect("1.95");
        while (device.client.AnswerOutstanding()) device.client.Poll(1ms);
        // Returns with the device still in the lobby, so that the caller can join or create at
        // once.
        if (std::ranges::count(device.client.RoomList(), name, &RoomListing::name) > 0) return;
        // A failed ASSERT returns from this function only. The caller goes on, so the tests need
        // checks of their own afterwards.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << name << " was never listed";
        device.client.Disconnect();
        while (device.client.AnswerOutstanding()) device.client.Poll(1ms);
    }
}

TEST(RoomsAddress, OneThatLeadsToAnotherServersRoomsIsRefusedAtStartAndTakesNothingFromThem) {
    const ThrowawayPostgres postgres;
    const ServerProcess holder("--database", postgres.Url());
    // A second regular server on the same database, from whose side the holder's rows are looked
    // at after the intruder has gone.
    const ServerProcess third("--database", postgres.Url());
    Device ann(RoomsOfPlayer(holder.address, kAnn));
    ann.client.Connect("1.95");
    while (ann.client.AnswerOutstanding()) ann.client.Poll(1ms);
    ann.client.CreateRoom("free_owner_1");
    while (ann.client.AnswerOutstanding()) ann.client.Poll(1ms);
    ASSERT_TRUE(ann.client.InRoom());

    // Announces the holder's address as its own. Something does answer there, so an answer alone
    // is not enough: it has to come from the starting server's own rooms.
    ChildProcess intruder(ServerCommand({"--database", postgres.Url(), "--listen", "127.0.0.1:0",
                                         "--no-rate-limits", "--rooms-address", holder.address}));
    ASSERT_THAT(intruder.Await(""),
                testing::HasSubstr(
                    fmt::format("--rooms-address {} leads to another server's rooms", holder.address)));
    EXPECT_FALSE(intruder.Finish());

    // The holder's room is listed elsewhere, and its claim of the place still sends newcomers to it.
    Device bob(RoomsOfPlayer(third.address, kBob));
    AwaitListed(bob, "free_owner_1");
    bob.client.CreateRoom("free_owner_2");
    while (bob.client.AnswerOutstanding()) bob.client.Poll(1ms);
    ASSERT_TRUE(bob.client.InRoom());
    // Bob asked for "free_owner_2" on the third server and was taken to "free_owner_1". That works
    // only if the holder's claim of the place survived the intruder's start.
    EXPECT_EQ(bob.client.Room().name, "free_owner_1");
}

TEST(RoomsAddress, TheRowsOfAnotherProcessOfTheSameAddressGoOnlyOnceItStopsRenewingThem) {
    const ThrowawayPostgres postgres;
    const auto database = service::OpenPostgres(postgres.Url());
    service::RoomDirectoryTable table(service::OpenPostgres(postgres.Url()));
    // Reads the table directly through a second connection, since the lobby does not show these
    // rows while the server has the same address.
    const auto kept = [&] {
        return !database->Run("SELECT name FROM room_listings WHERE process = 'standin'", {}).empty();
    };
    // It names the address that the server will listen at, as one that served there before would.
    std::uint16_t port = 0;
    {
        // Binds a port chosen by the system to learn its number. The inner block then closes the
        // transport, or the server could not listen there.
        const Transport probe({.listenAddress = "127.0.0.1", .maxPeers = 1, .timeout = kPatience});
        port = probe.Port();
    }
    const std::string address = fmt::format("127.0.0.1:{}", port);
    std::atomic<bool> renews = true;
    const std::jthread standin([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(100ms)) {
            if (renews) table.Renew("standin", address, kProtocolVersion, "");
        }
    });
    table.Change("standin", kProtocolVersion,
                 {{.gameVersion = "1.95",
                   .name = "free_standin_x",
                   .place = "free_standin_",
                   .players = 1,
                   .maxPlayers = 5}},
                 {});
    ChildProcess server(
        ServerCommand({"--database", postgres.Url(), "--listen", address, "--no-rate-limits"}));
    // The server must be up before the game connects, and its start must already have passed
    // beside the other process's rows.
    server.Await("Listening on ");

    // A game that comes to that address reaches the server, so the other's rooms are not listed there.
    Device ann(RoomsOfPlayer(address, kAnn));
    ann.client.LookFor({"free_standin_"});
    ann.client.Connect("1.95");
    while (ann.client.AnswerOutstanding()) ann.client.Poll(1ms);
    EXPECT_TRUE(ann.client.RoomList().empty());
    std::this_thread::sleep_for(3s);
    // Three seconds of renewals every 100 ms must have protected the rows, although they name the
    // address that the server now uses.
    EXPECT_TRUE(kept()) << "The rows of a process that renews them were taken";

    renews = false;
    // Polls for up to 10 seconds, as the rows go some time after the last renewal and not with it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (kept() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(kept()) << "The rows of a process that stopped were left";
}

TEST(RoomsAddress, OneThatNoOtherProcessWouldTakeIsRefusedAtStart) {
    const TempDir folder;
    // The limit's worth of letters plus the five characters of ":7460" makes the address five
    // bytes too long, though its form is otherwise right.
    ChildProcess refused(ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0", "--rooms-address",
                                        std::string(kMaxRoomsAddressBytes, 'a') + ":7460"}));
    ASSERT_THAT(refused.Await(""), testing::HasSubstr("--rooms-address takes HOST:PORT"));
    EXPECT_FALSE(refused.Finish());
}

/// A database that has stopped answering.
struct SilentDirectory : RoomDirectory {
    void Publish(ProcessRecord) override {}
    int PlayersElsewhere(const std::string&) override { return 0; }
    // Drops the question, and TakeAnswers returns nothing, so a server that asked has to stop
    // waiting by itself.
    void Ask(Question) override {}
    std::vector<Answer> TakeAnswers() override { return {}; }
};

TEST_F(RoomsTest, ARoomIsMadeAfterAMomentWhenTheDirectoryDoesNotAnswer) {
    // Both ways out are closed to the server: no answer comes and no error is raised. The room
    // must still be made.
    Restart({.timeout = kPatience, .directory = std::make_shared<SilentDirectory>()});
    Device& maker = Creates();
    EXPECT_THAT(maker.heard, ElementsAre("lobby", "list", "joined"));
    Joins();
}

TEST_F(RoomsTest, AGameSentToARoomThatIsStillBeingMadeWaitsForItAndJoinsIt) {
    // The directory is slow, so the maker's room is still weighed when the joiner comes.
    Restart({.timeout = kPatience, .directory = std::make_shared<SilentDirectory>()});
    Device& maker = InLobby();
    maker.client.CreateRoom("free_owner_aaa");
    // Sends the request without waiting for the answer, so that the room is still undecided when
    // the second device asks to join it.
    maker.client.Flush();
    Device& sent = InLobby();
    sent.client.JoinRoom("free_owner_aaa");
    AwaitAnswer(sent);
    AwaitAnswer(maker);

    EXPECT_THAT(sent.heard, ElementsAre("lobby", "list", "joined"));
    EXPECT_EQ(server->RoomCount(), 1);
    Until([&] { return maker.client.Room().players.size() == 2; });

    // Nobody waits on a room whose maker left before it was made: it is not here, so one is made.
    Device& quitter = InLobby();
    quitter.client.CreateRoom("free_other_bbb");
    quitter.client.Flush();
    Device& orphan = InLobby();
    quitter.client.Disconnect();
    orphan.client.JoinRoom("free_other_bbb");
    // Without the maker the room will not come into being, so the waiting joiner has to be told so
    // instead of being left without an answer.
    AwaitAnswer(orphan);
    EXPECT_THAT(orphan.heard, ElementsAre("lobby", "list", "not joined NoSuchRoom"));
}

/// One that always says that another server made a room for the place first.
struct ForgingDirectory : SilentDirectory {
    void SendTo(std::string room, std::string address) {
        // The test changes the holder while the sender's thread may be in TakeAnswers, so both
        // take the lock.
        const std::scoped_lock lock(mutex);
        holder = {.room = std::move(room), .address = std::move(address)};
    }

    void Ask(Question question) override { tickets.push_back(question.ticket); }
    std::vector<Answer> TakeAnswers() override {
        const std::scoped_lock lock(mutex);
        std::vector<Answer> answers;
        // The exchange empties the list, so a ticket is answered once. Tickets 4 and 5, for
        // example, give two copies of the holder that differ only in the ticket by which the
        // server matches them to its questions.
        for (const std::uint64_t ticket : std::exchange(tickets, {})) {
            answers.push_back(holder);
            answers.back().ticket = ticket;
        }
        return answers;
    }

    std::mutex mutex;
    Answer holder;
    std::vector<std::uint64_t> tickets;  ///< The server's thread alone.
};

TEST_F(RoomsTest, ANewRoomIsMadeWhereTheGameWasSentWhenTheFirstOneIsFullAndOnlyThere) {
    // Fills its room with the one player it allows, so a game that is sent to it cannot get in.
    Creates({.maxPlayers = 1});
    const auto forger = std::make_shared<ForgingDirectory>();
    forger->SendTo("room", fmt::format("127.0.0.1:{}", server->Port()));
    RoomServer sender("127.0.0.1", 0, {.identities = KeyOfId, .timeout = kPatience, .directory = forger});
    sender.Start();

    Device& game = InLobby(sender.Port());
    game.client.CreateRoom("free_owner_1");
    AwaitAnswer(game);
    EXPECT_THAT(game.heard, ElementsAre("lobby", "list", "joined"));
    EXPECT_EQ(game.client.Room().name, "free_owner_1");
    // The full room and the new one are both on the server to which the game was sent; the sender
    // kept nothing.
    EXPECT_EQ(server->RoomCount(), 2);

    // A server that sends a game round in circles is given up on, and the game makes its room at home.
    forger->SendTo("room", fmt::format("127.0.0.1:{}", sender.Port()));
    Device& dizzy = InLobby(sender.Port());
    dizzy.client.CreateRoom("free_owner_2");
    AwaitAnswer(dizzy);
    EXPECT_THAT(dizzy.heard, ElementsAre("lobby", "list", "joined"));
    // Counts the second game's room alone, as "free_owner_1" was made on the other server.
    EXPECT_EQ(sender.RoomCount(), 1);
}

/// A database that counts the players of one other process until it stops answering, as behind a
/// broken network.
struct HangingDatabase : service::Database {
    // Kept apart from the database and shared, because the database itself is handed over to the
    // directory; through this the test can still make it hang and let it go.
    struct Line {
        std::mutex mutex;
        std::condition_variable changed;
        bool hangs = false;
    };

    explicit HangingDatabase(std::shared_ptr<Line> line) : line(std::move(line)) {}

    void Define(const std::string&) override {}
    void Together(const std::function<void()>& work) override { work(); }
    std::vector<std::string> Run(const char* sql, std::initializer_list<Parameter>) override {
        std::unique_lock lock(line->mutex);
        // Holds the caller inside the query for as long as the line hangs, with neither an error
        // nor a result.
        line->changed.wait(lock, [&] { return !line->hangs; });
        // Only the query for the players gets a row; the others succeed with an empty result.
        if (std::string_view(sql).find("SELECT players") == std::string_view::npos) return {};
        return {EncodePlayers({{"1.95", 3}})};
    }

    std::shared_ptr<Line> line;
};

TEST(SharedRoomDirectory, ForgetsTheOthersWhenTheDatabaseHangs) {
    const auto line = std::make_shared<HangingDatabase::Line>();
    SharedRoomDirectory directory(
        std::make_unique<service::RoomDirectoryTable>(std::make_unique<HangingDatabase>(line)),
        [](const std::string&) {}, kQuick);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Publishes again and again, since the count appears only after the directory has been to the
    // database in the background.
    while (directory.PlayersElsewhere("1.95") == 0 && std::chrono::steady_clock::now() < deadline) {
        directory.Publish({.address = "here:7460"});
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(directory.PlayersElsewhere("1.95"), 3);
    EXPECT_EQ(directory.PlayersElsewhere("1.94"), 0);

    {
        const std::scoped_lock lock(line->mutex);
        line->hangs = true;
    }
    // With kQuick this is 800 + 300 = 1,100 ms, a little more than the time for which an old
    // reading may still count.
    std::this_thread::sleep_for(kQuick.live + kQuick.renew * 3);
    // The query is still stuck at this point, so the count must lapse by its age and not by a
    // newer reading.
    EXPECT_EQ(directory.PlayersElsewhere("1.95"), 0);

    {
        const std::scoped_lock lock(line->mutex);
        // The hanging query has to be let go before the directory is destroyed at the end of the
        // test, or its end could wait on a call that does not return.
        line->hangs = false;
    }
    line->changed.notify_all();
}

TEST(DirectoryPlayers, ComeBackAsTheyWereAndNothingElseIsTakenForThem) {
    const std::map<std::string, int> players{{"1.95", 7}, {"1.96", 1}};
    const std::string bytes = EncodePlayers(players);
    EXPECT_EQ(DecodePlayers(bytes), players);
    // Tries each proper beginning, the empty one included, so the encoding has to show by itself
    // where it ends. A cut after the first version must not pass for a shorter but valid map.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_FALSE(DecodePlayers(bytes.substr(0, cut)));
    // One byte too many is refused as well, so the decoder has to check that it used up the whole
    // input.
    EXPECT_FALSE(DecodePlayers(bytes + "x"));
}

}  // namespace
}  // namespace tw::rooms
