// Real games in processes of their own, on a real server, in real time. These are the slow tests.
// On a busy machine each game runs at a pace of its own, so no test counts on two keeping step.

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/math/math.hpp"
#include "net/rooms/room_client.hpp"
#include "online/rooms/net_values.hpp"
#include "service/rooms/shared_room_directory.hpp"
#include "service/storage/room_directory_table.hpp"
#include "support/game_process.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/shared_port.hpp"
#include "support/tcp_passage.hpp"
#include "support/temp_dir.hpp"
#include "support/throwaway_postgres.hpp"
#include "support/udp_relay.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

constexpr const char* kMeet =
    "meet somebody\nuntil room.name ~free_somebody_ 60\nuntil skater.state IDLE 60\n";
constexpr const char* kToBattleDoor = "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\n";
constexpr const char* kThroughDoor = "tap btnYes\nuntil scene BattlePark 60\nuntil skaters ~own 60\n";
constexpr const char* kDismissExplanation = "until dialog ~10 60\ntap btnOk\n";
constexpr const char* kLeaveBattle = "tap btnLeave\ntap btnYes\nuntil scene SoloPark 60\n";
constexpr const char* kOllie = "press btnOllie\nwait 0.3\nrelease btnOllie\nwait 2\n";

Names NamesIn(const Json& state) {
    Names names;
    for (const Json& skater : state["skaters"].Items()) names.push_back(skater["name"].AsString());
    return names;
}

Vec3 PositionOf(const Json& skater) {
    return {skater["x"].AsDouble(), skater["y"].AsDouble(), skater["z"].AsDouble()};
}

/// Each skater's name with its total, in an order that does not depend on the device.
Names Standings(const Json& state) {
    Names lines;
    for (const Json& skater : state["skaters"].Items())
        lines.push_back(skater["name"].AsString() + " " + skater["total"].Dump());
    std::ranges::sort(lines);
    return lines;
}

/// A glimpse can fall between two frames of a stalled watcher, so the act is repeated until one is caught.
void ExpectSeen(GameProcess& actor, const std::string& act, GameProcess& watcher, const std::string& sight) {
    watcher.Tell("until " + sight + " 300\nstate\n");
    do {
        actor.Do(act);
    } while (!watcher.HasSpoken());
    watcher.NextState();
}

/// Records come 20 times a second at best, yet a moving copy never stops short from one frame to the next.
void ExpectCopiesToGlide(GameProcess& game) {
    constexpr int kFrames = 180;
    constexpr float kMovingStep = 0.02f;
    std::string film;
    for (int i = 0; i <= kFrames; ++i) film += "wait 0.017\nstate\n";
    game.Tell(film);

    Json::Array before = game.NextState()["skaters"].Items();
    std::vector<float> lastSteps(before.size());
    int moves = 0, jerks = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Json::Array now = game.NextState()["skaters"].Items();
        for (size_t i = 0; i < before.size(); ++i) {
            const float step = glm::distance(PositionOf(now.at(i)), PositionOf(before[i]));
            const float lastStep = std::exchange(lastSteps[i], step);
            if (now[i]["role"] != Json("copy") || lastStep < kMovingStep) continue;
            ++moves;
            jerks += step < lastStep / 4;
        }
        before = now;
    }
    EXPECT_LT(jerks * 10, moves);
}

class Multiplayer : public testing::Test {
protected:
    explicit Multiplayer(int roomTimeoutSeconds = 600)
        : server("--data", folder.Path(), roomTimeoutSeconds) {}
    explicit Multiplayer(const std::string& databaseUrl) : server("--database", databaseUrl) {}

    void Start(int count, const std::string& address) {
        while (count-- > 0) games.emplace_back(address);
    }

