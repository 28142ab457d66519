// The phases of a battle.

#include "bots/battle_manager.hpp"

#include "bots/skater_ai.hpp"
#include "bots/time_manager.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/runtime.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"
#include "replay/camera_controller.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_battle.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

constexpr float kPrepareSeconds = 1;
constexpr float kShowEntrySeconds = 2;
constexpr float kEntryListSeconds = 5;
// Shorter, since part of the list's time has already passed when a new master begins its
// countdown.
constexpr float kEntryListSecondsAfterTakeOver = 3;
constexpr float kLeaveSeconds = 0.05f;
constexpr Vec3 kLookAtOnStart{0, 10, 0};
/// Metres round the player kept clear of computer skaters at the start, and the tries to find such a place.
constexpr float kRoomAroundPlayer = 10;
constexpr int kDrawsForRoom = 20;

bool IsMaster() {
    return RoomsLink::Client().IsMaster();
}

/// The computer skaters that this device runs: all of them on the master, and none elsewhere.
std::vector<Skater*> OwnBots() {
    std::vector<Skater*> bots;
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        if (each && each->IsAi && !each->IsOtherPeer) bots.push_back(each.Get());
    }
    return bots;
}

// Touches only the computer skaters run here; StartBattle lets them go again with EndPause.
void PauseBots() {
    for (Skater* bot : OwnBots()) bot->skai->ToPause(false);
}

void DropIn(Skater& skater) {
    skater.Warp(DB::instance().GetRandomPosition(0, 0));
    skater.Face(kLookAtOnStart);
}

/// Not so near the player that it fills the camera behind them during the countdown. A crowded park
/// may leave no such place in a few draws; then the last one stands.
void DropInAwayFrom(Skater& bot, Vec3 player) {
    for (int draw = 0; draw < kDrawsForRoom; ++draw) {
        DropIn(bot);
        if (glm::distance(Flat(bot.Object().Position()), Flat(player)) >= kRoomAroundPlayer) return;
    }
}

/// The better the last ten places, the more there is to win.
std::array<int, 3> PrizesFor(int sumOfPlaces) {
    // Whole-number division throughout. Ten first places sum to 10, so third is (19 - 0) / 2 = 9
    // and the prizes are 27, 18 and 9. Ten tenth places sum to 100, so third is (19 - 9) / 2 = 5
    // and they are 15, 10 and 5.
    const int third = (19 - (sumOfPlaces - 10) / 10) / 2;
    log::Info("{} / {}", sumOfPlaces, third);
    return {3 * third, 2 * third, third};
}

}  // namespace

void BattleManager::OnCreate() {
    progressManager = Object().Get<ProgressManager>();
    timeManager = Object().Get<TimeManager>();
    uiBattle->Init();
    timeManager->ActBattleWait = [this] { FillUp(); };
    const DB& db = DB::instance();
    // Fixed before the battle, so the place that BookResult adds to the history counts only
    // towards later prizes.
    Achieves = PrizesFor(db.GetSumRank(db.CurrentRankHistory));
}

// Needs a living own skater; the phase steps make sure of it with checkAndOut first.
Skater& BattleManager::OwnSkater() const {
    return *progressManager->skater;
}

void BattleManager::Entry(int nmb, const std::string& dname) {
    // Whoever slipped in as the room closed has missed the calls.
    CallPhase();
    // With more than ten skaters, the newcomer is neither listed nor announced.
    if (std::ssize(DB::instance().Skaters) > kSkaters) return;
    // `nmb` counts from 0 and the list's places from 1.
    uiBattle->SetList(nmb + 1, dname, UIBattle::kBlank);
    uiBattle->ShowMes(dname + Tr(" が入場しました", " is come in."), kWhite);
    if (IsMaster()) timeManager->battleParkIn();
}

// Adds one computer skater per call while there are fewer than ten, then schedules the
// preparation. PrepareBattle checks the phase, so a repeated schedule does no harm.
void BattleManager::FillUp() {
    if (std::ssize(DB::instance().Skaters) < kSkaters) return progressManager->PutBot(false);
    CallLater("PrepareBattle", kPrepareSeconds, [this] { PrepareBattle(); });
}

// Drops the handles of vanished skaters first, so that on true the list holds no null. On false
// the way home is already scheduled, and the caller must stop at once.
bool BattleManager::checkAndOut() {
    DB& db = DB::instance();
    if (std::erase_if(db.Skaters, [](const Handle<Skater>& each) { return !each; }) > 0)
        log::Info("Remain Null in Skaters");
    if (progressManager->skater) return true;
    db.IsForceLeft = true;
    EndBattle();
    return false;
}

