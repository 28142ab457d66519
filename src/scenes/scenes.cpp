#include "scenes/scenes.hpp"

#include "engine/scene/runtime.hpp"
#include "scenes/park_scene.hpp"
#include "skater/game_sound.hpp"

namespace tw {
namespace {

void BuildParkScene(Scene& scene, ParkKind kind) {
    ParkScene park{scene, kind, scene.Create("Attach")};
    park.attach.Add<GameSound>();

    // TODO(CameraController): AddCamera(park)

    // TODO(ParkEditor): AddPark(park), with the surroundings

    // TODO(Connect): AddConnector(park)

    // TODO(UIController): AddScreens(park)

    // TODO(ProgressManager): last, because its creation starts the park
}

}  // namespace

void RegisterScenes(Runtime& runtime) {
    runtime.RegisterScene("SoloPark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Solo); });
    runtime.RegisterScene("BattlePark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Battle); });
    runtime.RegisterScene("AmusementPark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Amusement); });
}

}  // namespace tw
