// The real game at 1280 x 720 with every frame drawn. Each should reach 60 fps, with no frame over 50 ms.

#include "frame_meter.hpp"
#include "full_park.hpp"

namespace tw {
namespace {

constexpr int kFrames = 150;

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
    if (game.Errors() > 0) state.SkipWithError("Errors were logged");
}

void DrawFirstPark(benchmark::State& state) {
    Driver game({.drawsEveryFrame = true});
    Ride(state, game);
}
BENCHMARK(DrawFirstPark)->Apply(Frames<kFrames>);

void DrawCrowdedPark(benchmark::State& state) {
    Driver game({.isOffline = true, .drawsEveryFrame = true});
    CrowdFullPark(game);
    game.Wait(0.5);
    Ride(state, game);
}
BENCHMARK(DrawCrowdedPark)->Apply(Frames<kFrames>);

}  // namespace
}  // namespace tw
