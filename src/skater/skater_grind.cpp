/*
 * Runs a grind once the skater is on a rail: OnRail starts it, OnGrind holds the velocity to the
 * rail and deals with stalls and pipe push-offs, and EndStep closes the step. ExitRail opens a
 * one-second window in timeBufRailExit, by which EndStep tells a skater who has just left the
 * rail. timeNoGrind bars new grinds after a throw-off or push-off. Sparks follow the speed and are
 * recorded for replays.
 */
#include "skater/skater_grind.hpp"

#include <algorithm>
#include <iterator>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/scene.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/countdown.hpp"
#include "skater/sensors/nose_tail_col.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_state.hpp"
#include "skater/stick.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr int kNoSparks = -1;
/// Above each of these the next of `sparks` plays.
constexpr float kSparkSpeeds[] = {3, 10, 18};

constexpr float kPopClipShare = 0.3f;
constexpr float kBoostGain = 1.04f;

constexpr float kStallSpeed = 0.5f;
constexpr float kStallMinUp = 0.9f;
constexpr float kNudgeSpeed = 0.1f;
constexpr float kNudgeSeconds = 0.1f;
constexpr float kNudgeLift = 0.1f;
constexpr float kStallSeconds = 1;
constexpr float kPipeThrowOffDegrees = 60;
constexpr float kThrowOffDegrees = 30;
constexpr float kThrowOffSideForce = 5000;
constexpr float kThrowOffUpForce = 8000;
constexpr float kThrowOffBanSeconds = 1;

constexpr float kPushOffKickSecondsLeft = 2.5f;  // Half a second after locking on.
constexpr float kPushOffForce = 5000;
constexpr float kPushOffTurnPerStickDegree = 0.25f;
constexpr float kPushOffBanSeconds = 0.5f;

constexpr float kExitSeconds = 1;
constexpr float kLingerUntil = 0.9f;
constexpr float kLevelUp = 0.98f;

}  // namespace

void SkaterGrind::Init() {
    skater = Object().Get<Skater>();
    noseCol = Object().Child("colNose").Get<NoseTailCol>();
    tailCol = Object().Child("colTail").Get<NoseTailCol>();
    StopSparks();
}

void SkaterGrind::OnFrame() {
    RunDown(timeNoGrind);
    RunDown(timeBufRailExit);
    RunDown(timeBufAccelRail);
}

void SkaterGrind::OnRail(GrindType type) {
    SkaterState& body = *skater->skst;
    // A pipe is refused for the whole ollie, other rails just for the first 30% of its clip, so
    // that a jump can get clear.
    const bool isPopping =
        body.IsIn(OLLIE) && (type == GrindType::PIPE || body.GetClipTime() < kPopClipShare);
    if (isPopping || IsBlocked()) return;

    grindType = type;
    ThrowSparks();
    body.ToState(GRIND);
}

void SkaterGrind::OnGrind() {
    if (skater->skst->IsIn(OLLIE) || skater->skrun->OnRun || skater->skrep->IsPlaying()) return;

    RigidBody& body = *skater->Rigi;
    body.SetVelocity(WithoutPartAlong(body.Velocity(), sideDir));
    // Applied on each grinding step, so it compounds: 18 steps about double the speed.
    if (grindType == GrindType::BOOST) body.SetVelocity(body.Velocity() * kBoostGain);
    // An up of 0.9 is a lean of about 26 degrees; on anything steeper, slowness is no stall.
    if (body.Speed() < kStallSpeed && Object().Up().y > kStallMinUp) Stall();
    if (grindType == GrindType::PIPE && timeBufAccelRail < kPushOffKickSecondsLeft) PushOffPipe();
    AlignWithRail();
    EndStep();
}

void SkaterGrind::Stall() {
    // What has only just stopped has probably caught on a joint: lift it over.
    if (skater->Speed() < kNudgeSpeed && railSlowTime < kNudgeSeconds) {
        skater->PreVel = Flat(skater->PreVel);
        skater->Rigi->SetVelocity(skater->PreVel);
        Object().Move(kUp * kNudgeLift);
    }
    // Slow steps add up even if speed returns between them; using the stick clears the sum, in
    // PushOffPipe or in FollowStick.
    railSlowTime += Time::Delta();
    if (railSlowTime > kStallSeconds) ThrowOff();
}