    /// Brings all into one battle, one after another, each when the one before is in. `made` hears
    /// the maker's state once its room stands.
    void EnterBattle(const std::function<void(const Json&)>& made = [](const Json&) {}) {
        for (GameProcess& game : games) game.Do(kToBattleDoor);
        // A new room may begin nearly full of computer skaters. No more come while the master's time stands.
        constexpr size_t kMostAtFirst = 3;
        Json maker;
        while (NamesIn(maker = games[0].Do(std::string(kThroughDoor) + "timescale 0")).size() > kMostAtFirst)
            games[0].Do(std::string("timescale 1\n") + kDismissExplanation + kLeaveBattle + kToBattleDoor);
        made(maker);
        for (size_t i = 1; i < games.size(); ++i) {
            games[i].Do(kThroughDoor);
            games[0].Do(fmt::format("until room.players {} 60", i + 1));
        }
        games[0].Do("timescale 1");
    }

    /// All who are left reach the result, agree on it, and get home.
    void FinishBattle(size_t skaters) {
        for (GameProcess& game : games) game.Do("until widgets.btnEnd true 600");
        // The slowest device's last landing may still be on its way.
        const auto isAgreed = [this] {
            const Names first = Standings(games[0].Do("wait 0.5"));
            return std::ranges::all_of(games,
                                       [&](GameProcess& game) { return Standings(game.Do()) == first; });
        };
        for (int tries = 0; tries < 40 && !isAgreed();) ++tries;

        const Names standings = Standings(games[0].Do());
        EXPECT_EQ(standings.size(), skaters);
        for (GameProcess& game : games) EXPECT_EQ(Standings(game.Do()), standings);
        for (GameProcess& game : games) {
            if (game.Do("tap btnEnd")["dialog"] != Json("")) game.Do("tap btnOk");
            game.Do(
                "until scene SoloPark 60\nexpect dialog \"\"\ntap BtnMenu\nexpect texts.txClass !N\nexpect "
                "errors 0");
        }
    }

    TempDir folder;
    ServerProcess server;
    std::deque<GameProcess> games;
};

/// Soon enough for a battle to go on, and late enough for a game that is merely slow.
class MultiplayerWithLosses : public Multiplayer {
protected:
    MultiplayerWithLosses() : Multiplayer(20) {}
};

TEST_F(Multiplayer, FiveShareAParkAndTheSixthGetsANewRoom) {
    Start(6, server.address);
    Names names;
    for (int i = 0; i < 6; ++i) {
        names.push_back(games[i].Do(kMeet)["name"].AsString());
        games[i].Do(fmt::format("until skaters.length {} 60", i % 5 + 1));
    }
    games[5].Do("expect room.players 1\nexpect skaters.length 1\nexpect widgets.btnChat false");
    names.pop_back();
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(NamesIn(games[i].Do("until skaters.length 5 60")),
                    testing::UnorderedElementsAreArray(names));

    // The first to come is listed second by the second.
    GameProcess &actor = games[0], &watcher = games[1];
    ASSERT_EQ(NamesIn(watcher.Do())[1], names[0]);
    actor.Do("place 200 0 200 90 8\nuntil skater.x >210 60");
    watcher.Do("until skaters.1.x >208 60");

    ExpectSeen(actor, std::string("place 200 0 200 90 8\n") + kOllie, watcher, "skaters.1.clip ~Flip");
    ExpectSeen(actor,
               "place 200 0 200 90 5\npress btnOllie\nstick ollie 0 -1\nwait 0.1\nrelease btnOllie\n"
               "stick ollie 0 0\nwait 2\nuntil skater.state IDLE 10",
               watcher, "skaters.1.state FALLOVER");
    watcher.Do("until skaters.1.state !FALLOVER 60");

    for (int i = 1; i < 5; ++i) games[i].Tell("until texts ~hello 60\n");
    actor.Do("tap btnChat\ntype hello\ntap btnSend\nexpect texts.txChat[0] hello");
    for (int i = 1; i < 5; ++i) games[i].Do();

    const Json changed = actor.Do(
        "tap BtnMenu\ntap btnEditSkater\ntap btnName\ntype -x\nkey enter\n"
        "tap btnsWearSelect[0]\ntap btnsTex[1]\nkey escape\nkey escape\nuntil widgets.btnEditSkater true 60");
    ASSERT_THAT(changed["wear"].AsString(), testing::StartsWith("1,"));
    watcher.Do(fmt::format("until skaters.1.wear {} 60\nuntil texts.txPlayerName[1] {}-x 60",
                           changed["wear"].AsString(), names[0]));

    actor.Do("tap btnGoMy\nuntil room.players 0 60");
    for (int i = 1; i < 5; ++i) games[i].Do("until skaters.length 4 60\nexpect texts.txPlayerName[4] null");
    for (GameProcess& game : games) game.Do("expect errors 0");
}

