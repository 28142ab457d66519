/*
 * Turns the ollie button and the stick into jumps, tricks and manuals. A press crouches and starts
 * the charge in TimeOllieBtn, which the step raises until the release, where OllieBtnUp jumps on
 * foot, takes off or, in mid-jump, adjusts the spin. TakeOff picks the trick from the coffin, the
 * bot's queue, the stick or the player's list, and keeps it in TrickInfoOnAir for the score.
 * OnManual is kept apart from the body's state, so a manual can be chosen before landing.
 */
#include <algorithm>

#include "bots/mission_manager.hpp"
#include "engine/physics/rigid_body.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "skater/stick.hpp"
#include "state/db.hpp"
#include "state/db_trick.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;
using View = CameraController::ModeCamera;
using Mode = DB::GameMode;

constexpr float kChargeAtPress = 0.6f;
// The floor for a quick tap: released right after the press, the charge of 0.6 is raised to 0.7.
constexpr float kLeastCharge = 0.7f;
constexpr float kRailCrouchStart = 0.1f;

// Crouching pumps speed.
constexpr float kPumpMaxSpeed = 15;
constexpr float kFastPumpSpeed = 12;
constexpr float kPumpGain = 1.2f;
constexpr float kFastPumpGain = 1.15f;

// The pop is the stronger, the more slowly the skater is rising already.
constexpr float kPopForce = 9000;
constexpr float kPopForcePerMissingSpeed = 900;
constexpr float kPopFullRisingSpeed = 10;
constexpr float kWallPopOutForce = 8000;
constexpr float kWallPopUpForce = 4000;

constexpr float kRunJumpForce = 15000;
constexpr float kRunJumpSpeedDivisor = 1.5f;

constexpr float kAirSteerStick = 0.3f;
constexpr float kManualGraceSeconds = 3;
constexpr int kBoostMissions[] = {1, 5, 6, 11, 12};

DBTrick& Tricks() {
    return DB::instance().dbTrick;
}

bool IsNollieTrick(const TrickInfo& trick) {
    return trick.Type == TrickInfo::TrickType::NOLLIE;
}

}  // namespace

void Skater::OllieBtnDown(const TrickInfo* trickInfo) {
    if (skst->IsAirborne() || skst->IsIn(FALLOVER)) return;

    if (!skst->IsIn(COFFIN) && !skrun->OnRun) {
        // The coming trick is needed now just to choose the nollie crouch. BotTrick looks at the
        // queue without moving on, so the take-off gets the same trick.
        Crouch(trickInfo ? *trickInfo : IsAi ? BotTrick() : *Tricks().GetTrickNextA(false));
    }
    grind->railSlowTime = 0;
    TimeOllieBtn = kChargeAtPress;
}

void Skater::Crouch(const TrickInfo& coming) {
    const float speed = Speed();
    const bool canPump = !IsAi && IsInMode(cameraController, View::SKATE);
    // Must be tested before ToState, as it asks for the IDLE being left. A mission boost pumps in
    // any state and at any speed. Speed 10 becomes 12, and 13 becomes 14.95.
    if (canPump && ((speed < kPumpMaxSpeed && skst->IsIn(IDLE)) || isMissionBoost())) {
        Rigi->SetVelocity(Rigi->Velocity() * (speed < kFastPumpSpeed ? kPumpGain : kFastPumpGain));
    }

    // Must be set before ToState, because Enter reads it to choose the crouch clip.
    IsNollie = IsNollieTrick(coming);
    skst->ToState(CROUCH);
    // Still in GRIND after asking for CROUCH, the skater crouches by bending on the rail, and this
    // value sets CrouchOnRail going.
    if (skst->IsIn(GRIND)) skst->ratioSpine = kRailCrouchStart;
    ClearSpin();
    Rigi->SetAngularVelocity(kZero);
}

bool Skater::IsJumping() const {
    // AIR without a trick is no jump, so a release there still takes off.
    return skst->IsIn(OLLIE, RUNJUMP, COFFINJUMP) || (skst->IsIn(AIR) && TrickInfoOnAir);
}

