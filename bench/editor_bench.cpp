#include <benchmark/benchmark.h>

#include "support/editor_hands.hpp"

namespace tw {
namespace {

/// One frame of dragging an object over a full park, seen from so many metres, at 1280 x 720. It has 16.7 ms.
void DragInFullPark(benchmark::State& state, bool isDrawn) {
    EditorHands hands({.isOffline = true, .drawsEveryFrame = isDrawn});
    ParkEditor& editor = hands.Editor();
    for (int i = 0; hands.List().GetJibsCount() < editor.NumJibMax - 1; ++i) {
        editor.AppearJib(i % 41, false);
        hands.Selected().SetPosition({i % 11 * 16 - 80, 0, i / 11 * 16 - 80});
    }
    editor.SelectEnd();
    hands.Open();
    hands.Add(9);
    hands.LookAt(hands.Selected().Position(), static_cast<float>(state.range(0)));

    const Vec3 grip = hands.Tip(kRight), start = hands.Selected().Position();
    hands.Down(hands.PixelOf(grip));
    float phase = 0;
    for ([[maybe_unused]] auto _ : state)
        hands.Slide(hands.PixelOf(grip + kRight * (11 + 10 * std::sin(phase += 0.05f))));
    if (hands.Selected().Position() == start) state.SkipWithError("The handle was missed");
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(DragInFullPark, Rules, false)
    ->Arg(40)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragInFullPark, Drawn, true)
    ->Arg(40)
    ->Arg(140)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
