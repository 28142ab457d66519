#include <benchmark/benchmark.h>

#include "drive/driver.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "state/wear.hpp"

namespace tw {
namespace {

/// A wholly different look, body and ragdoll included, from parts that exist. It should take under 10 ms.
void Dressing(benchmark::State& state) {
    Driver game;
    SkaterEdit& look = *game.OwnSkater().skedi;
    const Wear looks[] = {Wear::FromText("1,8,9,2,0,6,4,4,7,3,8,0,4,1,0,0,2"), Wear()};
    for (const Wear& wear : looks) look.SetAllTex(wear);
    for (size_t turn = 0; [[maybe_unused]] auto _ : state) {
        look.SetAllTex(looks[turn++ % 2]);
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
    }

    look.SetAllTex({});
    for (const auto* part : look.Object().FindAllInChildren<SkinnedMeshRenderer>()) {
        if (!part->Object().IsActiveInScene()) continue;
        state.counters["triangles"] += static_cast<double>(part->mesh->indices.size() / 3);
        state.counters["draws"] += static_cast<double>(part->materials.size());
    }
}
BENCHMARK(Dressing)->Unit(benchmark::kMillisecond)->Iterations(200);

/// From the tap on a category to its first finished frame; the thumbnails fill in afterwards. It should take
/// under 100 ms.
void OpeningALookList(benchmark::State& state) {
    Driver game({.drawsEveryFrame = true});
    game.Run("tap BtnMenu\n tap btnEditSkater\n wait 0.5");
    for (int category = 0; [[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        const std::string button = "btnsWearSelect[" + std::to_string(category++) + "]";
        game.Press(button);
        state.ResumeTiming();

        game.Release(button);

        state.PauseTiming();
        game.Run("key escape");
        state.ResumeTiming();
    }
}
BENCHMARK(OpeningALookList)->Unit(benchmark::kMillisecond)->Iterations(6)->UseRealTime();

}  // namespace
}  // namespace tw
