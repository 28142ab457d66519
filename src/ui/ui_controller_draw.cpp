/*
 * Carries a trick draw from the price question to the return to the menus. StartGacha checks the X
 * balance, asks, and requests the result from dbTrick; success leads to BeginDrawShow, failure to
 * a message. BeginDrawShow goes home, hides the park, the rides and the bots, and moves the skater
 * to the stage. EndGacha brings them back and relies on the skaterPosBack that BeginDrawShow
 * stored, so it has to come second.
 */
#include <fmt/core.h>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene.hpp"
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

// A draw that costs nothing is asked about without a price. In English, len 11 with cost 100 names
// 11 tricks and X 100.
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

Vec3 GroundBelow(Scene& scene, Vec3 position) {
    // Where the ray meets nothing the given position is kept, so the caller gets a usable place
    // either way.
    const RayHit hit = scene.Get<Physics>().Raycast(position, -kUp);
    return hit ? hit.point : position;
}

/// The stage stands in the park, and is the player's alone.
void ShowBots(bool isShown) {
    // The list may hold empty handles, hence the test before IsAi. Bots are only switched off, so
    // the same ones come back.
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        if (each && each->IsAi) each->Object().SetActive(isShown);
    }
}

}  // namespace

void UIController::ShowGacha() {
    uiEditTrick->ShowGachaPage();
}

void UIController::StartGacha(int len, int cost) {
    // A balance equal to the cost is enough. ShortX raises the header itself, so the early return
    // may skip the call below.
    if (DB::instance().GetTotalX() < cost) return dialog->ShortX();
    dialog->Ask(DrawQuestion(len, cost), [this, len, cost] {
        dialog->PutDialogLoading();
        DB::instance().dbTrick.GetGachaResult(
            len, cost, uiEditTrick->GetTrickNumAir(), [this, len] { BeginDrawShow(len); },
            [this] {
                dialog->PutDialogOk(SaveFailedText(Tr("トリックは獲得されず\n何も支払われていません",
                                                      "No trick was drawn,\nand nothing was paid.")));
            });
    });
    uiHeader->ShowOver(true);
}

void UIController::BeginDrawShow(int len) {
    // Read before GoHome, which changes the mode when the player was in another park or a mission.
    const DB::GameMode modeBefore = DB::instance().gameMode;
    GoHome();
    dialog->RemoveDialog();
    OpenEditTrick(false);
    OpenSkate();
    // Fetched only now, because GoHome and OpenEditTrick call RegainSkater, which may build the
    // skater anew.
    Skater& me = Own();
    skaterPosBack = me.Object().Position();
    // A park is entered from high above, where the menu would hold the skater after the show.
    if (DB::instance().gameMode != modeBefore) skaterPosBack = GroundBelow(GetScene(), skaterPosBack);
    ShowSkateUI(false);
    uiGacha->LengthGacha = len;
    if (parkEditor) parkEditor->HidePark();
    if (goRides) goRides->SetActive(false);
    PauseBots(true);
    ShowBots(false);
    me.StandAt(kDrawStage);
    cameraController->SetGachaPosition();
    if (me.sound) me.sound->StartGacha();
}

void UIController::EndGacha() {
    Skater& me = Own();
    if (me.sound) me.sound->EndGacha();
    me.Object().SetPosition(skaterPosBack);
    // Without this, speed gathered on the stage would carry on at the restored place.
    me.Rigi->SetVelocity(kZero);
    ShowBots(true);
    OpenMenu();
    uiMainMenu->ShowBtns(false);
    OpenEditTrick(true);
    uiEditTrick->ShowInventory(0);
    if (parkEditor) parkEditor->AppearPark();
    if (goRides) goRides->SetActive(true);
    me.skrun->ActivateRunPlate(false);
}

}  // namespace tw
