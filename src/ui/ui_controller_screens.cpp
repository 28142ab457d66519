/*
 * Opens and closes the menu's screens and takes the skater's portrait. The skater, trick, battle
 * and park screens call RegainSkater before they use Own(), and most screens hand over to toMain
 * when they close. CaptureFace poses the skater and sets onCapture; endCapFace undoes both after a
 * delay.
 */
#include "bots/ui_mission_park.hpp"
#include "engine/platform/log.hpp"
#include "engine/widgets/button.hpp"
#include "replay/camera_controller.hpp"
#include "replay/picture_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_edit_park.hpp"
#include "ui/ui_edit_skater.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_trick_battle.hpp"

namespace tw {
namespace {

constexpr float kPortraitTurnDegrees = 8;
// Also the pause between endCapFace's attempts while there is no skater.
constexpr float kCaptureSeconds = 0.5f;

}  // namespace

bool UIController::IsTrickShow() const {
    // Battle mode is answered first, before uiEditTrick is read, which has no null test here as
    // uiTrickBattle has.
    if (DB::instance().gameMode == DB::GameMode::BATTLE) return false;
    if (uiEditTrick->IsActive()) return true;
    if (uiTrickBattle && uiTrickBattle->IsActive()) return true;
    return false;
}

bool UIController::IsOnEditSkater() const {
    return uiEditSkater && uiEditSkater->IsActive();
}

// Wider than IsOnEditSkater: IsThmActive alone is enough to make it true.
bool UIController::IsDressing() const {
    return IsOnEditSkater() || (uiEditSkater && uiEditSkater->IsThmActive());
}

void UIController::OpenEditSkater(bool isOpen) {
    RegainSkater();
    uiEditSkater->ShowRootMenu(isOpen);
    uiHeader->ShowNameBtn(isOpen);
    if (!isOpen) toMain();
}

void UIController::OpenEditTrick(bool isOpen) {
    RegainSkater();
    cameraController->SetTabTrickPosition(true);
    uiEditTrick->ShowTrick(isOpen);
    // Closing ends here, so only an opened screen sets the skater idling and then places the
    // camera once more.
    if (!isOpen) return toMain();
    Own().IdleOnMenu();
    cameraController->SetTabTrickPosition(true);
}

void UIController::OpenTrickBattle(bool isOpen) {
    RegainSkater();
    cameraController->SetTabTrickPosition();
    uiTrickBattle->ShowTrickBattle(isOpen);
    // Closing does not go to toMain, unlike the other screens, and leaves prebtl as it was; the
    // caller decides what follows.
    if (!isOpen) return;
    Own().IdleOnMenu();
    cameraController->SetTabTrickPosition();
    prebtl = true;
}

void UIController::OpenEditPark(bool isOpen) {
    RegainSkater();
    uiHeader->ShowHeader(!isOpen);
    // The header and the back button are hidden while the park is designed, and both return on
    // closing.
    BtnBack->SetActive(!isOpen);
    if (isOpen) return uiEditPark->StartDesign();
    Skater& me = Own();
    // Passing OnRun back brings the plate into line with whether the skater is running.
    me.skrun->ActivateRunPlate(me.skrun->OnRun);
    toMain();
}

void UIController::OpenMission(bool isOpen) {
    uiMissionPark->ShowMissionParks(isOpen);
    if (!isOpen) return toMain();
    cameraController->SetTabParkPosition();
}

void UIController::SetSelector() {
    if (uiEditSkater) uiEditSkater->SetAllSelector(DB::instance().Textures);
}

void UIController::CaptureFace() {
    RegainSkater();
    log::Info("Capture Face");
    onCapture = true;
    Skater& me = Own();
    cameraController->SetCaptureFacePosition(me.skedi->numCurrentPerson);
    me.Object().Turn({0, kPortraitTurnDegrees, 0});
    me.skst->StopForCapture(true);
    pictureController->TakeFace();
    // The turn and the stop stay in force until endCapFace runs, half a second after the picture
    // is requested.
    CallLater("endCapFace", kCaptureSeconds, [this] { endCapFace(); });
}

// With no skater it calls itself again every half second, and onCapture stays true until one is
// there.
void UIController::endCapFace() {
    // A room that was lost meanwhile took the skater with it, and the menu needs the one that follows.
    if (!skater) return CallLater("endCapFace", kCaptureSeconds, [this] { endCapFace(); });
    onCapture = false;
    skater->Object().Turn({0, -kPortraitTurnDegrees, 0});
    skater->skst->StopForCapture(false);
    toMain();
}

}  // namespace tw