void SkaterGrind::ThrowOff() {
    if (grindType == GrindType::PIPE) {
        Object().Turn({0, FacingAlongRail() * kPipeThrowOffDegrees, 0});
        skater->yy = Object().LocalEulerAngles().y;
    } else {
        // With railRot 0 and a skater facing 90, the heading becomes 30: turned toward sideDir,
        // where the force pushes.
        skater->yy = railRot + FacingAlongRail() * kThrowOffDegrees;
        skater->Rigi->AddForce(sideDir * kThrowOffSideForce + kUp * kThrowOffUpForce);
        skater->skst->ToState(OLLIE);
    }
    timeNoGrind = kThrowOffBanSeconds;
    // Makes EndStep, later in this step, take its first branch; an open window would let it
    // replace the state set here with AIR.
    timeBufRailExit = 0;
}

void SkaterGrind::PushOffPipe() {
    if (!stick::IsBeyond(skater->VecPush, stick::kDeadZone)) return;
    // Stick use in any direction ends the stall count, so this comes before the angle test.
    railSlowTime = 0;

    const float angle = stick::Angle(skater->VecPush);
    if (!IsBetween(std::abs(angle), 30, 150)) return;
    skater->Rigi->AddForce(Object().Right() * std::copysign(kPushOffForce, angle));
    skater->skst->ToState(IDLE);
    skater->SoundPut("noslide", 0.1f);
    timeNoGrind = kPushOffBanSeconds;
    skater->yy += angle * kPushOffTurnPerStickDegree;
}

void SkaterGrind::AlignWithRail() {
    const RayHit below =
        GetScene().Get<Physics>().Raycast(skater->CenterOfBalance->Position(), -Object().Up(), kGroundReach);
    if (!below || (!surface::IsParkObject(*below.object) && !surface::IsGrindLine(*below.object))) return;
    EaseToward(Object(), GroundRotation(below.normal, skater->yy), kGroundEase);
    skater->DisHigh = 0;
}

void SkaterGrind::EndStep() {
    // ExitRail sets 1 and OnFrame counts it down, so the branches below act for about 0.1 s after
    // leaving. Otherwise the grind is just cleared, for the next contact to renew.
    if (timeBufRailExit <= kLingerUntil) {
        grindType = GrindType::NONE;
        StopSparks();
        skater->DropManual();
    } else if (skater->skst->IsIn(COFFIN)) {
        skater->skst->ToState(COFFINJUMP);
        skater->SoundPut("railto", 1);
    } else {
        // Forced, because the slow fade out of the last trick can outlast a short grind, and with
        // no air there would be no landing to book the combo.
        skater->skst->ToState(AIR, skater->skst->IsIn(GRIND));
    }
}

void SkaterGrind::ExitRail(GrindType type) {
    // During the ban after a throw-off the exit window has to stay shut.
    if (skater->skrep->IsPlaying() || timeNoGrind > 0) return;

    // The end of a level rail is no kicker.
    if (!skater->skst->IsIn(OLLIE) && Object().Up().y > kLevelUp && skater->Rigi->Velocity().y > 0) {
        skater->Rigi->SetVelocity(skater->GetHorizVelocity());
    }
    RecordSparks(kNoSparks);
    StopSparks();
    // Leaving by an ollie opens no window, as the jump has already set the state.
    if (skater->skst->IsIn(COFFIN, GRIND)) {
        grindType = type;
        timeBufRailExit = kExitSeconds;
    }
}

void SkaterGrind::ThrowSparks() {
    const float speed = skater->Speed();
    // Counts the thresholds passed, less one: speed 12 passes 3 and 10, giving index 1, while
    // speed 3 or less gives -1.
    const int wanted =
        static_cast<int>(std::ranges::count_if(kSparkSpeeds, [=](float from) { return speed > from; })) - 1;
    if (wanted != kNoSparks && sparks[wanted]->IsPlaying()) return;

    StopSparks();
    ReplaySparks(wanted);
    RecordSparks(wanted);
}

void SkaterGrind::RecordSparks(int index) {
    if (skater->skrep->IsRecording()) skater->skrep->SaveGrindEffect(index);
}

void SkaterGrind::StopSparks() {
    for (const Handle<ParticleEffect>& effect : sparks) effect->Stop();
}

void SkaterGrind::ReplaySparks(int s) {
    if (s == kNoSparks) return StopSparks();
    // The index may come from a recording, so it is checked against the array; an effect already
    // playing is not restarted.
    if (s >= 0 && s < std::ssize(sparks) && !sparks[s]->IsPlaying()) sparks[s]->Play();
}

}  // namespace tw
