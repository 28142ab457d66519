/*
 * Times the animation of ten rigged models over 60 frames an iteration, with or without posing
 * them. The models and their clips carry on from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "content/motion/rig.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

/// One second of ten skaters who are cross-fading half of the time; seen (1) or not (0).
void TenSkatersAnimated(benchmark::State& state) {
    constexpr const char* kClips[] = {"Push", "Crouch", "KickFlip", "Air", "TurnLeft", "Method"};
    Runtime runtime;
    std::vector<AnimationPlayer*> players;
    for (int i = 0; i < 10; ++i) {
        SceneObject& model = runtime.CurrentScene().Create("model");
        AddRig(model);
        players.push_back(&model.Get<AnimationPlayer>());
    }

    // Shared by all players: the first gets clip 0, then 10 % 6 = 4, so each fade leads to another
    // clip.
    size_t next = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            runtime.Frame(1.0 / 60);
            for (AnimationPlayer* player : players) {
                // A fade of 0.25 s begins every 30 frames, or 0.5 s.
                if (frame % 30 == 0) player->CrossFade(kClips[next++ % std::size(kClips)], 0.25f);
                if (state.range(0)) player->Pose();
            }
        }
    }
}
BENCHMARK(TenSkatersAnimated)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
