/*
 * Drives the replay screen: its operating controls, the list and shared panels, the questions it
 * asks, and the viewing of videos. It works on the skater and SkaterReplay given to Init, and
 * joining or leaving a room replaces that skater. A wanted departure therefore goes through
 * LeaveRoomThen, which carries the recording over, while an unexpected replacement is noticed in
 * OnFrame and closes the screen. Questions hold the replay through Ask and Tell, and every way of
 * ending one meets in Answer, tracked by dismiss_.
 */
#include "ui/ui_replay.hpp"

#include <fmt/core.h>

#include "engine/platform/log.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

// Turns a frame number into seconds: one frame is 0.02 s.
constexpr float kSamplesPerSecond = 50;
constexpr float kLeaveRoomSeconds = 0.1f;

}  // namespace

void UIReplay::Init(Skater& sk) {
    skater = sk;
    rep = sk.Object().Get<SkaterReplay>();

    btnRepBack->onTap.Set(*this, &UIReplay::Back);
    btnRepList->onTap.Set(*this, &UIReplay::ToggleList);
    btnRepShared->onTap.Set(*this, &UIReplay::ToggleShared);
    btnCamSwitcher->onTap.Set(*this, &UIReplay::SwitchCamera);
    btnScreen->onTap.Set(*this, &UIReplay::AskToEndViewing);
    btnDelete->onTap.Set(*this, &UIReplay::AskToDelete);
    btnEdit->onTap.Set(*this, &UIReplay::Edit);
    btnRepOverwrite->onTap.Set(*this, &UIReplay::AskToOverwrite);
    btnPlay->onTap.Set(*this, [this] { LeaveRoomThen("playFromSlot", &UIReplay::playFromSlot); });
    btnShPlay->onTap.Set(*this, [this] {
        // Without a chosen video the tap must not cost the player the room.
        if (ChosenVideo()) LeaveRoomThen("playFromShare", &UIReplay::playFromShare);
    });
    btnShGood->onTap.Set(*this, &UIReplay::GiveGood);
    btnRelease->onTap.Set(*this, &UIReplay::Release);
}

void UIReplay::OnStart() {
    const DB& db = DB::instance();
    if (!db.IsWide) return;
    rectRepLeft->position.x += db.WideMargin / 2;
    rectRepRight->position.x -= db.WideMargin / 2;
}

void UIReplay::OnFrame() {
    const bool isOpen = GoReplay->IsActive() || btnScreen->IsActive();
    // An open screen whose replay is not playing means that the skater was replaced. isMulOut_
    // exempts the planned gap in LeaveRoomThen, where the same state is expected.
    if (isOpen && rep && !rep->IsPlaying() && !isMulOut_) return CloseForNewSkater();
    // The back key takes a dialog away without an answer.
    if (dismiss_ && !dialog->IsDialogActive()) Answer(*dismiss_);
    if (goShared->IsShown()) AnimateShared();
}

void UIReplay::ShowReplay(bool iss) {
    GoReplay->SetActive(iss);
    // ClosePanels also returns whether it closed something, which does not matter here.
    if (!iss) return static_cast<void>(ClosePanels());
    MakeVideoList();
    getViews();
    showOperator(!goList->IsActive() && !goShared->IsActive());
}

void UIReplay::showOperator(bool iss) {
    goTime->SetActive(iss);
    sliderH->SetActive(iss);
    sliderV->SetActive(iss);
    btnCamSwitcher->SetActive(iss);
    const bool isFixed = uiController->cameraController->TypeRep == CameraController::kFixedReplay;
    txCamSwitcher->SetText(isFixed ? "02" : "01");
}

void UIReplay::ShowFrame(int frame) {
    // Frame 125 gives 125 / 50 = 2.5 and reads "02.5".
    txReplayTime->SetText(fmt::format("0{}", frame / kSamplesPerSecond));
    // The bar's right edge is the share of the longest recording, so half of fmax fills half of
    // it.
    barTime->anchorMax.x = static_cast<float>(frame) / Recording::fmax;
}

void UIReplay::Back() {
    // One tap undoes one layer: an open panel, then editing, then the replay itself. A ragdoll
    // blocks only the last step.
    if (ClosePanels()) return;
    if (IsEditing()) return LeaveEditing();
    if (skater->onRagdoll) return;
    uiController->ShowSkateUI(true);
    skater->ToReplay(false);
}

void UIReplay::SwitchCamera() {
    uiController->cameraController->SwitchRepType();
    // Called for its label, which shows the number of the camera now in use.
    showOperator(true);
}

bool UIReplay::ClosePanels() {
    if (!goList->IsActive() && !goShared->IsActive()) return false;
    goList->SetActive(false);
    goInfo->SetActive(false);
    goShared->SetActive(false);
    DB::instance().SelectVideoSlot = -1;
    showOperator(true);
    rep->ToPause(false);
    return true;
}

