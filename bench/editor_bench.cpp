/*
 * Meters the frames of a drag in the park editor with the park filled to its limit. The setup
 * grips the right-hand handle of a newly added object, and each frame slides the pointer along
 * that axis.
 */
#include <benchmark/benchmark.h>

#include "frame_meter.hpp"
#include "support/editor_hands.hpp"

namespace tw {
namespace {

/// One frame of dragging an object over a full park, seen from so many metres, at 1280 x 720. It has 16.7 ms.
void DragInFullPark(benchmark::State& state, bool isDrawn) {
    EditorHands hands({.isOffline = true, .drawsEveryFrame = isDrawn});
    ParkEditor& editor = hands.Editor();
    // Stops one short of NumJibMax, which leaves a place for the object added below.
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
    // The offset swings between 1 and 21, so the pointer never returns to the grip.
    float phase = 0;
    MeterFrames(state,
                [&] { hands.Slide(hands.PixelOf(grip + kRight * (11 + 10 * std::sin(phase += 0.05f)))); });
    if (hands.Selected().Position() == start) state.SkipWithError("The handle was missed");
}

BENCHMARK_CAPTURE(DragInFullPark, Rules, false)->Arg(40)->Apply(Frames<240>);
BENCHMARK_CAPTURE(DragInFullPark, Drawn, true)->Arg(40)->Arg(140)->Apply(Frames<240>);

}  // namespace
}  // namespace tw
