// The real game at 1280 x 720, with shadows and sound, and every frame drawn to completion.
// Each should reach 60 fps, with no frame over 50 ms.

#include "frame_meter.hpp"
#include "full_park.hpp"
#include "support/park_visit.hpp"

namespace tw {
namespace {

constexpr int kFrames = 480;
constexpr int kBattleParks = 4;

/// Pushes on in wide curves, and pops a trick every two seconds.
void Ride(benchmark::State& state, Driver& game) {
    int frame = 0;
    MeterFrames(state, [&] {
        ++frame;
        game.Stick("push", {frame % 400 < 240 ? 0.1f : 0.6f, 1});
        if (frame % 120 == 100) return game.Send(KeyEvent{Key::Space, true});
        if (frame % 120 == 115) return game.Send(KeyEvent{Key::Space, false});
        game.Frame();
    });
    state.counters["skaters"] = DB::instance().Skaters.size();
    if (game.Errors() > 0) state.SkipWithError("Errors were logged");
}

/// Up to the last second before the start.
void EnterBattle(Driver& game, int park) {
    for (;; game.Run("key escape\n tap btnYes\n until scene SoloPark 1")) {
        DB::instance().CurrentRankHistory = "3,3,3,3,3,3,3,3,3,3";
        DB::instance().CountBattle = 0;
        game.Run(
            "tap BtnMenu\n tap btnGoOnline\n tap btnBattle\n until scene BattlePark 1\n until skaters ~own "
            "1");
        if (DB::instance().NumParkBattle == park) break;
    }
    game.Run("until texts.txCountDown 1 70");
}

void DrawFirstPark(benchmark::State& state) {
    Driver game({.drawsEveryFrame = true, .recordsSound = true});
    Ride(state, game);
}
BENCHMARK(DrawFirstPark)->Apply(Frames<kFrames>);

/// From the start on, in each of the parks.
void DrawBattle(benchmark::State& state) {
    Driver game({.recordsSound = true});
    EnterBattle(game, static_cast<int>(state.range(0)));
    game.Run("draw on\n until texts.txCountDown GO! 2");
    Ride(state, game);
}
BENCHMARK(DrawBattle)->DenseRange(0, kBattleParks - 1)->Apply(Frames<kFrames>);

/// More than the game ever asks: ten skaters among 200 objects out of the whole catalogue.
void DrawCrowdedPark(benchmark::State& state) {
    Driver game({.isOffline = true, .recordsSound = true});
    CrowdFullPark(game);
    game.Run("draw on\n wait 1");
    Ride(state, game);
}
BENCHMARK(DrawCrowdedPark)->Apply(Frames<kFrames>);

void DrawAmusementPark(benchmark::State& state) {
    ParkVisit visit({.recordsSound = true});
    visit.game.Run("draw on\n wait 0.5");
    Ride(state, visit.game);
}
BENCHMARK(DrawAmusementPark)->Apply(Frames<kFrames>);

/// One simulated second of a battle, without drawing. It should take at most 10 ms of CPU.
void SecondOfABattle(benchmark::State& state) {
    Driver game;
    EnterBattle(game, static_cast<int>(state.range(0)));
    game.Run("until texts.txCountDown GO! 2\n stick push 0.2 1");
    for ([[maybe_unused]] auto _ : state) game.Wait(1);
}
BENCHMARK(SecondOfABattle)
    ->DenseRange(0, kBattleParks - 1)
    ->Iterations(55)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