void UIReplay::Hold(bool isHeld) {
    goTapGuard->SetActive(isHeld);
    rep->ToPause(isHeld);
}

void UIReplay::Ask(const std::string& question, Callback actYes, Callback actNo) {
    Hold(true);
    // Kept so that a dialog taken away by the back key counts as No.
    dismiss_ = actNo;
    dialog->Ask(question, WhileAlive([this, actYes] { Answer(actYes); }),
                WhileAlive([this, actNo] { Answer(actNo); }));
}

void UIReplay::Tell(const std::string& message, Callback actOk) {
    Hold(true);
    dismiss_ = actOk;
    dialog->PutDialogOk(message, WhileAlive([this, actOk] { Answer(actOk); }));
}

// Takes its callback by value because OnFrame passes the content of dismiss_, which is cleared
// here. The exchange lets only the first answer through, so a button tap is not answered again by
// OnFrame.
void UIReplay::Answer(Callback action) {
    if (!std::exchange(dismiss_, std::nullopt)) return;
    // Cleared before the action runs, because the action may ask the next question and set these
    // anew. Hold is released first for the same reason.
    dialog->ActOk = dialog->ActYes = dialog->ActNo = nullptr;
    Hold(false);
    RunAction(action);
}

// The name is kept as a view until the delayed call, so callers must pass text that outlives the
// wait, such as a literal.
void UIReplay::LeaveRoomThen(std::string_view name, void (UIReplay::*play)()) {
    rep->SaveToData();
    if (!uiController->IsInRoom()) return (this->*play)();

    // Raised before disconnecting, so that OnFrame does not close the screen during the wait. The
    // data is copied because rep goes with the old skater.
    isMulOut_ = true;
    refugeCurrentData_ = rep->currentReplayData;
    refugeCurrentInfo_ = rep->CurrentInfo;
    goTapGuard->SetActive(true);
    // The new skater is to wait where the old one stood, not where its replay has got to.
    uiController->skaterPosBack = skater->PositionBeforeReplay();
    skater->Warp(uiController->skaterPosBack);
    uiController->DisconnectMultiplay();
    CallLater(name, kLeaveRoomSeconds, [this, name, play] {
        log::Info("MulOut in {}()", name);
        // Works through skater and rep, so Init must have received the new skater by now.
        ResumeOnNewSkater();
        (this->*play)();
    });
}

void UIReplay::ResumeOnNewSkater() {
    isMulOut_ = false;
    goTapGuard->SetActive(false);
    // Writes only the Recording part of the new SkaterReplay and leaves its other members alone.
    static_cast<Recording&>(*rep) = refugeCurrentData_.ToRecording();
    skater->ToReplay(true);
    rep->currentReplayData = std::exchange(refugeCurrentData_, {});
    rep->CurrentInfo = refugeCurrentInfo_;
}

// Joining or losing a room replaces the skater, and the replay is gone with the old one.
void UIReplay::CloseForNewSkater() {
    // The question is dropped without going through Answer, so its action does not run for a
    // skater that is gone.
    if (std::exchange(dismiss_, std::nullopt)) dialog->RemoveDialog();
    if (std::exchange(isVideoLoaded_, false)) uiController->parkEditor->ChangePark();
    Hold(false);
    btnScreen->SetActive(false);
    SetEditing(false);
    ShowReplay(false);
    uiController->cameraController->StartEndReplay(false);
    uiController->OpenSkate();
}

void UIReplay::Watch() {
    isVideoLoaded_ = true;
    GoReplay->SetActive(false);
    btnScreen->SetActive(true);
}

void UIReplay::AskToEndViewing() {
    btnScreen->SetActive(false);
    Ask(
        Tr("視聴を終了しますか？", "Would you like to end viewing?"),
        [this] {
            GoReplay->SetActive(true);
            ReturnToInstantReplay();
        },
        [this] { btnScreen->SetActive(true); });
}

void UIReplay::ReturnToInstantReplay() {
    // The flag is taken down only while a replay is playing, so BackCurrentReplay runs once for
    // each video watched.
    if (rep->IsPlaying() && std::exchange(isVideoLoaded_, false)) rep->BackCurrentReplay();
}

std::string UIReplay::CannotPlayText() {
    return Tr("この動画は再生できません", "This video cannot be played.");
}

std::string UIReplay::LocalDateText(const std::string& utc) {
    const auto moment = DateTime::Parse(utc);
    // A GapDeviceTime of 3000 moves the time back by three seconds before it is formatted. Text
    // that cannot be parsed is returned unchanged.
    return moment ? TrDateTime(moment->AddMilliseconds(-DB::instance().GapDeviceTime)) : utc;
}

}  // namespace tw
