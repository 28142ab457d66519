// A real tarnwick-server on loopback, asked by several players at once, each waiting for every answer.
// Wanted: 5,000 reads and 1,000 writes a second, with the 99th percentile under 50 ms.

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/platform/date_time.hpp"
#include "support/cloud_player.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 8;
constexpr int kListedParks = 48;
constexpr std::size_t kPictureBytes = 30'000;
constexpr int kIterations = 2000;

enum Engine { kSqlite, kPostgres };

std::int64_t Stamp(std::int64_t millisecondsAfterNoon) {
    return DateTime::FromNumber(kNoon)
        ->AddMilliseconds(static_cast<double>(millisecondsAfterNoon))
        .ToNumber();
}

/// A server that holds a full grid of parks and a thumbnail.
struct Stage {
    explicit Stage(std::int64_t engine) {
        if (engine == kPostgres) postgres.emplace(/*waitsForDisk=*/true);
        server.emplace(postgres ? "--database" : "--data", postgres ? postgres->Url() : folder.Path());
        CloudPlayer ann(server->address, kAnn);
        for (int i = 0; i < kListedParks; ++i) ann.Put(cloud::table::kParkNew, ParkRow(kAnn, Stamp(i)));
        ann.Upload(cloud::bucket::kImgPark, "p_" + kAnn + ".jpg",
                   kSomeJpeg + std::string(kPictureBytes, 'x'));
    }

    TempDir folder;
    std::optional<ThrowawayPostgres> postgres;
    std::optional<ServerProcess> server;
};

std::optional<Stage> stage;

/// The visitor who makes a player's n-th visit: each visit is the first of a stay of its own, as a game's
/// entering visit is, and so is kept.
std::string Visitor(int player, int n) {
    return fmt::format("v{:02}{:06}{:a<23}", player, n, "");
}

/// The owner of the park where a player's visitors ride: a park of the player's own, for the rows to have
/// keys of their own.
std::string OwnerFor(int player, char park) {
    return fmt::format("{:a<31}{}", player, park);
}

/// Every visitor has ridden before, somewhere else, as a game's player has, so that what is measured is a
/// visitor's next stay and not their first; stays that begin at once pay nothing, so the next waits.
void MeetVisitors() {
    {
        std::vector<std::jthread> players;
        for (int player = 0; player < kPlayers; ++player) {
            players.emplace_back([player] {
                cloud::HttpClient http({});
                for (int n = 0; n < kIterations; ++n) {
                    const std::string id = Visitor(player, n);
                    http.Send({.method = "PUT",
                               .url = "http://" + stage->server->address + "/tables/TarnwickVisit",
                               .bearer = id + "." + id,
                               .body = EncodeRow(VisitRow(OwnerFor(player, 'y'), id, Stamp(n)))},
                              [](const cloud::HttpAnswer& answer) {
                                  if (!answer.Ok()) throw std::runtime_error(answer.error);
                              });
                    http.Wait(std::chrono::seconds(10));
                    http.Poll();
                }
            });
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(11));
}

/// Answers are received but not decoded, so that it is the server that is measured.
void Measure(benchmark::State& state,
             const std::function<cloud::HttpRequest(const std::string& id, int n)>& make) {
    const std::string id = fmt::format("{:a<32}", state.thread_index());
    cloud::HttpClient http({});
    std::vector<double> latenciesMs;
    for (auto _ : state) {
        cloud::HttpRequest request = make(id, static_cast<int>(latenciesMs.size()));
        request.url = "http://" + stage->server->address + request.url;
        if (request.bearer.empty()) request.bearer = id + "." + id;
        const Clock::time_point start = Clock::now();
        http.Send(std::move(request), [&](const cloud::HttpAnswer& answer) {
            if (!answer.Ok()) throw std::runtime_error(answer.error);
        });
        http.Wait(std::chrono::seconds(10));
        http.Poll();
        latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(latenciesMs);
    state.SetItemsProcessed(state.iterations());
    state.counters["p99_ms"] = {latenciesMs[latenciesMs.size() * 99 / 100], benchmark::Counter::kAvgThreads};
}

void ServiceListsParks(benchmark::State& state) {
    Measure(state,
            [](auto&, int) { return cloud::HttpRequest{.url = "/tables/ParkNew/20260401?limit=200"}; });
}

void ServiceServesPictures(benchmark::State& state) {
    Measure(state,
            [](auto&, int) { return cloud::HttpRequest{.url = "/objects/tw-img-park/p_" + kAnn + ".jpg"}; });
}

/// Each visit begins a stay, as a game writes it on entering a park, and is kept.
void ServiceRecordsVisits(benchmark::State& state) {
    const int player = state.thread_index();
    Measure(state, [player](const std::string&, int n) {
        const std::string owner = OwnerFor(player, 'z'), visitor = Visitor(player, n);
        return cloud::HttpRequest{.method = "PUT",
                                  .url = "/tables/TarnwickVisit",
                                  .bearer = visitor + "." + visitor,
                                  .body = EncodeRow(VisitRow(owner, visitor, Stamp(n)))};
    });
}

void OnBothEngines(benchmark::internal::Benchmark* run) {
    run->ArgName("postgres")
        ->Arg(kSqlite)
        ->Arg(kPostgres)
        ->Threads(kPlayers)
        ->Iterations(kIterations)
        ->UseRealTime();
    run->Setup([](const benchmark::State& state) { stage.emplace(state.range(0)); });
    run->Teardown([](const benchmark::State&) { stage.reset(); });
}

BENCHMARK(ServiceListsParks)->Apply(OnBothEngines);
BENCHMARK(ServiceServesPictures)->Apply(OnBothEngines);
BENCHMARK(ServiceRecordsVisits)->Apply(OnBothEngines)->Setup([](const benchmark::State& state) {
    stage.emplace(state.range(0));
    MeetVisitors();
});

}  // namespace
}  // namespace tw
