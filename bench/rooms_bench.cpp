// One thread serves 200 full battle rooms at the real rates: five players, the first of whom also
// drives five computer skaters. The clients run on other threads of this process.

#include <ctime>
#include <deque>

#include <benchmark/benchmark.h>

#include "net/rooms/room_client.hpp"
#include "service/rooms/room_server.hpp"

namespace tw::rooms {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 200;
constexpr int kPlayersPerRoom = 5;
constexpr int kBotsPerRoom = 5;
constexpr int kClientThreads = 4;
constexpr int kTicksPerCall = 10;  // Each skater changes its animation twice a second.
constexpr auto kTick = 1000ms / kStreamRecordsPerSecond;
constexpr auto kMeasured = 5s;

struct Tally {
    std::atomic<int> seated = 0;
    std::atomic<long> recordsOwed = 0;
    std::atomic<long> recordsHeard = 0;
};

class Rider : public RoomListener {
public:
    Rider(std::uint16_t port, int seat, Tally& tally)
        : client_({"127.0.0.1", port}, *this),
          room_(std::to_string(seat / kPlayersPerRoom)),
          tally_(tally),
          ticks_(seat) {
        client_.Connect("bench");
    }

    void Tick() {
        client_.Poll();
        const bool calls = ++ticks_ % kTicksPerCall == 0;
        std::vector<StreamRecord> records;
        for (const int view : views_) {
            records.push_back({view, {Float3{1, 2, 3}, Float4{0, 0, 0, 1}}});
            if (calls) client_.SendCall(view, "receiveAnimation", {std::string("KickFlip"), 0.1f});
        }
        tally_.recordsOwed += std::ssize(records) * (std::ssize(client_.Room().players) - 1);
        client_.SendStream(std::move(records));
        client_.Flush();
    }

private:
    void OnJoinedLobby() override { client_.CreateRoom(room_, {.maxPlayers = kPlayersPerRoom}); }
    void OnCreateRoomFailed(Refusal) override { client_.JoinRoom(room_); }
    void OnStreamRecord(const StreamRecord&) override { ++tally_.recordsHeard; }

    void OnJoinedRoom() override {
        views_.push_back(client_.CreateObject("SkaterPeer", {}, {}));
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
void Ride(const std::stop_token& stop, std::uint16_t port, int firstSeat, Tally& tally) {
    std::deque<Rider> riders;
    for (int seat = firstSeat; seat < kRooms * kPlayersPerRoom; seat += kClientThreads) {
        riders.emplace_back(port, seat, tally);
    }
    const auto turn = Clock::duration(kTick) / std::ssize(riders);
    for (auto due = Clock::now(); !stop.stop_requested();) {
        for (Rider& rider : riders) {
            std::this_thread::sleep_until(due += turn);
            rider.Tick();
        }
    }
}

double ThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec + used.tv_nsec * 1e-9;
}

void ServeFor(RoomServer& server, Clock::duration duration) {
    for (const auto end = Clock::now() + duration; Clock::now() < end;) server.Serve(20ms);
}

void RoomsServeTwoHundredFullRooms(benchmark::State& state) {
    RoomServer server("127.0.0.1", 0, {.maxPlayersPerAddress = kRooms * kPlayersPerRoom});
    Tally tally;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kClientThreads; ++i) threads.emplace_back(Ride, server.Port(), i, std::ref(tally));
    for (int second = 0; second < 20 && tally.seated < kRooms * kPlayersPerRoom; ++second)
        ServeFor(server, 1s);

    for (auto _ : state) {
        const double seconds = std::chrono::duration<double>(kMeasured).count();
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

}  // namespace
}  // namespace tw::rooms
