/*
 * Handles the back key and button by asking the screens, from the top down, which of them is open.
 * Each BackFrom method answers false when its screen is closed, and otherwise does its work and
 * answers true, which ends the search. If none answers, the player is asked about quitting.
 * Leaving a screen is also the moment for saving: settings, look and tricks are written here,
 * before the main menu or the next screen takes over.
 */
#include "bots/mission_manager.hpp"
#include "bots/ui_mission_park.hpp"
#include "bots/ui_pop_mission_park.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "online/connect.hpp"
#include "online/rooms/rooms_link.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/avater.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_park.hpp"
#include "ui/ui_edit_skater.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_ex.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_other_park.hpp"
#include "ui/ui_pop_go_park.hpp"
#include "ui/ui_setting.hpp"
#include "ui/ui_trick_battle.hpp"
#include "ui/ui_visitor.hpp"

namespace tw {
namespace {

void SaveSettings() {
    const DB& db = DB::instance();
    // Switches are stored as words, so a reader of these keys has to compare text. IsAllowMO stays
    // a number, as it is elsewhere compared with 1.
    const auto word = [](bool isOn) { return isOn ? "True" : "False"; };
    Prefs().SetString("Language", db.Lang);
    Prefs().SetString("Sound", word(db.IsSound));
    Prefs().SetString("Bot", word(db.IsBot));
    Prefs().SetString("Fps", word(db.IsFpsFull));
    Prefs().SetInt("Multiplayer", db.IsAllowMO);
}

}  // namespace

void UIController::back() {
    // The order matters where screens lie over each other: a screen placed too late in the list
    // would stay open while the one beneath it closed.
    static constexpr std::array kFromTheTop{
        &UIController::BackFromVisitors,    &UIController::BackFromEx,
        &UIController::BackFromSettings,    &UIController::BackFromMainMenu,
        &UIController::BackFromLook,        &UIController::BackFromTricks,
        &UIController::BackFromBattleCard,  &UIController::BackFromMissions,
        &UIController::BackFromParkBrowser, &UIController::BackFromLookList,
        &UIController::BackFromParkEditor};

    // A notice is closed on its own, and uncovers what lay beneath it.
    if (dialog->IsNoticeOver()) return dialog->CloseNotice();
    // Unlike a notice, a dialog does not use up the press, which goes on to the screen below.
    if (dialog->IsDialogActive()) dialog->Dismiss();
    // In a battle the search stops here; UIBattle::OnFrame has its own answer to the Escape key.
    if (DB::instance().gameMode == DB::GameMode::BATTLE || onCapture) return;
    if (!RegainSkater()) return;
    for (const auto backFrom : kFromTheTop) {
        if ((this->*backFrom)()) return;
    }
    AskToQuit();
}

bool UIController::BackFromVisitors() {
    if (!uiVisitor->Object().IsActive()) return false;
    uiPopGoPark->IsPop() ? uiPopGoPark->ToPopClose() : uiVisitor->Object().SetActive(false);
    return true;
}

bool UIController::BackFromEx() {
    if (!uiEx->Object().IsActive()) return false;
    uiEx->Object().SetActive(false);
    uiHeader->ShowOver(false);
    return true;
}

bool UIController::BackFromSettings() {
    if (!uiSetting->Object().IsActive()) return false;
    // True means that the press was spent inside the settings, which stay open with nothing saved
    // yet.
    if (uiSetting->IsPolicyBack()) return true;
    uiSetting->Object().SetActive(false);
    SaveSettings();
    switchBots();
    uiVisitor->ResetTextOnClose();
    return true;
}

bool UIController::BackFromMainMenu() {
    if (!uiMainMenu->IsActive()) return false;
    // The mode is tested first because a scene without missions may have no missionManager. During
    // a mission that is not in its FREE phase, going back means giving up the park, hence the
    // question.
    if (DB::instance().gameMode != DB::GameMode::MISSIONPARK ||
        missionManager->CurrentPhase == MissionManager::PhaseMission::FREE) {
        OpenSkate();
        return true;
    }
    dialog->Ask(Tr("MyParkに戻りますか？", "Do you want to go back MyPark？"), [this] {
        DB::instance().CurrentMissionId = -1;
        GoOtherPark(0, false);
    });
    return true;
}

bool UIController::BackFromLook() {
    if (!IsOnEditSkater()) return false;
    // The button being active stands for goods not yet paid for, so the look is not saved. A yes
    // closes the editor, and until then it stays open.
    if (uiEditSkater->BtnCheck->IsActive()) {
        dialog->Ask(
            Tr("未会計のアイテムがあります\n変更前に戻りますが宜しいですか？",
               "There are unchecked goods.\nAre you sure you want to go back before making changes？"),
            [this] { OpenEditSkater(false); });
    } else {
        KeepLook();
    }
    return true;
}

void UIController::KeepLook() {
    uiEditSkater->ShowRootMenu(false);
    uiHeader->ShowNameBtn(false);
    Skater& me = Own();
    const Avater& worn = *me.skedi->avater;
    const bool hasNewFace = worn.IsChangeFace();
    // A copy from before SaveEditSkater. Taken after it, the copy would always equal StrWear, and
    // SendWear would never be called.
    const std::string wornBefore = DB::instance().StrWear;
    worn.ReserveTextures();
    connect->SaveEditSkater();
    // The others see the clothes too, not only the face.
    if (IsInRoom() && DB::instance().StrWear != wornBefore) me.SendWear();
    // The capture takes the place of toMain here, so the main menu is not opened over it.
    if (hasNewFace)
        CaptureFace();
    else
        toMain();
}

bool UIController::BackFromTricks() {
    if (!uiEditTrick->IsActive()) return false;
    // While the editor refuses to close, the press is still used up, so nothing beneath it reacts.
    if (!uiEditTrick->IsCanBack()) return true;
    DB::instance().dbTrick.SaveQueueTricks();
    uiEditTrick->SaveAM();
    uiEditTrick->ShowTrick(false);
    // From the battle card the way leads back to the card, and the next press goes from there to
    // toMain, which clears prebtl.
    prebtl ? OpenTrickBattle(true) : toMain();
    return true;
}

bool UIController::BackFromBattleCard() {
    if (!uiTrickBattle || !uiTrickBattle->IsActive()) return false;
    uiTrickBattle->ShowTrickBattle(false);
    toMain();
    return true;
}

bool UIController::BackFromMissions() {
    if (!uiMissionPark || !uiMissionPark->IsActive()) return false;
    // An open popup takes the first press, and the list beneath it closes with the second.
    uiPopMisPark->IsPop() ? uiPopMisPark->Close() : OpenMission(false);
    return true;
}

bool UIController::BackFromParkBrowser() {
    if (!IsOnOtherList()) return false;
    if (uiPopGoPark->IsPop()) {
        uiPopGoPark->ToPopClose();
        return true;
    }
    uiOtherPark->ShowOtherParks(false);
    const DB& db = DB::instance();
    // Only a connection waiting in the lobby is dropped. A client already in a room is in another
    // state and stays connected.
    const bool isInLobby = RoomsLink::Client().State() == rooms::ClientState::InLobby;
    if (db.IsAllowMO == 1 && db.gameMode == DB::GameMode::MYPARK && isInLobby)
        RoomsLink::Client().Disconnect();
    toMain();
    return true;
}

bool UIController::BackFromLookList() {
    if (!uiEditSkater || !uiEditSkater->IsThmActive()) return false;
    uiEditSkater->BackRoot();
    return true;
}

bool UIController::BackFromParkEditor() {
    if (!uiEditPark || !uiEditPark->IsActive()) return false;
    // The editor decides what the step back is. The press counts as used either way, so the
    // question about quitting cannot appear over it.
    uiEditPark->BackAction();
    return true;
}

void UIController::AskToQuit() {
    dialog->Ask(Tr("ゲームを終了しますか？", "Would you like to quit this app？"), [] {
        log::Info("quit");
        Device::Current().RequestQuit();
    });
    // The skater would otherwise keep rolling behind the question.
    Own().Rigi->SetVelocity(kZero);
}

}  // namespace tw
