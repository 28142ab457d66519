#pragma once

#include "replay/camera_controller.hpp"
#include "skater/skater_state.hpp"

// What the cart and the roller coaster share: they take over the skater, the camera and the buttons.
namespace tw::seat {

/// Nobody is taken from another ride, from a menu or out of a fall.
bool IsFreeToBoard(const Skater& skater);

/// Ends whatever the skater was doing, and hangs the camera from `locator`.
void Board(Skater& skater, SkaterState::State pose, CameraController::ModeCamera view, SceneObject& locator);

/// Gives the camera and the buttons back. The camera is hung beside the skater.
void Alight(Skater& skater);

}  // namespace tw::seat
