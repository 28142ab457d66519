#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "full_park.hpp"
#include "skater/skater.hpp"
#include "support/bot_tally.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

/// Five minutes in the first park of a seed. Each skater should land six tricks a minute and be stuck
/// less than once a minute, and there should be grinds.
void ComputerSkaters(benchmark::State& state) {
    constexpr int kMinutes = 5;
    for ([[maybe_unused]] auto _ : state) {
        Driver game({.seed = state.range(0), .isOffline = true});
        double fewestLanded = 1e9, mostStuck = 0, grinds = 0, falls = 0;
        for (const BotTally& bot : WatchBots(game, kMinutes * 60)) {
            fewestLanded = std::min<double>(fewestLanded, bot.landed);
            mostStuck = std::max<double>(mostStuck, bot.Respawns());
            grinds += bot.grinds;
            falls += bot.falls;
        }
        state.counters["fewestLanded/min"] = fewestLanded / kMinutes;
        state.counters["mostStuck/min"] = mostStuck / kMinutes;
        state.counters["grinds"] = grinds;
        state.counters["falls"] = falls;
        if (game.Errors() > 0) state.SkipWithError("Errors were logged");
    }
}
BENCHMARK(ComputerSkaters)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kSecond);

/// One simulated second of the whole game, without drawing. It should take at most 10 ms.
void TenSkatersInAFullPark(benchmark::State& state) {
    Driver game({.isOffline = true});
    CrowdFullPark(game);
    game.Wait(5);
    for ([[maybe_unused]] auto _ : state) game.Wait(1);
    state.counters["skaters"] = DB::instance().Skaters.size();
}
BENCHMARK(TenSkatersInAFullPark)->Iterations(300)->Unit(benchmark::kMillisecond);

/// Finding the menu's stand among 200 objects, from one place after another: the whole menu opens in
/// a frame, so it should take well under 50 ms.
void MenuStandInAFullPark(benchmark::State& state) {
    Driver game({.isOffline = true});
    DB::instance().RemoveBots();
    Visit(game, FilledPark(game, 1));
    game.Frame();
    UIController& menu = *game.CurrentScene().FindComponent<UIController>();
    Skater& me = game.OwnSkater();
    Random random(3);
    menu.StandInSight();
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        me.Warp({random.Range(-100.0f, 100.0f), 0, random.Range(-100.0f, 100.0f)});
        me.Object().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        menu.StandInSight();
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowestMs"] = slowest;
}
BENCHMARK(MenuStandInAFullPark)->Iterations(40)->Unit(benchmark::kMillisecond);

/// From one park of 200 objects to another, with the two frames that follow. It should take under
/// 50 ms, and the heap should not grow.
void SwitchPark(benchmark::State& state) {
    Driver game({.isOffline = true});
    DB::instance().RemoveBots();
    const std::string parks[] = {FilledPark(game, 1), FilledPark(game, 2)};
    int visits = 0;
    const auto next = [&] {
        Visit(game, parks[visits++ % 2]);
        game.Frame();
        game.Frame();
    };
    const auto heapKilobytes = [] { return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024.0; };

    while (visits < 6) next();
    const double before = heapKilobytes();
    for ([[maybe_unused]] auto _ : state) next();
    state.counters["heapGrowthKB"] = heapKilobytes() - before;
}
BENCHMARK(SwitchPark)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
