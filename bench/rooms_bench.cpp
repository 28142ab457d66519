// One thread serves 200 full battle rooms at the real rates: five players, the first of whom also
// drives five computer skaters. The clients run on other threads of this process. Then two server
// processes on one PostgreSQL do the same each, while new players come for the room list of both.

#include <ctime>
#include <deque>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench_credentials.hpp"
#include "net/rooms/room_client.hpp"
#include "net/rooms/room_proof.hpp"
#include "processor_time.hpp"
#include "service/rooms/room_server.hpp"
#include "support/cloud_player.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::rooms {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 200;
constexpr int kPlayersPerRoom = 5;
constexpr int kBotsPerRoom = 5;
constexpr int kClientThreads = 4;
constexpr int kTicksPerCall = 10;  // Each skater changes its animation twice a second.
// At 20 records a second this would be 50 ms, and ten ticks to a call would give two calls a
// second.
constexpr auto kTick = 1000ms / kStreamRecordsPerSecond;
constexpr auto kMeasured = 5s;

// Written by all client threads and read by the measuring one, hence atomic. Records are owed when
// they are sent and heard when they arrive, so those under way as the counts are reset or read
// shift the ratio a little.
struct Tally {
    std::atomic<int> seated = 0;
    std::atomic<long> recordsOwed = 0;
    std::atomic<long> recordsHeard = 0;
};

/// Unique in its first ten characters, as a player's id must be.
std::string RiderId(const std::string& roomPrefix, int seat) {
    // Seat 7 with the prefix "p1r" gives "rp1r000007", exactly ten characters, then x up to 32. A
    // longer prefix would push the seat's last digit out of the first ten.
    return fmt::format("{:x<32}", fmt::format("r{}{:06d}", roomPrefix, seat));
}

// One client that seats itself through its callbacks: the lobby leads to creating the room, a
// refusal to joining it, and a seat to the objects whose views Tick then streams. Seats 5 to 9
// share room 1, "free_1_x" when the prefix is empty. Ticks start at the seat number, so the riders
// of a room make their calls on different ticks.
class Rider : public RoomListener {
public:
    Rider(std::uint16_t port, int seat, Tally& tally, const std::string& roomPrefix)
        : client_({.host = "127.0.0.1",
                   .port = port,
                   .credential = [id = RiderId(roomPrefix, seat)] { return CredentialOf(id); }},
                  *this),
          room_(fmt::format("free_{}{}_x", roomPrefix, seat / kPlayersPerRoom)),
          tally_(tally),
          ticks_(seat) {
        // Left to the body, when the room's name and the tally that the callbacks use are set.
        client_.Connect("bench");
    }

    void Tick() {
        client_.Poll();
        // Sent away while too many hellos were being checked at once: it comes again, as a game does.
        if (client_.State() == ClientState::Idle) client_.Connect("bench");
        const bool calls = ++ticks_ % kTicksPerCall == 0;
        std::vector<StreamRecord> records;
        for (const int view : views_) {
            records.push_back({view, {Float3{1, 2, 3}, Float4{0, 0, 0, 1}}});
            if (calls) client_.SendCall(view, "receiveAnimation", {std::string("KickFlip"), 0.1f});
        }
        // Counted before the move below takes the records away. In a full room the first player
        // owes 6 records to each of 4 others, 24 a tick, and the other four owe 4 each, so a room
        // owes 40. The sizes are signed, so a rider with no room and no views yet owes 0 × -1 = 0.
        tally_.recordsOwed += std::ssize(records) * (std::ssize(client_.Room().players) - 1);
        client_.SendStream(std::move(records));
        client_.Flush();
    }

private:
    void OnJoinedLobby() override { client_.CreateRoom(room_, {.maxPlayers = kPlayersPerRoom}); }
    // All five riders of a room try to create it. Those refused join instead, and a failed join
    // goes back to creating, so a rider goes on until one of the two succeeds.
    void OnCreateRoomFailed(Refusal) override { client_.JoinRoom(room_); }
    void OnJoinRoomFailed(Refusal) override { client_.CreateRoom(room_, {.maxPlayers = kPlayersPerRoom}); }
    void OnStreamRecord(const StreamRecord&) override { ++tally_.recordsHeard; }

    void OnJoinedRoom() override {
        views_.push_back(client_.CreateObject("SkaterPeer", {}, {}));
        // Only the room's master adds the computer skaters, or each player would bring five more.
        // The master ends up with six views and the others with one.
        for (int bot = 0; bot < kBotsPerRoom && client_.IsMaster(); ++bot) {
            views_.push_back(client_.CreateRoomObject("SkaterPeer", {}, {}));
        }
        ++tally_.seated;
    }

