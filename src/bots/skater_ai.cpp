/*
 * Runs the computer skater's physics step. ToFixedUpdate takes the position and heading, then lets
 * the first situation that fits decide: in the air, on a rail, hopping a step, along a wall, or
 * approaching a target. Init must run first, since it finds the skater and fills the list of
 * targets, and with an empty list the step does nothing. A skater that stays slow for too long is
 * dropped in at another place.
 */
#include "bots/skater_ai.hpp"

#include "bots/ai_steering.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using State = SkaterState::State;

constexpr float kCreepingSpeed = 2;
constexpr float kStuckSeconds = 2.5f;
constexpr float kBrakeDivisor = 1.1f;
constexpr float kProbingSpeed = 0.1f;

}  // namespace

void SkaterAI::Init() {
    skater = Object().Get<Skater>();
    TakeBearings();
    setJibs();
    GetTarget();
    // Landing is not polled in the step; it reaches Land through this callback.
    skater->ActRanding = WhileAlive([this] { Land(); });
}

void SkaterAI::ToFixedUpdate() {
    if (jibs.empty()) return;
    if (onPause) {
        // Only the level part is held at zero, so a skater paused in mid-air can still come down.
        if (onVelStop) skater->Rigi->SetVelocity(kUp * skater->Rigi->Velocity().y);
        return;
    }
    TakeBearings();
    if (activeCubeDebug) MoveMarkers();
    if (skater->skst->IsIn(State::OLLIE, State::AIR)) {
        SteerInAir();
        return StopSpinInTime();
    }
    // Placed after the air branch, so time in the air does not count as being stuck, while time on
    // a rail can.
    WatchForStuck();
    if (skater->grind->IsGrinding()) return RideRail();
    if (skater->skst->IsIn(State::GRIND)) return setVP(ai::vNone);

    CountCrouch();
    BrakeUntilSlow();
    if (targetType == TargetType::DANSA) return PopUpStep();
    if (targetType == TargetType::WALL) {
        SteerAlongWall();
    } else if (skater->Speed() > kProbingSpeed) {
        Probe();
    }
    // After a pop the old target no longer applies, so the approach is left out for this step.
    if (!PopAtLip()) Approach();
}

void SkaterAI::TakeBearings() {
    traPos = Object().Position();
    traFor = Flat(Object().Forward());
}

void SkaterAI::WatchForStuck() {
    // Between two walls each turn about shoves it on, so it shakes on the spot without ever being slow.
    const bool isCornered = timeCornered_ > 0;
    if (isCornered) timeCornered_ -= kStepSeconds;
    if (skater->Speed() >= kCreepingSpeed && !isCornered) {
        // Counts down instead of resetting, so a short burst of speed does not hide a jam: 2
        // seconds slow and 0.5 fast leave about 1.5.
        if (cntStopping > 0) cntStopping -= kStepSeconds;
        return;
    }
    if (cntStopping < kStuckSeconds) {
        cntStopping += kStepSeconds;
        return;
    }
    cntStopping = 0;
    // A crouching skater first gets to pop free. Only if another 2.5 slow seconds add up is it
    // moved.
    if (IsCrouching()) return skater->OllieBtnUp();

    ++respawns_;
    toInitPos();
    flgResetApproach = false;
    Object().LookAt(kZero);
    // The skater keeps a heading of its own in `yy`, which has to follow each turn made directly
    // on the object.
    skater->yy = Object().EulerAngles().y;
    GetTarget();
}

void SkaterAI::toInitPos() {
    // The cached position moves too, because WatchForStuck picks a target in this same step.
    traPos = DB::instance().GetRandomPosition(0, 0);
    Object().SetPosition(traPos);
    Object().SkipSmoothing();
    skater->Rigi->SetVelocity(kZero);
}

void SkaterAI::BrakeUntilSlow() {
    if (!onBrake || skater->skst->IsIn(State::RANDING)) return;
    skater->skst->ToState(State::BRAKE, true);
    // The division repeats each step until the speed is below 2. By itself it takes a speed of 4
    // there in eight steps.
    skater->Rigi->SetVelocity(skater->Rigi->Velocity() / kBrakeDivisor);
    onBrake = skater->Speed() >= kCreepingSpeed;
}

void SkaterAI::Approach() {
    // A pop that ends on a rail, which the skater then rolls off, has no landing to choose the next target.
    if (targetType == TargetType::NONE && skater->skst->IsIn(State::IDLE)) GetTarget();
    // These tests are not chained to the one above, so a target chosen there is steered for in the
    // same step. While a wall or a step is the target, nothing here touches the stick.
    if (targetType == TargetType::GRIND) updateRailApproach();
    if (targetType == TargetType::AIR) updateRampApproach();
    if (targetType == TargetType::NOJIB) updateNojibApproach();
}

void SkaterAI::ToPause(bool isVeloStop) {
    onPause = true;
    onVelStop = isVeloStop;
    skater->skst->ToState(State::IDLE, true);
    skater->Rigi->SetAngularVelocity(kZero);
    setVP(ai::vNone);
    // Stops the fall as well, but once only; later paused steps leave the vertical speed alone.
    if (isVeloStop) skater->Rigi->SetVelocity(kZero);
}

void SkaterAI::EndPause() {
    onPause = onVelStop = false;
    toInitPos();
}

void SkaterAI::setVP(Vec2 vp) {
    skater->VecPush = vp;
}

bool SkaterAI::IsCrouching() const {
    return skater->skst->IsIn(State::CROUCH);
}

void SkaterAI::MoveMarkers() {
    if (cubeRed) cubeRed->SetPosition(targetLipPos);
    if (cubeWhite) cubeWhite->SetPosition(randPosHoriz);
    if (cubeBlue) cubeBlue->SetPosition(grindEndPos);
    if (cubeOrange) cubeOrange->SetPosition(targetType == TargetType::AIR ? tempToPos : targetJibPosition);
}

}  // namespace tw