TEST_F(Multiplayer, AStrangerWhoClaimsAnotherPlayersIdIsShownAsItself) {
    const std::string eve = "eveeveeve0eeeeeeeeeeeeeeeeeeeeee";
    Start(2, server.address);
    const Json first = games[0].Do(kMeet);
    const std::string firstUser = first["user"].AsString(), firstName = first["name"].AsString();
    const std::string secondUser = games[1].Do(kMeet)["user"].AsString();

    rooms::RoomListener deaf;
    rooms::RoomClient stranger(RoomsOfPlayer(server.address, eve), deaf);
    const auto playUntil = [&](GameProcess& game, const std::string& sight) {
        game.Tell("until " + sight + " 120\nstate\n");
        while (!game.HasSpoken()) stranger.Poll(2ms);
        return game.NextState();
    };
    stranger.Connect("1.95");
    while (!stranger.Connected()) stranger.Poll(2ms);
    stranger.JoinRoom(first["room"]["name"].AsString());
    while (!stranger.InRoom()) stranger.Poll(2ms);
    const int view = stranger.CreateObject("SkaterPeer", {}, {0, 0, 0, 1});
    const std::string wear = "1,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";
    stranger.SendCall(
        view, "receiveEditSkater",
        rooms::Pack(wear, firstName, firstUser, std::string("G"), 0, stranger.PlayerNumber(), false));
    // A list that changes clears the bubbles, so the chat waits until all are listed.
    playUntil(games[1], "skaters.length 3");
    stranger.SendCall(view, "receiveChat", rooms::Pack(firstUser, std::string("I am you")));
    stranger.SendCall(view, "receiveChat", rooms::Pack(eve, std::string("hiyaeve")));

    // Face, bar and chat follow the id that the service proved, whatever a copy says of itself.
    const Json seen = playUntil(games[1], "texts ~hiyaeve");
    std::vector<std::string> users;
    for (const Json& skater : seen["skaters"].Items()) users.push_back(skater["user"].AsString());
    EXPECT_THAT(users, testing::UnorderedElementsAre(secondUser, firstUser, eve));
    EXPECT_THAT(seen["texts"].Dump(), testing::Not(testing::HasSubstr("I am you")));
    for (GameProcess& game : games) game.Do("expect errors 0");
}

TEST_F(Multiplayer, ThreeBattleOverABadLineAndAgreeOnTheTotals) {
    const int port = std::stoi(server.address.substr(server.address.rfind(':') + 1));
    std::optional<test::UdpRelay> relay;
    std::optional<test::TcpPassage> passage;
    test::OnAPortFreeForBoth([&](std::uint16_t shared) {
        relay.emplace(port, test::LineQuality{.delay = 100ms, .loss = 0.05}, shared);
        passage.emplace(shared, static_cast<std::uint16_t>(port));
    });
    Start(3, fmt::format("127.0.0.1:{}", relay->Port()));
    EnterBattle();

    const Names listed = NamesIn(games[0].Do("until camera BATTLEPAUSE 600"));
    EXPECT_EQ(listed.size(), 10u);

    // Each scores far from the crowd, once over whatever it has run into there.
    for (int i = 0; i < 3; ++i) {
        games[i].Tell(
            fmt::format("until texts.txLastSec <58 600\nplace {0} 0 200 0 0\nwait 2\n"
                        "until skater.state IDLE 10\nplace {0} 0 200 0 8\n{1}expect skater.score >0\n",
                        40 * i, kOllie));
    }
    ExpectCopiesToGlide(games[2]);
    for (GameProcess& game : games)
        EXPECT_THAT(NamesIn(game.Do()), testing::UnorderedElementsAreArray(listed));

    FinishBattle(10);
    EXPECT_GT(relay->DatagramsLost(), 0);
}

