#include <benchmark/benchmark.h>

#include "drive/driver.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

void PaintInterface(Driver& game) {
    Overlay overlay({1280, 720});
    game.CurrentScene().Get<Stage>().paintOverlay(overlay);
    benchmark::DoNotOptimize(overlay.Batches().data());
}

/// From the tap to the first picture of a screen that was never shown, with all its type and icons to paint.
void OpenScreen(benchmark::State& state, const char* way, const char* button) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Driver game({.language = "ja"});
            DB::instance().dbTrick.Tricks.fill(1);  // The longest list that there can be.
            game.Run(way);
            state.ResumeTiming();
            game.Tap(button);
            state.PauseTiming();
            game.Wait(0.6);  // What has yet to fade in would not be painted.
            state.ResumeTiming();
            PaintInterface(game);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void FiveTimes(benchmark::internal::Benchmark* run) {
    run->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenScreen, Menu, "", "BtnMenu")->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, Policy, "tap BtnMenu\n tap btnSetting", "btnPolicy")->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, Settings, "tap BtnMenu", "btnSetting")->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, Ex, "tap BtnMenu", "btnEx")->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, Tricks, "tap BtnMenu", "btnEditTrick")->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, TrickList, "tap BtnMenu\n tap btnEditTrick", "tableTricks[0]")
    ->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, DrawPage, "tap BtnMenu\n tap btnEditTrick", "btnNewTrick")->Apply(FiveTimes);
BENCHMARK_CAPTURE(OpenScreen, Odds, "tap BtnMenu\n tap btnEditTrick\n tap btnNewTrick", "btnGachaData")
    ->Apply(FiveTimes);

/// What laying out and painting the in-run screen adds to every frame, before the GPU has its turn.
void PaintRunScreen(benchmark::State& state) {
    Driver game;
    game.Wait(1);
    for (auto _ : state) PaintInterface(game);
}

BENCHMARK(PaintRunScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
