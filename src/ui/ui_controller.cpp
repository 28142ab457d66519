/*
 * Moves a park scene between skating and its menus by showing and hiding the screens and placing
 * the camera. Init wires the screens once and starts in OpenSkate; OpenMenu and OpenSkate then
 * alternate. While the menu is up, OnFrame pins the skater to skaterPosBack, which OpenMenu
 * records. The skater can vanish with a lost room, so the switches fetch it through RegainSkater
 * or Own instead of relying on the handle.
 */
#include "ui/ui_controller.hpp"

#include "bots/mission_manager.hpp"
#include "bots/skater_ai.hpp"
#include "bots/ui_mission_park.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/random.hpp"
#include "engine/widgets/button.hpp"
#include "online/ad_reward.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_park.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_trick_battle.hpp"

namespace tw {
namespace {

using GameMode = DB::GameMode;

constexpr float kWideRatio = 2;
constexpr float kTabletRatio = 1.4f;
constexpr float kWideMargin = 150;
constexpr float kWideStickLift = 20;
constexpr float kTabletDrop = 200;

constexpr int kReviewLeastLogins = 2;
constexpr int kReviewWorstRank = 3;
constexpr float kReviewSkipChance = 0.8f;
constexpr float kBattleExplanationSeconds = 2;

}  // namespace

void UIController::OnCreate() {
    wideResolutionSupport();
}

void UIController::wideResolutionSupport() {
    DB& db = DB::instance();
    const Vec2 screen = Input::Current().ScreenSize();
    // 2400 x 1080 is 2.22 and wide, 1024 x 768 is 1.33 and a tablet, and 1920 x 1080 at 1.78 is
    // neither, so nothing moves.
    db.IsWide = screen.x / screen.y >= kWideRatio;
    db.IsPad = screen.x / screen.y < kTabletRatio;
    const bool hasMenu = db.gameMode != GameMode::BATTLE;
    if (db.IsPad && hasMenu) BtnMenu->position.y += kTabletDrop;
    if (!db.IsWide) return;

    db.WideMargin = kWideMargin;
    rectUiJoyStick->position += Vec2(kWideMargin / 2, -kWideStickLift);
    rectUiJoyStickOllie->position += Vec2(-kWideMargin / 2, -kWideStickLift);
    if (!hasMenu) return;
    BtnMenu->position.x -= kWideMargin / 2;
    BtnBack->position.x += kWideMargin / 5;
}

void UIController::Init(Skater& s) {
    SetS(s);
    BtnBack->onTap.Set(*this, &UIController::back);
    uiMainMenu->Init();
    uiHeader->Init();
    uiEditTrick->Init();
    if (uiEditPark) uiEditPark->Init();
    if (uiTrickBattle) uiTrickBattle->Init();
    OpenSkate();
    WireVideo();
}

// BtnMenu calls the skater directly, so a replacement skater has to come through here, or the
// button would not reach it.
void UIController::SetS(Skater& s) {
    skater = s;
    BtnMenu->onTap.Set(s, &Skater::ToMenu);
}

void UIController::OnFrame() {
    if (!skater) return;
    // A video being closed uses up the key, so the same press does not also go back a screen.
    if (Input::Current().WasPressed(Key::Escape) && !adReward->CloseVideo()) back();
    // The skater is tested again because back() may have run since the first test.
    if (skater && IsMenu() && (!missionManager || missionManager->IsWait())) HoldSkater();
}

void UIController::HoldSkater() {
    skater->Rigi->SetVelocity(kZero);
    skater->Rigi->SetAngularVelocity(kZero);
    skater->Object().SetPosition(skaterPosBack);
}

void UIController::ShowSkateUI(bool isShow) {
    // IsMenu reads whether this object is active, so showing it also ends the pinning in OnFrame.
    goUiOnSkate->SetActive(isShow);
    rectUiJoyStick->scale = rectUiJoyStickOllie->scale = isShow ? 1 : 0;
}

bool UIController::RegainSkater() {
    if (!skater && progressManager) progressManager->invokeDisconnect();
    return static_cast<bool>(skater);
}

// Dereferences whatever RegainSkater leaves, so a skater must exist by then. Where there may be
// none, test RegainSkater first, as back() does.
Skater& UIController::Own() {
    RegainSkater();
    return *skater;
}

void UIController::OpenSkate() {
    RegainSkater();
    ShowSkateUI(true);
    uiHeader->ShowHeader(false);
    BtnBack->SetActive(false);
    uiMainMenu->ShowBtns(false);
    if (uiMissionPark) uiMissionPark->ShowMissionParks(false);
    cameraController->SetSkatePosition();
    Own().MenuToSkate();
    if (parkEditor) DB::instance().SetWarps(parkEditor->GetAllWarps());
    if (DB::instance().IsBot) PauseBots(false);
}

void UIController::OpenMenu() {
    if (DB::instance().UserID.empty()) Device::Current().RequestQuit();
    ShowSkateUI(false);
    uiHeader->ShowHeader(true);
    Skater& me = Own();
    if (me.IsMirrored()) me.SwitchStance();
    // Taken anew at each opening; an old value would make HoldSkater pull the skater back to where
    // an earlier menu was opened.
    skaterPosBack = me.Object().Position();
    LookToLight();
    StandInSight();
    toMain();
    PauseBots(true);
    if (DB::instance().gameMode == GameMode::MYPARK) review();
}

void UIController::PauseBots(bool isPaused) {
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        // The own skater and other players are passed over, as are bots without a skai.
        if (!each || !each->IsAi || !each->skai) continue;
        isPaused ? each->skai->ToPause(true) : each->skai->EndPause();
    }
}

void UIController::toMain() {
    RegainSkater();
    BtnBack->SetActive(true);
    uiMainMenu->ShowBtns(true);
    cameraController->SetMenuPosition();
    Skater& me = Own();
    me.PoseOnMenu(false);
    if (me.sound) me.sound->stop();
    // Reaching the main menu ends the detour from the battle card, so BackFromTricks must test
    // this flag before it comes here.
    prebtl = false;
}

bool UIController::IsMenu() const {
    const bool isReplaying = skater && skater->skrep && skater->skrep->IsPlaying();
    return !goUiOnSkate->IsActive() && !isReplaying &&
           cameraController->mode != CameraController::ModeCamera::GACHA;
}

void UIController::review() {
    DB& db = DB::instance();
    if (db.NumAsk != 0 || db.LoginCount < kReviewLeastLogins || db.GetLastRank() > kReviewWorstRank) return;
    // Called before the draw, so also when the dialog is then held back. A value of 0.85 shows it
    // and 0.5 does not.
    db.AskReviewReqest();
    if (Rng().Value() > kReviewSkipChance) dialog->PutDialogReview();
}

void UIController::ShowBattleUI() {
    if (goUiBattle) goUiBattle->SetActive(true);
    ShowSkateUI(true);
    // The explanation is for players who have no rank history yet.
    if (DB::instance().CurrentRankHistory != DB::kNoRankHistory) return;
    CallLater("putExplain", kBattleExplanationSeconds, [this] {
        dialog->PutDialogOk(
            Tr("10人揃い次第バトル開始となります", "The battle will start as soon as 10 skaters are join."));
    });
}

}  // namespace tw
