// A real tarnwick-server on loopback, asked by several players at once, each waiting for every answer.
// Wanted: 5,000 reads and 1,000 writes a second, with the 99th percentile under 50 ms.

#include <algorithm>
#include <chrono>
#include <functional>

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

/// Answers are received but not decoded, so that it is the server that is measured.
void Measure(benchmark::State& state,
             const std::function<cloud::HttpRequest(const std::string& id, int n)>& make) {
    const std::string id = fmt::format("{:a<32}", state.thread_index());
    cloud::HttpClient http({});
    std::vector<double> latenciesMs;
    for (auto _ : state) {
        cloud::HttpRequest request = make(id, static_cast<int>(latenciesMs.size()));
        request.url = "http://" + stage->server->address + request.url;
        request.bearer = id + "." + id;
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

/// Each player rides in a park of its own, for the rows to have keys of their own.
void ServiceRecordsVisits(benchmark::State& state) {
    Measure(state, [](const std::string& id, int n) {
        const std::string owner = id.substr(0, id.size() - 1) + "z";
        return cloud::HttpRequest{.method = "PUT",
                                  .url = "/tables/TarnwickVisit",
                                  .body = EncodeRow(VisitRow(owner, id, Stamp(n)))};
    });
}

void OnBothEngines(benchmark::internal::Benchmark* run) {
    run->ArgName("postgres")
        ->Arg(kSqlite)
        ->Arg(kPostgres)
        ->Threads(kPlayers)
        ->Iterations(2000)
        ->UseRealTime();
    run->Setup([](const benchmark::State& state) { stage.emplace(state.range(0)); });
    run->Teardown([](const benchmark::State&) { stage.reset(); });
}

BENCHMARK(ServiceListsParks)->Apply(OnBothEngines);
BENCHMARK(ServiceServesPictures)->Apply(OnBothEngines);
BENCHMARK(ServiceRecordsVisits)->Apply(OnBothEngines);

}  // namespace
}  // namespace tw
