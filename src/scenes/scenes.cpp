/*
 * Builds the three park scenes from one recipe that passes a ParkScene from step to step. Steps
 * store what they make in that struct and later ones follow its pointers, so the order matters:
 * camera, park, connector, screens, battle, progress manager. Registering hands the engine a
 * builder for each scene name.
 */
#include "scenes/scenes.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/widgets/widget.hpp"
#include "online/connect.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/fps_view.hpp"
#include "scenes/amusement/amusement_park.hpp"
#include "scenes/battle.hpp"
#include "scenes/main_camera.hpp"
#include "scenes/park_objects.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "skater/game_sound.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

/// The last piece, because its creation starts the park.
void AddProgressManager(ParkScene& park) {
    auto& progress = park.attach.Add<ProgressManager>();
    progress.cameraController = park.camera;
    progress.uiController = park.hub;
    // The hub must be complete by now, with its skate canvas, joystick and dialog.
    progress.goCanvasSkate = park.hub->uiSkate->Object();
    progress.goCanvasJoy = park.hub->rectUiJoyStick->Object().Parent();
    park.hub->progressManager = progress;
    park.hub->goRides = park.rides;
    progress.parkEditor = park.parkEditor;
    // The editor is optional: a scene whose park step sets none skips this link.
    if (park.parkEditor) park.parkEditor->dialog = park.hub->dialog;
}

void BuildParkScene(Scene& scene, ParkKind kind) {
    ParkScene park{scene, kind, scene.Create("Attach")};
    park.attach.Add<GameSound>();

    AddCamera(park);

    park.attach.Add<FpsView>();
    // AddPark writes into the camera, so it cannot come before AddCamera.
    kind == ParkKind::Amusement ? AddAmusementPark(park) : AddPark(park);

    park.connect = &scene.Create("Connector").Add<Connect>();

    AddScreens(park);
    if (kind == ParkKind::Battle) AddBattle(park);

    AddProgressManager(park);
}

}  // namespace

void RegisterScenes(Runtime& runtime) {
    runtime.RegisterScene("SoloPark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Solo); });
    runtime.RegisterScene("BattlePark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Battle); });
    runtime.RegisterScene("AmusementPark", [](Scene& scene) { BuildParkScene(scene, ParkKind::Amusement); });
}

}  // namespace tw
