/*
 * Builds one crowded scene from a few shared meshes and materials and has its frames metered. The
 * helpers fill the Scene they are given, while DrawBusyPark brings surroundings, ramps, figures
 * and a camera together, draws one frame ahead, and then hands MeterFrames a step that turns the
 * camera and draws again. Places are computed and turns come from a fixed seed, so each run draws
 * the same scene.
 */
#include <benchmark/benchmark.h>

#include "content/shapes/mesh_builder.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/host/window.hpp"
#include "engine/image/painter.hpp"
#include "engine/platform/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "frame_meter.hpp"

namespace tw {
namespace {

constexpr int kObjectKinds = 25;
constexpr int kBones = 20;

TexturePtr Tiles() {
    return Texture::Painted([] {
        return Painter(256, 256, Rgb(0xb0aca4)).Rect({2, 2}, {252, 252}).Fill(Rgb(0xe6e0d4)).ToImage();
    });
}

MeshPtr Ramp(float height) {
    Outline side = ArcOutline({-2, height}, {3, height}, -90, 0, 16);
    // Closes the side behind the curve: a top edge out to 2, then an upright back down to the
    // ground.
    side.insert(side.end(), {{2, height}, {2, 0}});
    return MeshBuilder()
        .ExtrudeX(side, -2, 2)
        .Part(1)
        .Cylinder({-2, height, 1}, {2, height, 1}, 0.08f)
        .Build();
}

void AddObjects(Scene& scene, int count) {
    const std::vector materials{
        MakeMaterial({.color = Rgb(0x58b7d8), .texture = Tiles(), .isWorldSized = true}),
        MakeMaterial({.color = Rgb(0xff7a3c), .gloss = 0.7f})};
    std::vector<MeshPtr> meshes;
    for (int kind = 0; kind < kObjectKinds; ++kind) meshes.push_back(Ramp(1 + 0.06f * kind));
    Random random(1);
    // A grid of 14 columns, 10 apart, from -65 to 65. 200 ramps fill 14 rows and put four in a
    // fifteenth, at 75. The 25 meshes, 1 to 2.44 high, are each shared by eight ramps.
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.Create("ramp");
        object.SetPose({(i % 14 - 6.5f) * 10, 0, (i / 14 - 6.5f) * 10},
                       FromEuler({0, 90.0f * random.Range(0, 4), 0}));
        object.Add<MeshRenderer>(meshes[i % kObjectKinds], materials);
    }
}

/// Some 3,000 vertices, as a dressed skater has.
MeshPtr Figure() {
    MeshBuilder builder;
    for (int bone = 0; bone < kBones; ++bone) {
        builder.Part(bone % 6).Bone(bone).Sphere({0.15f * (bone % 2), 0.15f + 0.08f * bone, 0}, 0.15f, 16);
    }
    const std::shared_ptr<Mesh> mesh = builder.Build();
    // One bind pose for each bone index used above; AddFigures must add as many bones, in the same
    // order.
    mesh->bindPoses.assign(kBones, Mat4(1));
    return mesh;
}

void AddFigures(Scene& scene, int count) {
    const MeshPtr mesh = Figure();
    const MaterialPtr cloth = MakeMaterial({.color = Rgb(0xe0504a), .texture = Tiles()});
    for (int i = 0; i < count; ++i) {
        SceneObject& figure = scene.Create("figure");
        figure.SetPosition({i == 0 ? 0 : i % 3 * 2 - 2, 0, 2 * i});
        auto& renderer = figure.Add<SkinnedMeshRenderer>(mesh, cloth);
        for (int bone = 0; bone < kBones; ++bone) renderer.bones.emplace_back(figure.AddChild("bone"));
    }
}

/// 200 objects and 10 skinned figures in the town, with shadows, at 1280 × 720, each frame drawn to
/// completion.
void DrawBusyPark(benchmark::State& state) {
    Window window({.isOffscreen = true});
    Runtime runtime;
    Renderer::Current().Attach(window);
    Scene& scene = runtime.CurrentScene();
    AddSurroundings(scene.Create("surroundings"));
    AddObjects(scene, 200);
    AddFigures(scene, 10);
    SceneObject& camera = scene.Create("camera");
    camera.Add<Camera>();
    camera.SetPose({0, 2.2f, -4}, FromEuler({10, 0, 0}));
    // Work that only a first frame has to do is over before the metering starts.
    runtime.Frame(1.0 / 60);

    MeterFrames(state, [&] {
        camera.TurnAround(kZero, kUp, 0.2f);
        runtime.Frame(1.0 / 60);
    });
}
BENCHMARK(DrawBusyPark)->Apply(Frames<300>);

}  // namespace
}  // namespace tw