void Skater::OllieBtnUp() {
    if (skst->IsIn(FALLOVER)) return;
    // A release in mid-trick must leave the arm swing as it is, or the arms would snap back.
    if (!skst->IsIn(AIR, OLLIE)) skst->ratioArm = 0;
    skst->ratioSpine = 0;
    grind->StopSparks();

    if (!IsJumping()) return skrun->OnRun ? JumpOnFoot() : TakeOff();

    const bool stickSteers = DB::instance().AutoManual == 0 || (skrun->OnRun && !skst->IsIn(AIR));
    if (stickSteers && stick::IsBeyond(VecOllie, kAirSteerStick)) toSpinAdjust(ReadSpinStick());
}

void Skater::JumpOnFoot() {
    StandUpright(*Tra);
    skst->ToState(RUNJUMP);
    // Running speed is cut before the push upward, so 9 becomes 6 and the jump goes more up than
    // forward.
    Rigi->SetVelocity(Rigi->Velocity() / kRunJumpSpeedDivisor);
    Rigi->AddForce(kUp * kRunJumpForce);
    if (stick::IsBeyond(VecOllie, stick::kFlick)) toSpin(ReadSpinStick());
}

void Skater::TakeOff() {
    // Must come before TakeNextTrick, which may put in the ratio of a trick chosen by stick.
    repeRatioManualTrick = 1;
    const TrickInfo& trick = TakeNextTrick();
    TrickInfoOnAir = &trick;
    Ollie(trick);
    SendTrickInfo();

    const bool isBattleBot = IsAi && DB::instance().gameMode == Mode::BATTLE;
    score->SetTrick(trick, repeRatioManualTrick, isBattleBot ? botLvOnAir : 1);
    if (!IsAi) skeui->SetTrick(trick, score->CurrentScore, repeRatioManualTrick);

    ChooseTakeOffSpin();
    // Read after Ollie, so it already includes the half turn of a nollie.
    axisAirRight = Tra->Right();
    // Cleared after Ollie, which needs the old type to choose the sound for leaving a rail.
    grind->grindType = SkaterGrind::GrindType::NONE;
    grind->railSlowTime = 0;
}

const TrickInfo& Skater::TakeNextTrick() {
    if (skst->IsIn(COFFIN)) return *Tricks().GetTrickInfo(TrickInfo::kCoffinJump);
    if (IsAi) return TakeBotTrick();
    return DB::instance().AutoManual == 1 ? TakeTrickByStick() : *Tricks().GetTrickNextA(true);
}

const TrickInfo& Skater::BotTrick() {
    const auto& queue = queueBotAir.empty() ? Tricks().queueTrickA : queueBotAir;
    // Past the end the queue starts over: with five tricks, 5 becomes 0. The queue must not be
    // empty, or at() throws.
    if (cntQueueBot < 0 || cntQueueBot >= std::ssize(queue)) cntQueueBot = 0;
    return *queue.at(cntQueueBot);
}

const TrickInfo& Skater::TakeBotTrick() {
    const TrickInfo& trick = BotTrick();
    if (DB::instance().gameMode == Mode::BATTLE) {
        // Read before the count moves on, so trick and level share an index; a trick with no level
        // of its own gets 1.
        botLvOnAir = cntQueueBot < std::ssize(queueBotAirLv) ? queueBotAirLv[cntQueueBot] : 1;
    }
    ++cntQueueBot;
    return trick;
}

const TrickInfo& Skater::TakeTrickByStick() {
    if (!stick::IsBeyond(VecOllie, stick::kFlick)) {
        // The result is dropped, so the plain ollie keeps the ratio of 1 that TakeOff has set.
        Tricks().GetRepeRatio(indManualTrick, false);
        return *Tricks().GetTrickInfo(TrickInfo::kOllie);
    }

    indManualTrick = stick::Sector(stick::Angle(VecOllie));
    const TrickInfo& trick = *Tricks().GetTrickA(indManualTrick);
    const float ratio = Tricks().GetRepeRatio(indManualTrick, true);
    if (trick.ID != TrickInfo::kOllie) repeRatioManualTrick = ratio;
    return trick;
}

