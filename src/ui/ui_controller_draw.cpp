#include <fmt/core.h>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_gacha.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {
namespace {

constexpr Vec3 kDrawStage{0, 1, 0};

std::string DrawQuestion(int len, int cost) {
    if (IsJapanese()) {
        if (cost == 0) return "新トリックを獲得しますか？";
        return fmt::format("{}トリックを取得しますか？\n\n何が出るかはランダムです\nX {} を消費します", len,
                           cost);
    }
    if (len == 1 && cost == 0) return "Would you like to get a new trick？";
    return fmt::format(
        "Would you like to get {}？\n\nAcquisition tricks are determined randomly. It is exchange with X {}.",
        len == 1 ? "a trick" : "11 tricks", len == 1 ? 10 : cost);
}

}  // namespace

void UIController::ShowGacha() {
    uiEditTrick->ShowGachaPage();
}

void UIController::StartGacha(int len, int cost) {
    if (DB::instance().GetTotalX() < cost) return dialog->ShortX();
    dialog->Ask(DrawQuestion(len, cost), [this, len, cost] {
        dialog->PutDialogLoading();
        DB::instance().dbTrick.GetGachaResult(
            len, cost, uiEditTrick->GetTrickNumAir(), [this, len] { BeginDrawShow(len); },
            [this] { dialog->PutDialogOk(ConnectionFailedText()); });
    });
    uiHeader->ShowOver(true);
}

void UIController::BeginDrawShow(int len) {
    GoHome();
    dialog->RemoveDialog();
    OpenEditTrick(false);
    OpenSkate();
    skaterPosBack = skater->Object().Position();
    ShowSkateUI(false);
    uiGacha->LengthGacha = len;
    if (parkEditor) parkEditor->HidePark();
    if (goRides) goRides->SetActive(false);
    skater->StandAt(kDrawStage);
    cameraController->SetGachaPosition();
    if (skater->sound) skater->sound->StartGacha();
}

void UIController::EndGacha() {
    if (skater->sound) skater->sound->EndGacha();
    skater->Object().SetPosition(skaterPosBack);
    skater->Rigi->SetVelocity(kZero);
    OpenMenu();
    uiMainMenu->ShowBtns(false);
    OpenEditTrick(true);
    uiEditTrick->ShowInventory(0);
    if (parkEditor) parkEditor->AppearPark();
    if (goRides) goRides->SetActive(true);
    skater->skrun->ActivateRunPlate(false);
}

}  // namespace tw