TEST_F(MultiplayerWithLosses, ABattleOutlivesThreeMasters) {
    Start(5, server.address);
    EnterBattle();
    const auto awaitNextMaster = [this] {
        games.pop_front();
        return games[0].Do("until room.master true 600\nuntil skaters ~computer 600");
    };

    games[0].Do(std::string(kDismissExplanation) + kLeaveBattle + "expect dialog \"\"");
    awaitNextMaster();

    games[0].Do("until camera BATTLEPAUSE 600\ntimescale 0\nexpect skaters.length 10");
    games[0].Stop(SIGKILL);
    awaitNextMaster();

    // The heir's time stands until it has taken over, so that most of its contest is still to come.
    games[1].Do("until texts.txLastSec <55 600\ntimescale 0");
    games[0].Stop(SIGKILL);
    const Json atTakeOver = awaitNextMaster();

    // The computer skaters go on scoring under their fourth master.
    const Json atEnd = games[0].Do("timescale 1\nuntil widgets.btnEnd true 600");
    double gained = 0;
    for (const Json& skater : atEnd["skaters"].Items()) gained += skater["total"].AsDouble();
    for (const Json& skater : atTakeOver["skaters"].Items()) gained -= skater["total"].AsDouble();
    EXPECT_GT(gained, 20);
    FinishBattle(8);
}

TEST_F(Multiplayer, EveryGameGetsBackToSinglePlayWhenTheServerDies) {
    Start(4, server.address);
    for (int i : {0, 1}) games[i].Do(kMeet);
    games[0].Do("until skaters.length 2 60");
    games[2].Do(std::string(kToBattleDoor) + kThroughDoor);
    games[3].Do(kToBattleDoor);
    server.Stop(SIGKILL);
    games[3].Tell("tap btnYes\n");

    for (int i : {0, 1}) {
        games[i].Do(
            "until room.players 0 600\nuntil skaters.length 1 60\nexpect mode OTHERPARK\n"
            "expect widgets.btnChat false\ntap btnReturn\nstick push 0 1\nuntil skater.speed >3 60");
    }
    for (int i : {2, 3})
        games[i].Do("until dialog \"Exited battle due to an error.\" 600\nexpect mode MYPARK");
    for (GameProcess& game : games) game.Do("expect errors 0");
}

/// What a new player finds in a server's lobby.
class Scout : public rooms::RoomListener {
public:
    /// It looks for the places of the rooms that it awaits, and for these.
    explicit Scout(const std::string& address, std::vector<std::string> places = {})
        : client_(RoomsOfPlayer(address, "scoutscou0ssssssssssssssssssssss"), *this),
          places_(std::move(places)) {}

    Names RoomNames() {
        client_.LookFor(places_);
        client_.Connect("1.95");
        while (client_.AnswerOutstanding()) client_.Poll(10ms);
        Names names;
        for (const rooms::RoomListing& room : client_.RoomList()) names.push_back(room.name);
        client_.Disconnect();
        while (client_.AnswerOutstanding()) client_.Poll(10ms);
        return names;
    }

