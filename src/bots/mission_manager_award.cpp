/*
 * Carries a finished run from its result to the award and back to the mission menu. Each step arms
 * the button for the next: CloseResult opens the award, PayAward credits it, and CloseAward either
 * offers new tricks or leaves. Both answers to the offer go through endAndShowMissions, which sets
 * the phase to NONE so that another run can begin.
 */
#include "bots/mission_manager.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_ex.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_trick_bar.hpp"

namespace tw {
namespace {

/// The missions that the starting tricks are too weak for, and the summed score that a set should have.
struct Hurdle {
    int missionId, setScore;
};
// A set that reaches the score exactly is strong enough: for mission 5, 499 leads to the offer and
// 500 does not.
constexpr Hurdle kHurdles[] = {{5, 500}, {6, 800}};

constexpr float kLowestFloor = -0.5f;

}  // namespace

void MissionManager::CloseResult() {
    CurrentPhase = PhaseMission::ACHIEVE;
    goFinish->SetActive(false);
    for (const auto& text : {txRecord, txMisScore}) text->SetActive(false);
    RescueSkater();
    showAchieve();
}

void MissionManager::showAchieve() {
    // The first mission has a base of 2 and a reward of 20, so a first clear gives 22, a later one
    // 2 and a failure 1. The bases in the catalogue are even, so halving loses nothing.
    const int getex = info->BaseAchieveEx / (IsSuccess() ? 1 : 2) + (isFirstClear ? info->Reward : 0);
    goExTrick->SetActive(true);
    txAchieve->SetText(std::to_string(getex) + " EX");
    txHaveEx->SetNumber(DB::instance().CurrentEx);
    makeTable();
    btnNext->SetActive(false);
    btnAchieve->SetActive(true);
    // The sum is captured by value, so what is paid is what the label showed. Nothing is credited
    // until the tap.
    btnAchieve->onTap.Set(*this, [this, getex] { PayAward(getex); });
    // Armed early, but PayAward is what brings this button up.
    btnEnd->onTap.Set(*this, &MissionManager::CloseAward);
}

// Called before and after the payment, so the bars first show the old levels and then those that
// the added experience gives. The trick database must have an entry for each bar.
void MissionManager::makeTable() {
    const DBTrick& tricks = DB::instance().dbTrick;
    for (int slot = 0; slot < std::ssize(tableTricks); ++slot) {
        const TrickInfo& trick = *tricks.GetTrickA(slot);
        tableTricks[slot]->SetInfo(trick, tricks.GetLv(trick.ID, false), false);
    }
}

void MissionManager::PayAward(int getex) {
    CurrentPhase = PhaseMission::END;
    DB& db = DB::instance();
    // The same sum counts as currency and as trick experience. Both are added before the label and
    // the table are read anew.
    db.AddExNum(getex);
    db.dbTrick.AddExp(getex);
    txHaveEx->SetNumber(db.CurrentEx);
    txHaveEx->Enter();
    uiController->uiMainMenu->SetExOnBtn();
    uiController->uiEx->SetExNum(false);
    makeTable();
    btnAchieve->SetActive(false);
    btnEnd->SetActive(true);
}

void MissionManager::CloseAward() {
    // The button stays on screen behind the offer, so without this a second tap would run the step
    // again.
    btnEnd->onTap.Clear();
    NeedsTricks() ? OfferTricks() : endAndShowMissions();
}

bool MissionManager::NeedsTricks() const {
    const DB& db = DB::instance();
    // The offer is only for a failed run, while it has not been made before and some trick is
    // still unknown.
    if (IsSuccess() || db.IsInducedMission || !db.dbTrick.IsUnknowTrick()) return false;
    return std::ranges::any_of(kHurdles, [&db](Hurdle hurdle) {
        return db.CurrentMissionId == hurdle.missionId && db.dbTrick.GetTotalScoreQueue() < hurdle.setScore;
    });
}

void MissionManager::OfferTricks() {
    btnToNo->onTap.Set(*this, &MissionManager::endAndShowMissions);
    btnToYes->onTap.Set(*this, [this] {
        // The common exit goes first: it hides the offer and ends the phase before the trick
        // editor and the gacha open.
        endAndShowMissions();
        uiController->OpenMission(false);
        uiController->uiMainMenu->ShowBtns(false);
        uiController->OpenEditTrick(true);
        uiController->ShowGacha();
    });
    goToTrick->SetActive(true);
    goTxToJa->SetActive(IsJapanese());
    goTxToEn->SetActive(!IsJapanese());
    OwnSkater().ToEntry();
    // Set when the offer appears, whatever the answer, so that NeedsTricks does not bring it up
    // again.
    DB::instance().IsInducedMission = true;
}

/// The menu does not open for one who lies fallen or hangs on a rail, and would hold one who has dropped
/// out of the park where nothing can be seen.
void MissionManager::RescueSkater() {
    using enum SkaterState::State;
    Skater& skater = OwnSkater();
    // Both conditions must hold to leave the skater alone. A height of exactly -0.5 already counts
    // as fallen out.
    if (!skater.skst->IsIn(GRIND, FALLOVER) && skater.Tra->Position().y > kLowestFloor) return;
    if (skater.onRagdoll) skater.rgd();
    skater.grind->grindType = SkaterGrind::GrindType::NONE;
    skater.grind->StopSparks();
    skater.skst->ToState(IDLE, true);
    skater.ToEntry();
}

void MissionManager::endAndShowMissions() {
    for (const auto& panel : {goExTrick, goToTrick}) panel->SetActive(false);
    btnEnd->SetActive(false);
    CurrentPhase = PhaseMission::NONE;
    // Checked again, since the skater may have fallen or dropped in the time the award panels were
    // open. It must come before ToMenu.
    RescueSkater();
    OwnSkater().ToMenu();
    uiController->uiMainMenu->ToGoMission();
    uiController->cameraController->WaitSkateUpdate = 0;
}

}  // namespace tw