// Picks the call from phase_, so a step must move phase_ on before it calls this. Repeats are
// harmless, as PrepareBattle and StartBattle ignore a phase they have passed.
void BattleManager::CallPhase() {
    if (!IsMaster() || phase_ == Phase::Entering) return;
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        if (each && !each->IsAi)
            each->netView->Call(phase_ == Phase::Started ? "startBattle" : "prepareBattle");
    }
}

void BattleManager::PrepareBattle() {
    // The phase is tested first, so a late repeat does not run checkAndOut and cannot end the
    // battle from here.
    if (phase_ != Phase::Entering || !checkAndOut()) return;
    phase_ = Phase::Preparing;
    // Stops the wait from calling FillUp again, so no more computer skaters come in.
    timeManager->ActBattleWait = nullptr;
    CallPhase();

    log::Info("prepareBattle");
    // Nobody needs telling any more that the battle waits for ten.
    progressManager->uiController->CancelCall("putExplain");
    progressManager->uiController->ShowSkateUI(false);
    PauseBots();
    OwnSkater().sound->EndWait();
    uiBattle->ShowMes(Tr("バトルを開始します", "START THE BATTLE"), kWhite);
    uiBattle->LoadEntryThumbnail();
    CallLater("showEntry", kShowEntrySeconds, [this] { showEntry(); });
}

void BattleManager::showEntry() {
    cameraController->SetMode(CameraController::ModeCamera::BATTLEPAUSE);
    uiBattle->ShowEntryList(true);
    StartBattleIn(kEntryListSeconds);
}

// Covers a master that took over while the list was open and so has no start pending. For a master
// that already has one, StartBattleIn does nothing.
void BattleManager::OnFrame() {
    if (uiBattle->IsShowEntryList()) StartBattleIn(kEntryListSecondsAfterTakeOver);
}

void BattleManager::StartBattleIn(float seconds) {
    // Without the pending test, OnFrame would ask for a new start on every frame. Other devices
    // wait for the master's call.
    if (IsMaster() && !IsPending("StartBattle")) CallLater("StartBattle", seconds, [this] { StartBattle(); });
}

void BattleManager::StartBattle() {
    // Catches up a device that missed the prepare call; after a normal preparation it returns at
    // once.
    PrepareBattle();
    if (phase_ != Phase::Preparing || !checkAndOut()) return;
    phase_ = Phase::Started;
    // A start that comes within two seconds of the preparation would otherwise be followed by the
    // entry list opening over the battle.
    CancelCall("showEntry");
    CallPhase();

    // The player drops in first, because the computer skaters' places are measured from there.
    DropIn(OwnSkater());
    for (Skater* bot : OwnBots()) {
        bot->skai->EndPause();
        DropInAwayFrom(*bot, OwnSkater().Object().Position());
    }
    OwnSkater().sound->StartBattle();
    uiBattle->ShowEntryList(false);
    progressManager->uiController->ShowSkateUI(true);
    cameraController->SetSkatePosition();

    // Set before the timer starts, so that none of its stages finds its handler missing.
    timeManager->ActBattleGo = [this] { StartContest(); };
    timeManager->ActOnFinish = [this] { FinishContest(); };
    timeManager->ActEndFinish = [this] { ShowResult(); };
    timeManager->StartTimer();
}

void BattleManager::StartContest() {
    ReList();
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        if (each) each->score->StartAttackBattle();
    }
}

void BattleManager::FinishContest() {
    IsFinished = true;
    progressManager->uiController->ShowSkateUI(false);
    uiBattle->RemoveList();
    PauseBots();
}

void BattleManager::TakeOver() {
    // The old master's last call may have reached only some.
    CallPhase();
    // While skaters are still entering, the new master takes up the wait itself. Once preparing,
    // showEntry or OnFrame schedules the start instead.
    if (phase_ == Phase::Entering) timeManager->battleParkIn();
}

void BattleManager::Bump(const std::string& mt, const std::string& mn, const std::string& ot,
                         const std::string& on, int res) {
    uiBattle->ShowBump(mt, mn, ot, on, res);
}

// Going to the background ends the battle for this player; coming back does nothing here.
void BattleManager::OnPause(bool isPaused) {
    if (isPaused) EndBattle();
}

// Can be called from any phase, and a second call only restarts the short wait before leaving.
void BattleManager::EndBattle() {
    RoomsLink::Client().Disconnect();
    timeManager->Pause();
    timeManager->ActBattleWait = nullptr;
    // Must come before CallLater, or it would cancel the departure too. It also drops a pending
    // preparation or start.
    CancelAllCalls();
    CallLater("endBattle", kLeaveSeconds, [this] { endBattle(); });
}

void BattleManager::endBattle() {
    progressManager->RemoveAllSkaters();
    DB::instance().gameMode = DB::GameMode::MYPARK;
    Runtime::Current().LoadScene("SoloPark");
}

}  // namespace tw
