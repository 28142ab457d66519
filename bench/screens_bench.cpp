#include <benchmark/benchmark.h>

#include "drive/driver.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"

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
            game.Run(way);
            state.ResumeTiming();
            game.Tap(button);
            PaintInterface(game);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(OpenScreen, Menu, "", "BtnMenu")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Policy, "tap BtnMenu\n tap btnSetting", "btnPolicy")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

/// What laying out and painting the in-run screen adds to every frame, before the GPU has its turn.
void PaintRunScreen(benchmark::State& state) {
    Driver game;
    game.Wait(1);
    for (auto _ : state) PaintInterface(game);
}

BENCHMARK(PaintRunScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
