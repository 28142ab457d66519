#include "scenes/scenes.hpp"

#include "engine/scene/runtime.hpp"
#include "online/connect.hpp"
#include "replay/camera_controller.hpp"
#include "scenes/main_camera.hpp"
#include "scenes/park_scene.hpp"
#include "skater/game_sound.hpp"
#include "state/progress_manager.hpp"

namespace tw {
namespace {

/// The last piece, because its creation starts the park.
void AddProgressManager(ParkScene& park) {
    auto& progress = park.attach.Add<ProgressManager>();
    progress.cameraController = park.camera;
    // TODO(UIController): progress.uiController, goCanvasSkate, goCanvasJoy; hub.progressManager
}

void BuildParkScene(Scene& scene, ParkKind kind) {
    ParkScene park{scene, kind, scene.Create("Attach")};
    park.attach.Add<GameSound>();

    AddCamera(park);

    // TODO(ParkEditor): AddPark(park), with the surroundings

    park.connect = &scene.Create("Connector").Add<Connect>();

    // TODO(UIController): AddScreens(park)

    AddProgressManager(park);
}

}  // namespace

void RegisterScenes(Runtime& runtime) {
    runtime.RegisterScene("SoloPark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Solo); });
    runtime.RegisterScene("BattlePark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Battle); });
    runtime.RegisterScene("AmusementPark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Amusement); });
}

}  // namespace tw
