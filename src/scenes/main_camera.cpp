#include "scenes/main_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "replay/camera_controller.hpp"
#include "scenes/park_scene.hpp"

namespace tw {
namespace {

/// Just behind where the player will stand, so that the first view settles at once.
constexpr Transform kParkStart{{123, 1.5f, 0}, {0.70710678f, 0, -0.70710678f, 0}};
constexpr Transform kAmusementStart{{0, 1.5f, 33}, {0, 0, 1, 0}};

}  // namespace

void AddCamera(ParkScene& park) {
    SceneObject& object = park.scene.Create("Main Camera");
    object.SetLocal(park.kind == ParkKind::Amusement ? kAmusementStart : kParkStart);
    object.Add<Camera>();
    park.camera = &object.Add<CameraController>();
}

}  // namespace tw
