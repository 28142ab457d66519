#include "bots/mission_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "online/connect.hpp"
#include "online/rooms/rooms_link.hpp"
#include "online/word_filter.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_other_park.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using GameMode = DB::GameMode;

constexpr int kOwnPark = 0, kOtherPark = 1, kMissionPark = 3;
constexpr int kBotsAtHome = 3;

GameMode ModeOf(int parkId) {
    if (parkId == kOtherPark) return GameMode::OTHERPARK;
    return parkId == kMissionPark ? GameMode::MISSIONPARK : GameMode::MYPARK;
}

}  // namespace

void UIController::GoOtherPark(int parkId, bool isMyMul) {
    DB& db = DB::instance();
    if (!parkEditor->CanShowPark(db.dbJib.GetJsonPark(parkId))) return;
    // Before the bots go: building the skater again removes every skater.
    RegainSkater();
    db.RemoveBots();
    db.ParkID = parkId;
    db.gameMode = ModeOf(parkId);
    uiMainMenu->SwitchMainBtns(parkId);
    parkEditor->ChangePark();
    Skater& me = Own();
    me.ChangePark();

    OpenSkate();
    uiOtherPark->ShowOtherParks(false);
    me.ToEntry();
    uiSkate->ShowReplayBtns(db.gameMode != GameMode::MISSIONPARK);
    AlignRoom(isMyMul);

    if (!db.IsBot) return;
    if (parkId == kOtherPark && db.IsAllowMO == -1) PutBots(1);
    if (parkId == kOwnPark && !isMyMul) PutBots(kBotsAtHome);
}

bool UIController::EndStay() {
    DB& db = DB::instance();
    if (db.gameMode == GameMode::OTHERPARK) {
        connect->SaveVisit();
        db.CurrentParkOwnerName = db.UserID;
    } else if (db.gameMode == GameMode::MISSIONPARK) {
        db.CurrentMissionId = -1;
        missionManager->CurrentPhase = MissionManager::PhaseMission::NONE;
    } else {
        return false;
    }
    return true;
}

void UIController::GoHome() {
    if (EndStay()) GoOtherPark(kOwnPark, false);
}

void UIController::AlignRoom(bool isMyMul) {
    const DB& db = DB::instance();
    const bool isVisit = db.gameMode == GameMode::OTHERPARK;
    if (db.IsAllowMO == 1 && (isVisit || (db.gameMode == GameMode::MYPARK && isMyMul))) {
        wordFilter->CntUseNumber = 0;
        uiSkate->CntWriteProhibit = 0;
        progressManager->ToLobbyOnOthreParks(false);
    } else if (!isVisit && IsInRoom()) {
        DisconnectMultiplay();
    } else if (!isVisit) {
        // The room of a park that was left on the way to it must not take the player in elsewhere.
        progressManager->AbandonRooms();
    }
}

bool UIController::IsInRoom() const {
    return RoomsLink::Client().InRoom();
}

void UIController::DisconnectMultiplay() {
    const Vec3 position = skater ? skater->Object().Position() : kZero;
    progressManager->LeftRooms();
    progressManager->CreateSkater(position, false);
    // A new skater draws the camera to the main menu's view.
    if (!IsTrickShow()) return;
    LookToLight();
    Own().IdleOnMenu();
    cameraController->SetTabTrickPosition(uiEditTrick->IsActive());
}

void UIController::switchBots() {
    DB& db = DB::instance();
    const bool hasBots = std::ranges::any_of(db.Skaters, [](const auto& one) { return one && one->IsAi; });
    if (hasBots == db.IsBot) return;
    if (hasBots) return db.RemoveBots();
    if (db.ParkID == kOtherPark) PutBots(1);
    if (db.ParkID == kOwnPark) PutBots(kBotsAtHome);
}

void UIController::PutBots(int count) {
    for (int i = 0; i < count; ++i) progressManager->PutBot(false);
}

void UIController::OpenOtherPark() {
    // Outside a room the lobby is asked every time: the featured parks that have players now come first,
    // and two friends who tap the first one must find the same park there.
    if (DB::instance().IsAllowMO == -1 || (uiOtherPark->IsLoadedPickList() && IsInRoom()))
        return SetParkList();
    progressManager->ToLobbyOnOthreParks(true);
}

void UIController::SetParkList() {
    uiMainMenu->ShowBtns(false);
    uiOtherPark->Object().SetActive(true);
    uiOtherPark->ShowOtherParks(true);
    cameraController->SetTabParkPosition();
}

bool UIController::IsOnOtherList() const {
    return uiOtherPark->IsActive();
}

void UIController::ConfirmMO(Callback actYes, Callback actNo) {
    // The back key closes a question unanswered, and must then find a screen to go back from.
    if (IsMenu()) uiMainMenu->ShowBtns(true);
    dialog->Ask(Tr("OtherParkでのマルチプレイを\n許可しますか？\n(設定で後から変更出来ます)",
                   "Do you allow \n multiplayer in OtherParks?\n(You can change it later in Settings)"),
                std::move(actYes), std::move(actNo));
}

void UIController::RemoveSkaters() {
    progressManager->RemoveAllSkaters();
}

}  // namespace tw