    RoomClient client_;
    std::string room_;
    Tally& tally_;
    int ticks_;
    std::vector<int> views_;
};

/// Spreads its riders evenly over each tick, as separate devices would be.
void Ride(const std::stop_token& stop, std::uint16_t port, int firstSeat, Tally& tally,
          const std::string& roomPrefix) {
    // A deque, because each rider gives its own address to its client as the listener, and adding
    // at the end of a deque does not move the riders already there.
    std::deque<Rider> riders;
    // With four threads, the one starting at 2 takes seats 2, 6, 10 and so on, 250 in all.
    // Together the threads cover each seat once, and the riders of a room are spread over them.
    for (int seat = firstSeat; seat < kRooms * kPlayersPerRoom; seat += kClientThreads) {
        riders.emplace_back(port, seat, tally, roomPrefix);
    }
    // Cast to the clock's finer unit before dividing: a tick of 50 ms over 250 riders is 0.2 ms,
    // which whole milliseconds would cut to 0.
    const auto turn = Clock::duration(kTick) / std::ssize(riders);
    for (auto due = Clock::now(); !stop.stop_requested();) {
        for (Rider& rider : riders) {
            // Due times follow from each other and not from the present, so a late rider does not
            // delay the later ones for good: the thread skips sleeping until it has caught up. A
            // stop is noticed only after a full round.
            std::this_thread::sleep_until(due += turn);
            rider.Tick();
        }
    }
}

void ServeFor(RoomServer& server, Clock::duration duration) {
    for (const auto end = Clock::now() + duration; Clock::now() < end;) server.Serve(20ms);
}

void RoomsServeTwoHundredFullRooms(benchmark::State& state) {
    // Port 0 lets the system choose a free port, which server.Port() then tells. All 1,000 riders
    // share the loopback address, so the limits per address and per block must admit every one of
    // them.
    RoomServer server("127.0.0.1", 0,
                      {.identities = KeyOfBenchPlayer,
                       .maxPlayersPerAddress = kRooms * kPlayersPerRoom,
                       .maxSilentPerBlock = kRooms * kPlayersPerRoom,
                       .shareOfFree = 0,
                       // A thousand hellos from one address come at once here, from many addresses in life.
                       .rates = {.hellos = {}}});
    Tally tally;
    // Declared after the server and the tally, so destroyed first: each jthread is asked to stop
    // and joined while what it refers to still exists.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kClientThreads; ++i)
        threads.emplace_back(Ride, server.Port(), i, std::ref(tally), std::string());
    // The server runs on this thread alone, so it must be served even while waiting, or nobody
    // would be seated.
    for (int second = 0; second < 20 && tally.seated < kRooms * kPlayersPerRoom; ++second)
        ServeFor(server, 1s);

    for (auto _ : state) {
        const double seconds = std::chrono::duration<double>(kMeasured).count();
        // This thread does only the server's work, so the clients' cost stays out: 1 s used in the
        // 5 s measured is a share of 0.2.
        const double usedBefore = ThreadSeconds();
        tally.recordsOwed = tally.recordsHeard = 0;
        ServeFor(server, kMeasured);
        state.counters["share of a core"] = (ThreadSeconds() - usedBefore) / seconds;
        state.counters["records a second"] = tally.recordsHeard / seconds;
        state.counters["share delivered"] = 1.0 * tally.recordsHeard / tally.recordsOwed;
        state.counters["players"] = server.PlayerCount();
        state.counters["rooms"] = server.RoomCount();
    }
}
BENCHMARK(RoomsServeTwoHundredFullRooms)->Iterations(1)->Unit(benchmark::kSecond);

/// A new player after another, each on one of the servers, timed from connecting to the room list.
class Newcomer : public RoomListener {
public:
    Newcomer(std::uint16_t port, const std::string& userId, std::vector<std::string> places)
        : client_(
              {.host = "127.0.0.1", .port = port, .credential = [userId] { return CredentialOf(userId); }},
              *this) {
        client_.LookFor(std::move(places));
    }

    /// Milliseconds, and how many rooms were listed.
    std::pair<double, int> Arrive() {
        const auto start = Clock::now();
        client_.Connect("bench");
        while (client_.AnswerOutstanding()) client_.Poll(1ms);
        // Read before disconnecting, so that leaving is not timed. The second wait lets the
        // departure finish before the same id arrives again.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const int rooms = static_cast<int>(client_.RoomList().size());
        client_.Disconnect();
        while (client_.AnswerOutstanding()) client_.Poll(1ms);
        return {ms, rooms};
    }

private:
    RoomClient client_;
};