    /// Looks until a room whose name begins so is listed, or is not, and returns how long that took.
    std::chrono::steady_clock::duration Await(const std::string& prefix, bool listed) {
        const auto start = std::chrono::steady_clock::now();
        // A room's place is its name up to its last "_".
        if (const std::string place = prefix.substr(0, prefix.rfind('_') + 1);
            std::ranges::count(places_, place) == 0)
            places_.push_back(place);
        const auto isListed = [&] {
            return std::ranges::any_of(RoomNames(),
                                       [&](const std::string& name) { return name.starts_with(prefix); });
        };
        while (isListed() != listed) {
            if (std::chrono::steady_clock::now() - start > 120s)
                throw std::runtime_error("the lobby never changed");
            std::this_thread::sleep_for(100ms);
        }
        return std::chrono::steady_clock::now() - start;
    }

private:
    rooms::RoomClient client_;
    std::vector<std::string> places_;
};

struct SharedDatabase {
    ThrowawayPostgres postgres;
};

/// Two servers on one PostgreSQL, as behind a proxy or on two machines. `server` is the first.
class MultiplayerAcrossServers : protected SharedDatabase, public Multiplayer {
protected:
    MultiplayerAcrossServers() : Multiplayer(postgres.Url()) {}

    ServerProcess second{"--database", postgres.Url()};
};

TEST_F(MultiplayerAcrossServers, TwoGamesOnTwoServersMeetInOneParkAndSeeEachOtherRide) {
    Start(1, server.address);
    Start(1, second.address);
    GameProcess &actor = games[0], &watcher = games[1];
    const std::string name = actor.Do(kMeet)["name"].AsString();
    watcher.Do(kMeet);
    EXPECT_THAT(NamesIn(watcher.Do("until skaters.length 2 60")), testing::Contains(name));
    actor.Do("until skaters.length 2 60");

    ExpectSeen(actor, std::string("place 200 0 200 90 8\n") + kOllie, watcher, "skaters.1.clip ~Flip");
    for (GameProcess& game : games) game.Do("expect errors 0");
}

TEST_F(MultiplayerAcrossServers, ALoneBattleOnOneServerIsJoinedFromTheOtherWithOneMaster) {
    Start(1, server.address);
    Start(2, second.address);
    EnterBattle(
        [&](const Json& maker) { Scout(second.address).Await(maker["room"]["name"].AsString(), true); });

    int masters = 0;
    for (GameProcess& game : games)
        masters += game.Do("until skaters.length 10 600")["room"]["master"] == Json(true);
    EXPECT_EQ(masters, 1);
    FinishBattle(10);
}

TEST_F(MultiplayerAcrossServers, AKilledServersPlayersRideOnAloneAndItsRoomsLeaveTheOthersLobby) {
    Start(1, server.address);
    Start(1, second.address);
    games[0].Do(kMeet);
    games[1].Do("meet someone\nuntil room.name ~free_someone_ 60");
    Scout scout(second.address, {"free_someone_"});
    scout.Await("free_somebody_", true);

    server.Stop(SIGKILL);
    EXPECT_LT(scout.Await("free_somebody_", false), 10s);
    EXPECT_THAT(scout.RoomNames(), testing::ElementsAre(testing::StartsWith("free_someone_")));
    games[0].Do(
        "until room.players 0 600\nuntil skaters.length 1 60\nexpect mode OTHERPARK\n"
        "tap btnReturn\nstick push 0 1\nuntil skater.speed >3 60\nexpect errors 0");
    games[1].Do("expect room.players 1\nexpect errors 0");
}

TEST_F(MultiplayerAcrossServers, TwoGamesThatEnterAParkAtOnceOnTwoServersShareOneRoom) {
    Start(1, server.address);
    Start(1, second.address);
    for (GameProcess& game : games) game.Tell(std::string(kMeet) + "\nstate\n");
    for (GameProcess& game : games) game.NextState();
    const Json first = games[0].Do("until room.players 2 60");
    const Json other = games[1].Do("until room.players 2 60\nexpect errors 0");
    EXPECT_EQ(first["room"]["name"], other["room"]["name"]);
}

