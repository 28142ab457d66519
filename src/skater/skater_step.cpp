/*
 * Advances a skater by one simulation step. OnStep first settles whether the skater moves at all,
 * then runs timers, hazards, rolling sound and the checks on manuals and spin, and last hands over
 * to grinding, running or riding. A bot gets its input from skai, while a player must first pass
 * RunPlayerPrelude, which can end the step while a menu is open. The timers counted here are
 * started by the trick input.
 */
#include "bots/skater_ai.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/log.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/countdown.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

using enum SkaterState::State;
using View = CameraController::ModeCamera;
using Mode = DB::GameMode;

// The charge starts at 0.6 on the press, so it is full after about 0.13 seconds.
constexpr float kChargePerSecond = 3;
constexpr float kRollingSpeed = 1;
constexpr float kRollingHeight = 0.4f;
constexpr float kMaxAngularSpeed = 1;  // Radians a second.
constexpr float kDrawStageHalfSize = 400;

/// The trick draw's stage has no end: who leaves it on one side comes back on the other.
void WrapRoundDrawStage(SceneObject& skater) {
    const auto wrap = [](float place) { return std::abs(place) > kDrawStageHalfSize ? -place : place; };
    const Vec3 position = skater.Position();
    const Vec3 wrapped{wrap(position.x), position.y, wrap(position.z)};
    // The position is written just on a crossing, and the height is never changed.
    if (wrapped != position) skater.SetPosition(wrapped);
}

/// How loud the wheels are for their speed; 0 when they do not roll.
float RollingLoudness(const SkaterState& body, bool isNearGround) {
    if (body.IsIn(IDLE, PUSH, CROUCH, RANDING)) return 1;
    if (body.IsIn(TURNRIGHT, TURNLEFT)) return 1.3f;
    // Lying and manuals are heard near the ground only; the states above count at any height.
    if (isNearGround && body.IsIn(COFFIN, COFFINRETURN)) return 1;
    if (isNearGround && body.IsIn(TAILMANUAL, NOSEMANUAL)) return 0.8f;
    return 0;
}

}  // namespace

void Skater::OnStep() {
    if (IsOtherPeer || skrep->IsPlaying()) return;
    if (DB::instance().gameMode == Mode::TOLL) {
        if (IsInMode(cameraController, View::JETCOASTER)) return;
        if (IsInMode(cameraController, View::CART)) return fUpdCart();
    }

    if (IsAi) {
        skai->ToFixedUpdate();
    } else if (!RunPlayerPrelude()) {
        return;
    }

    // Runs before EndStalledManual, which must see this step's value of timeManualStart.
    CountDown();
    CheckMissionHazards();
    PlayRollingSound();
    EndStalledManual();
    GuardAgainstSpin();

    // A fallen skater still gets the timers and checks above, but nothing steers the body from
    // here on.
    if (skst->IsIn(FALLOVER)) return;
    // Grinding goes before running, so a skater for whom both hold is moved by the grind alone.
    if (grind->IsGrinding()) {
        grind->OnGrind();
        soundSwitchGrind(Speed());
        if (spinType != SpinType::NONE) ClearSpin();
    } else if (skrun->OnRun) {
        skrun->RunUpdate();
    } else {
        Ride();
    }
}

bool Skater::RunPlayerPrelude() {
    const bool isBattle = DB::instance().gameMode == Mode::BATTLE;
    const bool isDraw = IsInMode(cameraController, View::GACHA);
    // A battle and the recording of a mission go on behind an open menu, and without a
    // uiController there is no menu to wait for.
    if (uiController && !isBattle && !score->OnRecordMission) {
        if (uiController->IsMenuToSkater()) {
            if (DB::instance().gameMode == Mode::MISSIONPARK) RideBehindMenu();
            return false;
        }
        if (!isDraw) RunExClock();
    }

    if (isDraw) WrapRoundDrawStage(*Tra);
    // The dialog holds the skater in place, yet the step goes on, so timers and checks keep
    // running.
    if (isBattle && uiController && uiController->dialog->IsDialogActive()) Rigi->SetVelocity(kZero);
    return true;
}

void Skater::RideBehindMenu() {
    // hit_ is used just when the cast has found ground; otherwise the skater keeps the present
    // tilt.
    if (Cast(CenterOfBalance->Position(), -kUp, kProbeReach)) toHorizontalGround(hit_.normal);
    RemoveDrift();
    CheckStance();
}

void Skater::CountDown() {
    // The last addition may pass 1; Pop clamps the charge before using it.
    if (IsBetween(TimeOllieBtn, 0, 1)) TimeOllieBtn += kChargePerSecond * Time::Delta();
    RunDown(timeBufPush);
    RunDown(TimeBufWarp);
    RunDown(timeManualStart);
}

void Skater::PlayRollingSound() {
    const float speed = Speed();
    const float loudness = speed > kRollingSpeed ? RollingLoudness(*skst, DisHigh < kRollingHeight) : 0;
    // Silence passes 1 as the second value, not 0. Turning at speed 10 passes 13.
    soundSwitchRide(loudness > 0, loudness > 0 ? loudness * speed : 1);
}

void Skater::EndStalledManual() {
    // A manual may be slow until its grace time has run out; without a manual, DropManual does
    // nothing.
    if (Speed() < kRollingSpeed && timeManualStart <= 0) DropManual();
}

void Skater::GuardAgainstSpin() {
    if (glm::length(Rigi->AngularVelocity()) <= kMaxAngularSpeed) return;
    if (!IsAi) log::Info("REMOVE ANGULAR VELOCITY");
    // Spin above the limit is removed entirely, not cut down to it.
    Rigi->SetAngularVelocity(kZero);
}

Vec3 Skater::GetHorizVelocity() const {
    return Flat(Rigi->Velocity());
}

float Skater::Speed() const {
    // Includes the vertical part, so a falling skater counts as fast; GetHorizVelocity is for
    // speed along the ground.
    return glm::length(Rigi->Velocity());
}

}  // namespace tw
