// Games that make a room for one new park at the same moment, on real tarnwick-server processes that
// share a real PostgreSQL, meet in one room: whether they are on one process or two, and whether the
// database answers or hangs.

#include "service/rooms/rooms_fixture.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::rooms {
namespace {

struct Meeting {
    const char* what;
    int servers = 1;
    bool apart = false;  ///< Each maker on a server of its own, rather than both on the first.
    bool frozen = false;
    std::chrono::milliseconds gap{0};  ///< Between the two creations.
    int tries = 1;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.what;
}

class OneRoomAPlace : public testing::TestWithParam<Meeting> {
protected:
    /// Polls both until neither waits for an answer.
    static void Settle(Device& a, Device& b) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (a.client.AnswerOutstanding() || b.client.AnswerOutstanding()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            a.client.Poll(1ms);
            b.client.Poll(1ms);
        }
    }

    static void PollFor(Device& a, Device& b, std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < end;) {
            a.client.Poll(1ms);
            b.client.Poll(1ms);
        }
    }

    ThrowawayPostgres postgres;
};

TEST_P(OneRoomAPlace, TwoGamesThatMakeARoomForOneParkMeetInIt) {
    const Meeting& meeting = GetParam();
    std::deque<ServerProcess> servers;
    for (int i = 0; i < meeting.servers; ++i) servers.emplace_back("--database", postgres.Url());
    Device first(RoomsOfPlayer(servers.front().address, kAnn));
    Device second(RoomsOfPlayer(servers[meeting.apart ? 1 : 0].address, kBob));

    for (int attempt = 0; attempt < meeting.tries; ++attempt) {
        SCOPED_TRACE(fmt::format("attempt {}", attempt));
        const std::string place = fmt::format("free_owner{}_", attempt);
        for (Device* device : {&first, &second}) {
            // Known to the rooms from an earlier visit, so that they get in while the database hangs.
            device->client.LookFor({place});
            device->client.Connect("1.95");
        }
        Settle(first, second);
        ASSERT_EQ(first.client.State(), ClientState::InLobby);
        ASSERT_EQ(second.client.State(), ClientState::InLobby);
        if (meeting.frozen) {
            first.client.Disconnect();
            second.client.Disconnect();
            Settle(first, second);
            postgres.Freeze(true);
            first.client.Connect("1.95");
            second.client.Connect("1.95");
            Settle(first, second);
        }
        // Neither lobby lists a room of the park, so both make one.
        EXPECT_TRUE(first.client.RoomList().empty() && second.client.RoomList().empty());
        first.client.CreateRoom(place + "aaaaaaaaaa");
        first.client.Flush();
        PollFor(first, second, meeting.gap);
        second.client.CreateRoom(place + "bbbbbbbbbb");
        Settle(first, second);
        if (meeting.frozen) postgres.Freeze(false);

        ASSERT_TRUE(first.client.InRoom() && second.client.InRoom());
        EXPECT_EQ(first.client.Room().name, second.client.Room().name);
        first.client.Disconnect();
        second.client.Disconnect();
        Settle(first, second);
    }
}

// While the database hangs, a claim is given up on 2 s after the game asked. A game that waited
// behind a maker who left claims the place again, and that claim's patience is what is left of the
// game's own: makers who leave one after another keep nobody waiting longer.
TEST(OneRoomAPlaceWhileTheDatabaseHangs, GamesBehindMakersWhoLeftAreSeatedWithinTheirOwnPatience) {
    ThrowawayPostgres postgres;
    ServerProcess server("--database", postgres.Url());
    std::deque<Device> games;
    for (const std::string& id : {kAnn, kBob, std::string("catcatcat0cccccccccccccccccccccc"),
                                  std::string("dandandan0dddddddddddddddddddddd")}) {
        games.emplace_back(RoomsOfPlayer(server.address, id));
    }
    const auto pollAll = [&] {
        for (Device& game : games) game.client.Poll(1ms);
    };
    const auto enterAll = [&] {
        for (Device& game : games) game.client.Connect("1.95");
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::ranges::any_of(games, [](Device& game) { return game.client.AnswerOutstanding(); })) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            pollAll();
        }
    };
    // Known to the rooms from an earlier visit, so that they get in while the database hangs.
    enterAll();
    for (Device& game : games) game.client.Disconnect();
    for (const auto end = std::chrono::steady_clock::now() + 100ms; std::chrono::steady_clock::now() < end;)
        pollAll();
    postgres.Freeze(true);
    enterAll();
    for (Device& game : games) ASSERT_EQ(game.client.State(), ClientState::InLobby);

    // Each makes a room of the park; the first leaves before its claim is given up on, and the second,
    // which claims the park then, leaves before its own claim is.
    struct Step {
        std::chrono::milliseconds at;
        int game;
        bool leaves;
    };
    const Step steps[] = {{0ms, 0, false},    {1000ms, 1, false}, {1200ms, 2, false},
                          {1400ms, 3, false}, {1500ms, 0, true},  {2500ms, 1, true}};
    const auto start = std::chrono::steady_clock::now();
    std::array<std::chrono::steady_clock::time_point, 4> asked{};
    std::array<std::chrono::steady_clock::duration, 4> waited{};
    std::size_t next = 0;
    while (std::chrono::steady_clock::now() - start < 10s) {
        const auto now = std::chrono::steady_clock::now();
        for (; next < std::size(steps) && now - start >= steps[next].at; ++next) {
            Device& game = games[steps[next].game];
            if (steps[next].leaves) {
                game.client.Disconnect();
                continue;
            }
            game.client.CreateRoom(fmt::format("free_owner_{}", std::string(10, 'a' + steps[next].game)));
            game.client.Flush();
            asked[steps[next].game] = std::chrono::steady_clock::now();
        }
        for (int i : {2, 3}) {
            const bool was = games[i].client.AnswerOutstanding();
            games[i].client.Poll(1ms);
            if (was && !games[i].client.AnswerOutstanding())
                waited[i] = std::chrono::steady_clock::now() - asked[i];
        }
        games[0].client.Poll(0ms);
        games[1].client.Poll(0ms);
        if (next == std::size(steps) && !games[2].client.AnswerOutstanding() &&
            !games[3].client.AnswerOutstanding())
            break;
    }
    postgres.Freeze(false);
    ASSERT_TRUE(games[2].client.InRoom() && games[3].client.InRoom());
    EXPECT_EQ(games[2].client.Room().name, games[3].client.Room().name);
    for (int i : {2, 3}) EXPECT_LT(waited[i], 2500ms) << "game " << i;
}

INSTANTIATE_TEST_SUITE_P(
    OnOneDatabase, OneRoomAPlace,
    testing::Values(Meeting{.what = "OneServer", .tries = 5},
                    Meeting{.what = "OneServerWhileTheDatabaseHangs", .frozen = true, .tries = 2},
                    Meeting{.what = "OneServerHalfASecondApartWhileTheDatabaseHangs",
                            .frozen = true,
                            .gap = 500ms,
                            .tries = 2},
                    Meeting{.what = "BothOnOneOfTwoServers", .servers = 2, .tries = 5},
                    Meeting{.what = "OnTwoServers", .servers = 2, .apart = true, .tries = 5},
                    Meeting{.what = "BothOnOneOfTwoServersWhileTheDatabaseHangs",
                            .servers = 2,
                            .frozen = true,
                            .gap = 500ms,
                            .tries = 1}),
    [](const testing::TestParamInfo<Meeting>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tw::rooms