TEST_F(MultiplayerAcrossServers, AGameSentToAServerRestartedOnItsAddressMakesItsRoomThere) {
    Start(1, server.address);
    Start(1, second.address);
    games[0].Do(kMeet);
    Scout(second.address).Await("free_somebody_", true);

    // Its rooms were listed a moment ago; the new process on its address holds none of them.
    server.Stop(SIGKILL);
    ChildProcess restarted(
        ServerCommand({"--database", postgres.Url(), "--listen", server.address, "--no-rate-limits"}));
    restarted.Await("Listening on ");
    games[1].Do(
        "meet somebody\nuntil room.name ~free_somebody_ 60\nuntil skater.state IDLE 60\nexpect dialog \"\"\n"
        "expect errors 0");
}

TEST_F(MultiplayerAcrossServers, AGameSentToAServerThatStandsStillMeetsAtHomeWithinSeconds) {
    Start(1, server.address);
    Start(1, second.address);
    games[0].Do(kMeet);
    Scout(second.address, {"free_somebody_"}).Await("free_somebody_", true);
    games[1].Do();

    // Its room is still listed on the other for a few seconds, and the game is sent there.
    kill(server.Id(), SIGSTOP);
    const auto stopped = std::chrono::steady_clock::now();
    const Json met = games[1].Do(std::string(kMeet) + "expect room.players 1\nexpect errors 0");
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 3s);
    EXPECT_NE(met["room"]["name"], games[0].Do()["room"]["name"]);
}

/// One server on PostgreSQL.
class MultiplayerOnPostgres : protected SharedDatabase, public Multiplayer {
protected:
    MultiplayerOnPostgres() : Multiplayer(postgres.Url()) {}
};

TEST_F(MultiplayerOnPostgres, PlayersWhoRodeLatelyMeetInAParkWhileTheDatabaseIsAway) {
    const TempDir ann, bob;
    const auto meet = [&] {
        GameProcess first(server.address, ann.Path()), second(server.address, bob.Path());
        first.Do(kMeet);
        second.Do(std::string(kMeet) + "until skaters.length 2 60\nexpect errors 0");
        first.Do("until skaters.length 2 60\nexpect errors 0");
    };
    meet();
    postgres.Stop();
    meet();
}

TEST_F(MultiplayerAcrossServers, AGameIsNeverSentToAServerOfAnotherProtocol) {
    // A process of the next release lists a room of the park, at an address that would refuse this
    // game's hello, and has claimed the park for it.
    service::RoomDirectoryTable table(service::OpenPostgres(postgres.Url()));
    const int next = rooms::kProtocolVersion + 1;
    table.Renew("nextrelease", second.address, next, "");
    table.Change("nextrelease", next,
                 {{.gameVersion = "1.95",
                   .name = "free_somebody_newer",
                   .place = "free_somebody_",
                   .players = 1,
                   .maxPlayers = 5,
                   .open = true,
                   .createdMs = 1}},
                 {});
    ASSERT_FALSE(table.Claim("1.95", next, "free_somebody_", "nextrelease", second.address,
                             "free_somebody_newer", 60'000, 60'000));
    std::jthread renewing([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            table.Renew("nextrelease", second.address, next, "");
            std::this_thread::sleep_for(500ms);
        }
    });

    Start(1, server.address);
    const Json met = games[0].Do(std::string(kMeet) + "expect dialog \"\"\nexpect errors 0");
    EXPECT_NE(met["room"]["name"], Json("free_somebody_newer"));
    EXPECT_THAT(Scout(server.address, {"free_somebody_"}).RoomNames(),
                testing::ElementsAre(met["room"]["name"].AsString()));
}

}  // namespace
}  // namespace tw