std::uint16_t PortOf(const ServerProcess& server) {
    return static_cast<std::uint16_t>(std::stoi(server.address.substr(server.address.rfind(':') + 1)));
}

void RoomsServeTwoProcessesOnOnePostgres(benchmark::State& state) {
    const ThrowawayPostgres postgres(/*waitsForDisk=*/true);
    const ServerProcess servers[] = {{"--database", postgres.Url()}, {"--database", postgres.Url()}};
    // Every rider proves who it is, as games do, so their ids are claimed first.
    const auto prefixOf = [](int process) { return fmt::format("p{}r", process); };
    {
        std::vector<std::jthread> claims;
        for (int i = 0; i < 2 * kClientThreads; ++i) {
            claims.emplace_back([&, i] {
                // Threads 0 to 3 claim for the first process and 4 to 7 for the second: thread 6
                // takes seats 2, 6, 10 and so on of "p1r". All ask the first server, as both share
                // one database. The block's end joins them, so no rider starts before its id is
                // claimed.
                for (int seat = i % kClientThreads; seat < kRooms * kPlayersPerRoom; seat += kClientThreads) {
                    const CloudPlayer rider(servers[0].address, RiderId(prefixOf(i / kClientThreads), seat));
                }
            });
        }
    }
    const std::string newcomer = RiderId("n", 0);
    const CloudPlayer claimsNewcomer(servers[0].address, newcomer);
    Tally tally;
    std::vector<std::jthread> threads;
    for (int process = 0; process < 2; ++process) {
        for (int i = 0; i < kClientThreads; ++i) {
            threads.emplace_back(Ride, PortOf(servers[process]), i, std::ref(tally), prefixOf(process));
        }
    }
    for (int second = 0; second < 40 && tally.seated < 2 * kRooms * kPlayersPerRoom; ++second)
        std::this_thread::sleep_for(1s);
    std::this_thread::sleep_for(2s);  // Until each lists the other's rooms.

    for (auto _ : state) {
        double usedBefore[2];
        for (int process = 0; process < 2; ++process)
            usedBefore[process] = ProcessSeconds(servers[process].Id());
        const auto start = Clock::now();
        std::vector<double> waits;
        // As a game looks for its park and the featured ones, here the rooms of both processes.
        constexpr int kPlacesLookedFor = 26;
        std::vector<std::string> places;
        // Takes 13 rooms from each process, spread over the 200: i = 1 gives "free_p1r7_" and i =
        // 25 gives "free_p1r192_". The closing underscore tells room 7 from room 70.
        for (int i = 0; i < kPlacesLookedFor; ++i)
            places.push_back(fmt::format("free_{}{}_", prefixOf(i % 2), i * kRooms / kPlacesLookedFor));
        int fewestListed = kPlacesLookedFor;
        for (int i = 0; Clock::now() - start < kMeasured; ++i) {
            const auto [ms, listed] = Newcomer(PortOf(servers[i % 2]), newcomer, places).Arrive();
            waits.push_back(ms);
            fewestListed = std::min(fewestListed, listed);
            std::this_thread::sleep_for(10ms);
        }
        // The last arrival runs past the five seconds, so the shares below are divided by the time
        // that really went by.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        double busiest = 0;
        for (int process = 0; process < 2; ++process) {
            busiest =
                std::max(busiest, (ProcessSeconds(servers[process].Id()) - usedBefore[process]) / seconds);
        }
        std::ranges::sort(waits);
        state.counters["share of a core, busier process"] = busiest;
        // Needs the sorted order: of 400 waits this is the one at index 396. For any count above
        // zero the index stays inside the list.
        state.counters["room list ms, 99th percentile"] = waits[waits.size() * 99 / 100];
        state.counters["room list ms, median"] = waits[waits.size() / 2];
        state.counters["rooms listed, fewest"] = fewestListed;
        state.counters["newcomers"] = static_cast<double>(waits.size());
        state.counters["players seated"] = tally.seated.load();
        // With riders missing, the load would be lighter than the one named, so the run is
        // reported as an error.
        if (tally.seated < 2 * kRooms * kPlayersPerRoom) {
            state.SkipWithError(
                fmt::format("{} of {} riders were seated", tally.seated.load(), 2 * kRooms * kPlayersPerRoom)
                    .c_str());
        }
        if (fewestListed < kPlacesLookedFor) {
            state.SkipWithError(
                fmt::format("A lobby listed {} of the {} rooms looked for", fewestListed, kPlacesLookedFor)
                    .c_str());
        }
    }
}
BENCHMARK(RoomsServeTwoProcessesOnOnePostgres)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tw::rooms
