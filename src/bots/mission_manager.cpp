/*
 * Steps a timed run through its phases, driven by OnFrame. StartMission begins the count,
 * CountDown hands over to RunClock, and two seconds after the clock runs out TakeRecord settles
 * the score and arms the button that leads on to the award. Enter notes the start time of each
 * timed phase, and OnFrame measures from it. The skater's score recorder is opened in CountDown
 * and closed in TakeRecord.
 */
#include "bots/mission_manager.hpp"

#include <cmath>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum MissionManager::PhaseMission;

constexpr int kCountSeconds = 3;
constexpr double kStartSeconds = 1;  // The skater may ride and score, but the clock still waits.
constexpr double kLastSeconds = 3;
constexpr double kFinishSeconds = 2;  // What is landed meanwhile still counts.
constexpr Color kHurryColor = Rgb(0xff0000);

/// Each new text makes its entrance.
void Announce(Label& label, const std::string& text) {
    // Callers pass the same text frame after frame, so the entrance must hang on a change or it
    // would restart without end.
    if (label.Text() != text) label.Enter();
    label.SetText(text);
    label.SetActive(!text.empty());
}

}  // namespace

void MissionManager::OnStart() {
    if (DB::instance().IsWide) goTimer->position.x += DB::instance().WideMargin;
}

Skater& MissionManager::OwnSkater() const {
    return *uiController->skater;
}

void MissionManager::Enter(PhaseMission phase) {
    CurrentPhase = phase;
    startSec_ = Time::Now();
}

void MissionManager::StartMission(const MissionInfo& mi) {
    // The address is kept until the award is paid, so the row must outlive the run.
    info = &mi;
    // Taken before the run, because TakeRecord may overwrite the stored record and still needs the
    // old one to tell a first clear.
    preRecord = DB::instance().dbMis.Records.at(mi.ID);
    txCountDown->style.color = kBlack;
    Enter(COUNT);
    // Shows the first number at once, without waiting for the next frame.
    CountDown(0);
    uiController->ShowSkateUI(false);
    // A handler left from an earlier run could pay that run's sum, which btnAchieve holds by
    // value.
    for (const auto& button : {btnNext, btnAchieve, btnEnd}) button->onTap.Clear();
    uiController->uiSkate->EndRunCoffin();
}

void MissionManager::EndMission() {
    // Moves the start back by the whole limit, so the next frame finds no time left. It also cuts
    // the finish wait short, as the shortest limit is 7 seconds and the wait only 2.
    if (CurrentPhase == ONTIME || CurrentPhase == FINISH) startSec_ = Time::Now() - info->TimeRemit;
}

void MissionManager::OnFrame() {
    const double elapsedSec = Time::Now() - startSec_;
    if (CurrentPhase == COUNT) {
        CountDown(elapsedSec);
    } else if (CurrentPhase == ONTIME) {
        RunClock(info->TimeRemit - elapsedSec);
    } else if (CurrentPhase == FINISH && elapsedSec > kFinishSeconds) {
        TakeRecord();
    }
}

void MissionManager::CountDown(double elapsedSec) {
    if (elapsedSec < kCountSeconds) {
        // Truncation keeps each number up for a full second: 0.4 gives 3, 1.4 gives 2, 2.9 gives
        // 1.
        Announce(*txCountDown, std::to_string(kCountSeconds - static_cast<int>(elapsedSec)));
    } else if (!goTimer->IsActive()) {
        // The visible timer marks this branch as done, so recording starts once per run.
        // ShowControls(true) shows the timer here and RunClock hides it again for the next run.
        Announce(*txCountDown, "START");
        txLastSec->SetNumber(info->TimeRemit);
        ShowControls(true);
        OwnSkater().score->StartRecord();
    } else if (elapsedSec >= kCountSeconds + kStartSeconds) {
        Announce(*txCountDown, "");
        // Changed only once the label is empty, so the red is first seen on the closing seconds.
        // StartMission puts the black back.
        txCountDown->style.color = kHurryColor;
        Enter(ONTIME);
    }
}

void MissionManager::RunClock(double lastSec) {
    if (lastSec >= 0) {
        // Rounded up, so 2.4 seconds left reads 3, and 0 does not appear while time remains.
        txLastSec->SetNumber(static_cast<int>(std::ceil(lastSec)));
        if (lastSec < kLastSeconds) Announce(*txCountDown, txLastSec->Text());
        return;
    }
    Announce(*txCountDown, "");
    Enter(FINISH);
    for (const auto& shown : {goFinish, goTxFinish}) shown->SetActive(true);
    for (const auto& hidden : {goTxSuccess, goTxFailed}) hidden->SetActive(false);
    ShowControls(false);
}

void MissionManager::ShowControls(bool isRunning) {
    goTimer->SetActive(isRunning);
    uiController->ShowSkateUI(isRunning);
    uiController->uiSkate->ShowReturnBtns(!isRunning);
    uiController->BtnMenu->SetActive(!isRunning);
}

void MissionManager::TakeRecord() {
    // Leaving FINISH keeps OnFrame from taking the record again on the next frame.
    CurrentPhase = RECORD;
    Skater& skater = OwnSkater();
    skater.skst->ToState(SkaterState::State::IDLE);
    skater.sound->stop();
    skater.Rigi->SetVelocity(kZero);

    // IsSuccess reads `record`, so this comes before it. With a goal of 50, going from 40 to 60 is
    // a first clear, but from 55 to 60 is not, though both are saved.
    record = skater.score->FinishRecord();
    isFirstClear = IsSuccess() && preRecord < info->MissionScore;
    if (record > preRecord) DB::instance().dbMis.SaveRecord(info->ID, record);

    goTxFinish->SetActive(false);
    (IsSuccess() ? goTxSuccess : goTxFailed)->SetActive(true);
    txRecord->SetNumber(record);
    txMisScore->SetText("/ " + std::to_string(info->MissionScore));
    for (const auto& text : {txRecord, txMisScore}) text->SetActive(true);
    btnNext->SetActive(true);
    btnNext->onTap.Set(*this, &MissionManager::CloseResult);
}

bool MissionManager::IsSuccess() const {
    return record >= info->MissionScore;
}

}  // namespace tw
