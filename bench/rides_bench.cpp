#include <benchmark/benchmark.h>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"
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

double TrianglesInView(Scene& scene) {
    const SceneObject& eye = Camera::Main(scene)->Object();
    DrawList list;
    list.view.position = eye.Position();
    list.view.rotation = eye.Rotation();
    list.view.pixelSize = {1280, 720};
    scene.Get<Stage>().Collect(list);
    const Frustum frustum(list.view.Matrix());
    double indices = 0;
    for (const Piece& piece : list.pieces) {
        if (frustum.Touches(piece.bounds)) indices += (*piece.mesh)->subMeshes[piece.subMesh].count;
    }
    return indices / 3;
}

void AmusementDraw(benchmark::State& state, Vec3 place) {
    ParkVisit visit({.drawsEveryFrame = true});
    visit.game.Place(place, 180, 0);
    visit.game.Wait(0.3);
    for (auto _ : state) visit.game.Frame();
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["triangles"] = TrianglesInView(visit.game.CurrentScene());
}

void AsFrames(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(60);
}
BENCHMARK_CAPTURE(AmusementDraw, Entrance, kEntrance)->Apply(AsFrames);
BENCHMARK_CAPTURE(AmusementDraw, Avenue, Vec3(0, 0, -25))->Apply(AsFrames);
BENCHMARK_CAPTURE(AmusementDraw, BallPool, kInThePool)->Apply(AsFrames);

}  // namespace
}  // namespace tw
