/*
 * Puts a skater on a ride and takes them off again. Board checks nothing itself, so IsFreeToBoard
 * has to be asked first; Alight gives the camera and the buttons back but leaves the skater's
 * state to its caller.
 */
#include "park/rides/seat.hpp"

#include "engine/scene/scene_object.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "ui/ui_skate.hpp"

namespace tw::seat {

bool IsFreeToBoard(const Skater& skater) {
    return IsInMode(skater.cameraController, CameraController::ModeCamera::SKATE) &&
           !skater.skst->IsIn(SkaterState::State::FALLOVER);
}

void Board(Skater& skater, SkaterState::State pose, CameraController::ModeCamera view, SceneObject& locator) {
    if (skater.skrun->OnRun) skater.skrun->RunEnd();
    skater.SitDown();
    skater.skst->ToState(pose, true);
    skater.skeui->ShowOtherBtns(false);

    CameraController& camera = *skater.cameraController;
    // With a view other than SKATE, OnStep no longer runs the follow camera, which would pull it
    // off the locator again.
    camera.SetMode(view);
    camera.SetPosRot(locator.Position(), locator.Rotation());
    camera.Object().SetParent(&locator);
}

void Alight(Skater& skater) {
    CameraController& camera = *skater.cameraController;
    camera.Object().SetParent(skater.Tra->Parent());
    camera.Object().SetLocalScale(kOne);
    camera.SetSkatePosition();
    skater.skeui->ShowOtherBtns(true);
    skater.ActLeaveRide = nullptr;
    // The ride has turned the skater, who would otherwise snap back to the heading they came with.
    skater.yy = skater.Tra->EulerAngles().y;
}

}  // namespace tw::seat