void Skater::Ollie(const TrickInfo& trickInfo) {
    // Remembered now, since ToState below ends COFFIN while the later steps still depend on it.
    const bool isLying = skst->IsIn(COFFIN);
    // Must be set before ToState, because EnterOllie plays the clip of this name.
    skst->TrickName = trickInfo.MotionName;
    IsNollie = IsNollieTrick(trickInfo) && !isLying;
    if (skrep->IsRecording()) skrep->SaveTrick(trickInfo.ID);

    if (IsNollie) TurnAbout(180);
    skst->ToState(isLying ? COFFINJUMP : OLLIE);
    // Must follow ToState: EnterOllie needs OnManual for its fade, and ToManual would switch a
    // skater still in a manual state to IDLE.
    DropManual();
    Pop(isLying);

    if (grind->grindType == SkaterGrind::GrindType::RAIL) {
        SoundPut("railto", 1);
    } else if (!skst->IsIn(COFFINJUMP)) {
        SoundPut("ollie", 0.5f);
    }
    HopOffRide();
}

void Skater::Pop(bool isLying) {
    // On a wall the push goes mainly away from it, and the charge makes no difference.
    if (IsOnItsSide(*Tra)) return Rigi->AddForce(Tra->Up() * kWallPopOutForce + kUp * kWallPopUpForce);

    TimeOllieBtn = isLying ? kLeastCharge : std::clamp(TimeOllieBtn, kLeastCharge, 1.0f);
    if (isMissionBoost()) TimeOllieBtn = 1;
    // At full charge a level skater gets 9000 + 900 * 10 = 18000, and one rising at 10 or more
    // gets 9000. Falling at 5 raises it to 22500.
    const float missingSpeed = std::max(0.0f, kPopFullRisingSpeed - Rigi->Velocity().y);
    Rigi->AddForce(kUp * (kPopForce + kPopForcePerMissingSpeed * missingSpeed) * TimeOllieBtn);
}

void Skater::HopOffRide() {
    const bool isAboard =
        IsInMode(cameraController, View::CART) || IsInMode(cameraController, View::JETCOASTER);
    if (isAboard && DB::instance().gameMode == Mode::TOLL) {
        Tra->Move(kUp * 5.0f + (Tra->Right() + Tra->Forward()) * 2.0f);
    }
}

int Skater::GetScoreOnAir() const {
    if (!TrickInfoOnAir) return 0;
    // The copy of a computer skater knows no level, only what its owner has sent.
    if (IsOtherPeer) return scorePeerOnAir;
    if (IsAi) return Tricks().GetScoreByLv(TrickInfoOnAir->ID, botLvOnAir);
    // A trick worth 300 at a ratio of 0.5 gives 150; bots are scored by level, without this ratio.
    return RoundToInt(repeRatioManualTrick * static_cast<float>(Tricks().GetScore(TrickInfoOnAir->ID)));
}

void Skater::ToManual(bool ism, bool isTail) {
    needResetVP = ism;
    if (!ism) {
        // IDLE is entered from a manual state only, so dropping a manual in the air does not break
        // off the trick.
        if (skst->IsIn(TAILMANUAL, NOSEMANUAL)) skst->ToState(IDLE);
        OnManual = kNoManual;
        return;
    }

    // In the air, the manual waits for the landing.
    if (!skst->IsIn(AIR, OLLIE)) skst->ToState(isTail ? TAILMANUAL : NOSEMANUAL);
    OnManual = isTail ? kTailManual : kNoseManual;
    // Gives a slow skater three seconds before EndStalledManual may end the manual.
    timeManualStart = kManualGraceSeconds;
}

void Skater::DropManual() {
    if (OnManual == kNoManual) return;
    // The second argument has no effect when a manual ends.
    ToManual(false, true);
    if (skeui) skeui->SkateBack();
}

void Skater::Coffin(bool isStart) {
    if (isStart) return skst->ToState(skst->IsIn(OLLIE, AIR) ? COFFINJUMP : COFFIN);
    skst->ToState(COFFINRETURN);
    score->SetCoffinAir();
}

bool Skater::isMissionBoost() const {
    const DB& db = DB::instance();
    // Holds for the listed missions alone, in their timed phase and while no grind clip plays.
    if (db.gameMode != Mode::MISSIONPARK || std::ranges::count(kBoostMissions, db.CurrentMissionId) == 0) {
        return false;
    }
    const MissionManager* missions = Missions();
    return missions && missions->CurrentPhase == MissionManager::PhaseMission::ONTIME && !skst->IsGrind();
}

}  // namespace tw
