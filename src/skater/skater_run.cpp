/*
 * Drives a skater on foot, one physics step at a time. In RUNJUMP a step steers and turns the body
 * in the air and looks for ground below; otherwise it fits the body to the ground first and then
 * turns the stick into heading, state and velocity. The heading collects in the skater's yy, and
 * the next footing check eases the body toward it, so the run follows the body's own forward and
 * lags the stick a little. OnRun is shared with SkaterState, which refuses RUN from states such as
 * RUNWAIT without it.
 */
#include "skater/skater_run.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/attitude.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "skater/spin_sector.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

// Degrees of stick for one degree of heading a step.
constexpr float kStickPerVeer = 100;
constexpr float kStickPerCurve = 50;
constexpr float kStickPerPivot = 30;

constexpr float kPace = 60;
constexpr float kClimbingPace = 80;
constexpr float kClimbingRise = 0.5f;

constexpr float kJumpSteerForce = 500;
constexpr float kJumpSteerMaxSpeed = 5;
constexpr float kJumpBrakeDivisor = 1.05f;
constexpr float kCorkscrewDivisor = 1.5f;

}  // namespace

void SkaterRun::Init() {
    skater = Object().Get<Skater>();
    ActivateRunPlate(OnRun);
}

void SkaterRun::ActivateRunPlate(bool isa) {
    if (skater->IsAi || skater->IsOtherPeer || !skater->uiController) return;
    if (ParkEditor* park = skater->Park()) park->ActivateRunPlate(isa);
}

void SkaterRun::RunStart() {
    skater->skst->ToState(RUNWAIT);
    // Set even if the state change above was refused, since ToState reports nothing back.
    OnRun = true;
    ActivateRunPlate(true);
}

void SkaterRun::RunEnd() {
    skater->sound->stop();
    skater->skst->ToState(IDLE);
    OnRun = false;
    ActivateRunPlate(false);
}

void SkaterRun::RunUpdate() {
    if (skater->skst->IsIn(RUNJUMP)) return Jump();
    // The footing check also runs during RUNRANDING, so the body keeps settling on the ground
    // while the stick is ignored.
    if (KeepFooting() && !skater->skst->IsIn(RUNRANDING)) FollowStick();
}

void SkaterRun::Jump() {
    // Clearing the flag makes the paused trick resume once, not at each step near the ground.
    if (skater->IsPauseTrick && skater->IsNearRanding()) {
        skater->skst->SetTrickSpeed(1, false);
        skater->IsPauseTrick = false;
    }
    if (stick::IsBeyond(skater->VecPush, stick::kFlick)) SteerJump();
    TurnInJump();

    const RayHit below =
        GetScene().Get<Physics>().Raycast(skater->CenterOfBalance->Position(), -kUp, kGroundReach);
    if (below && surface::IsSolid(*below.object) && !surface::IsJumpPad(*below.object))
        skater->TouchBalance();
}

void SkaterRun::SteerJump() {
    RigidBody& body = *skater->Rigi;
    const float angle = stick::Angle(skater->VecPush);
    // Braking comes before the speed and camera checks, so it works at any speed and without a
    // camera. It shrinks the whole velocity, fall included: ten steps leave about 61 percent.
    if (stick::IsBack(angle)) return body.SetVelocity(body.Velocity() / kJumpBrakeDivisor);
    // The limit only withholds further force; a skater who jumps off faster than this keeps the
    // speed.
    if (skater->Speed() >= kJumpSteerMaxSpeed || !skater->cameraController) return;

    const CameraController& view = *skater->cameraController;
    const Vec3 aside = angle > 0 ? view.GetTraRight() : -view.GetTraRight();
    body.AddForce((stick::IsForward(angle) ? view.GetTraForward() : aside) * kJumpSteerForce);
}

void SkaterRun::TurnInJump() {
    const bool spins = Spins(skater->spinType);
    const bool flips = Flips(skater->spinType);
    // A rotation on both axes runs each at two thirds of its rate: 360 degrees a second becomes
    // 240.
    const float seconds = Time::Delta() / (spins && flips ? kCorkscrewDivisor : 1);

    SceneObject& body = Object();
    // The spin goes first, and the flip then reads Right from the body as already turned.
    if (spins) body.TurnAround(skater->GetCenterOfBodyPosition(), body.Up(), skater->spinForceSide * seconds);
    if (flips)
        body.TurnAround(skater->GetCenterOfBodyPosition(), body.Right(), skater->spinForceFlip * seconds);
}

bool SkaterRun::KeepFooting() {
    onAir = false;
    SceneObject& body = Object();
    const RayHit below =
        GetScene().Get<Physics>().Raycast(skater->CenterOfBalance->Position(), -body.Up(), kProbeReach);
    if (!below) {
        StandUpright(body);
        return true;
    }
    // On any other surface the body keeps its rotation, but the stick still works.
    if (!surface::IsFooting(*below.object) && !surface::IsGrindLine(*below.object)) return true;

    onAir = below.distance > kGroundReach;
    if (!onAir) EaseToward(body, GroundRotation(below.normal, skater->yy), kGroundEase);
    if (below.distance > kAirReach) {
        StandUpright(body);
        skater->Rigi->SetVelocity(skater->Rigi->Velocity() / 2.0f);
        skater->skst->ToState(RUNJUMP);
    }
    return !onAir;
}

void SkaterRun::FollowStick() {
    if (!stick::IsBeyond(skater->VecPush, stick::kDeadZone)) {
        if (!skater->grind->IsGrinding()) Stand();
        return;
    }

    // The angle is in degrees off straight ahead, positive to the right, so a stick at 30 adds 0.3
    // to yy per step here.
    const float angle = stick::Angle(skater->VecPush);
    if (stick::IsForward(angle)) {
        skater->skst->ToState(RUN);
        skater->yy += angle / kStickPerVeer;
        RunForward();
    } else if (stick::IsBack(angle) && skater->Speed() > 0) {
        Stand();
    } else {
        // A back stick also lands here once the speed is 0, and then turns the skater round on the
        // spot.
        Turn(angle);
    }
    skater->grind->railSlowTime = 0;
}

void SkaterRun::Turn(float angle) {
    SkaterState& body = *skater->skst;
    if (body.IsIn(RUN)) {
        // A runner curves while moving on: 90 degrees of stick give 1.8 of heading a step, against
        // 3 when pivoting below.
        skater->yy += angle / kStickPerCurve;
        return RunForward();
    }

    skater->yy += angle / kStickPerPivot;
    if (body.IsIn(RUNWAIT, RUNTURNRIGHT, RUNTURNLEFT)) skater->Rigi->SetVelocity(kZero);
    if (!body.IsIn(RUNTURNRIGHT, RUNTURNLEFT)) body.ToState(angle > 0 ? RUNTURNRIGHT : RUNTURNLEFT);
}

void SkaterRun::RunForward() {
    const Vec3 forward = Object().Forward();
    // A forward y of 0.5 is a climb of 30 degrees; from there on the pace is higher. With a step
    // of 0.02 s and a runSpeed of 10, the velocity is 12 on the flat and 16 on the climb.
    const float pace = forward.y < kClimbingRise ? kPace : kClimbingPace;
    skater->Rigi->SetVelocity(forward * runSpeed * Time::Delta() * pace);
}

void SkaterRun::Stand() {
    skater->skst->ToState(RUNWAIT);
    skater->Rigi->SetVelocity(kZero);
}

}  // namespace tw
