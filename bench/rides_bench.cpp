#include <benchmark/benchmark.h>

#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"
#include "frame_meter.hpp"
#include "support/park_visit.hpp"

namespace tw {
namespace {

constexpr Vec3 kEntrance{0, 0, 30};
constexpr Vec3 kInThePool{-54, 0, 9};

/// A whole frame of one physics step, with the skater circling in the ball pool or at the entrance.
void AmusementStep(benchmark::State& state, Vec3 start) {
    ParkVisit visit;
    visit.game.Place(start, 0, 6);
    visit.game.Stick("push", {1, 0});
    for (auto _ : state) Runtime::Current().Frame(kStepSeconds);
}
BENCHMARK_CAPTURE(AmusementStep, InTheBallPool, kInThePool)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(AmusementStep, BallsAsleep, kEntrance)->Unit(benchmark::kMillisecond)->Iterations(300);

/// From the player's own park to the first drawn frame, models and textures included.
void AmusementLoad(benchmark::State& state) {
    Driver game({.drawsEveryFrame = true});
    ParkVisit::OpenTheTab(game);
    game.Press("btnAmusementPark");
    for (auto _ : state) game.Run("release btnAmusementPark\nuntil scene AmusementPark 1\nwait 0.017");
}
BENCHMARK(AmusementLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

void AmusementDraw(benchmark::State& state, Vec3 place) {
    ParkVisit visit({.drawsEveryFrame = true});
    visit.game.Place(place, 180, 0);
    visit.game.Wait(0.3);
    MeterFrames(state, [&] { visit.game.Frame(); });
}
BENCHMARK_CAPTURE(AmusementDraw, Entrance, kEntrance)->Apply(Frames<150>);
BENCHMARK_CAPTURE(AmusementDraw, Avenue, Vec3(0, 0, -25))->Apply(Frames<150>);
BENCHMARK_CAPTURE(AmusementDraw, BallPool, kInThePool)->Apply(Frames<150>);

}  // namespace
}  // namespace tw
