/*
 * Decides when a skater falls and switches the body between riding and ragdoll. TouchBalance spots
 * a bad tilt and either lifts the skater free or calls fallOver, which starts the ragdoll through
 * rgd, drops the combo and books a second rgd to get up. The body's kinematic flag is the state
 * that rgd toggles.
 */
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kSafeRisingSpeed = 3;
constexpr float kSafeClipShare = 0.2f;
constexpr float kMaxTiltDegrees = 60;
constexpr float kFreeingLift = 0.25f;

constexpr float kRagdollSeconds = 2;
constexpr float kThudSeconds = 0.5f;
constexpr float kRagdollSpeedDivisor = 1.2f;
constexpr float kGetUpHeight = 5;

bool IsTilted(float angle) {
    // Angles run from 0 to 360, so a lean of -70 reads as 290 and lies between 60 and 300.
    return IsBetween(angle, kMaxTiltDegrees, 360 - kMaxTiltDegrees);
}

}  // namespace

void Skater::TouchBalance() {
    if (onRagdoll || skrep->IsPlaying() || Rigi->Velocity().y > kSafeRisingSpeed) return;
    if (!skst->IsIn(AIR) && skst->GetClipTime() < kSafeClipShare) return;

    const Vec3 angles = Tra->EulerAngles();
    if (!IsTilted(angles.x) && !IsTilted(angles.z)) return;

    if (skst->IsIn(AIR, OLLIE, RUNJUMP)) {
        fallOver();
    } else {
        Tra->Move((Tra->Up() + kUp) * kFreeingLift);
    }
}

void Skater::fallOver() {
    rgd();
    // Booked after the direct call, because rgd cancels the pending call of that name.
    if (!skrep->IsPlaying()) CallLater("rgd", kRagdollSeconds, [this] { rgd(); });

    ClearSpin();
    ReleaseOllie();
    DropCombo();
    // Cleared before SendTrickInfo, which then sends -1 for no trick.
    TrickInfoOnAir = nullptr;
    SendTrickInfo();
    CallLater("lateSput", kThudSeconds, [this] { lateSput(); });
}

void Skater::DropCombo() {
    grind->ResetOneTrick();
    if (!IsAi && skeui) skeui->RemoveScore();
    score->Reset();
}

void Skater::rgd() {
    if (!skst || !colMain) return;
    // After getting up early, the call that was due would start a fall that nothing ends.
    CancelCall("rgd");

    onRagdoll = !Rigi->IsKinematic();
    if (skrep->IsRecording()) skrep->SaveRgd(onRagdoll);

    if (!onRagdoll) {
        Warp(Tra->Position() + kUp * kGetUpHeight);
        Face(kUp * Tra->Position().y);
    } else if (IsMirrored()) {
        SwitchStance();
    }

    // Read while the body is still dynamic; a speed of 6 is passed on as 5.
    const Vec3 momentum = onRagdoll ? GetHorizVelocity() / kRagdollSpeedDivisor : kZero;
    skst->ToRagdoll(onRagdoll, momentum);
    Rigi->SetKinematic(onRagdoll);
    Rigi->SetContinuous(!onRagdoll);
    colMain->SetEnabled(!onRagdoll);
    SendRgd(onRagdoll, momentum);
}

void Skater::receiveRgd(bool isr, Vec3 vel) {
    // Takes the flag as sent instead of toggling, so a repeated message cannot flip the copy back.
    onRagdoll = isr;
    if (skst) skst->ToRagdoll(isr, vel);
}

void Skater::lateSput() {
    SoundPut("fallover", 1);
}

}  // namespace tw
