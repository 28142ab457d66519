/*
 * Chooses the clip, fade and sound for a state and keeps the idle clip in step with the speed.
 * Enter reads state as the one being left and returns the one to take, which can differ from the
 * one asked for. Clip changes here run through toCrossFade, which records them, sends them to the
 * other players and may pump the speed. It leaves the clip's name in nextCurrentClip, which the
 * idle choice, the clip time and the arm swing read afterwards.
 */
#include <algorithm>
#include <iterator>

#include "engine/anim/animation_player.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/text.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using State = SkaterState::State;
using enum SkaterState::State;

/// From upright to crouched.
constexpr const char* kIdleClips[] = {"IdleHigh", "IdleMiddle", "IdleLow"};
constexpr int kLowIdle = 2;
// These two serve both as thresholds for IdleFor and as the amounts SpeedClass adds.
constexpr float kMiddleSpeed = 5;
constexpr float kLowSpeed = 12;
constexpr float kLevelPitchDegrees = 10;
constexpr float kOffGroundHeight = 0.4f;

// Standing up out of a crouch pumps speed.
constexpr float kPumpGain = 1.3f;
constexpr float kPumpMaxSpeed = 15;

constexpr float kSlideBrakeSpeed = 10;
constexpr float kAudibleSpeed = 1;
constexpr float kHardLandingSpeed = -8;
constexpr float kRunStartShare = 0.9f;
constexpr float kFrozenSpeed = 0.01f;
constexpr float kPausedReplaySpeed = 0.1f;

constexpr std::string_view kGrindClips[] = {
    "Grind",
    "GrindTail",
    "GrindNose",
    "GrindTail_NoseUp",
    "GrindTail_NoseDown",
    "GrindNose_TailUp",
    "GrindNose_TailDown",
};

/// The tricks named with one of these end with the board turned end for end.
constexpr std::string_view kHalfTurnWords[] = {"To",       "PopShoveit", "Varial",    "Hard",
                                               "Hospital", "Inward",     "Nightmare", "Forward"};

// A name with "360" is ruled out first: "PopShoveit" ends reversed, while "360PopShoveit" would
// not.
bool EndsReversed(std::string_view trick) {
    return !text::Contains(trick, "360") &&
           std::ranges::any_of(kHalfTurnWords, [trick](auto word) { return text::Contains(trick, word); });
}

int IdleFor(float speedClass) {
    // Adds up the thresholds passed, which gives an index into kIdleClips: speed 3 gives 0, 7
    // gives 1 and 12 gives 2.
    return (speedClass >= kMiddleSpeed) + (speedClass >= kLowSpeed);
}

/// -1 for a clip that is no idle.
int IdleIndex(std::string_view clip) {
    const auto found = std::ranges::find(kIdleClips, clip);
    return found == std::end(kIdleClips) ? -1 : static_cast<int>(found - kIdleClips);
}

}  // namespace

State SkaterState::Enter(State s) {
    // Coming down from the air into a manual cuts straight to the clip; from the ground it blends.
    const float manualFade = state == AIR ? 0 : 0.1f;
    switch (s) {
        // These states start no clip here; ToRagdoll, for one, sets FALLOVER itself and turns the
        // animation off.
        case DEFAULT:
        case FALLOVER:
        case REPLAY: break;
        case IDLE: toCrossFade(kIdleClips[IdleFor(SpeedClass())], 0.2f); break;
        case PUSH: Rewind("Push", 0.2f); break;
        case TURNRIGHT: EnterTurn("TurnRight", "TurnLowRight"); break;
        case TURNLEFT: EnterTurn("TurnLeft", "TurnLowLeft"); break;
        case AIR: EnterAir(); break;
        case BRAKE: EnterBrake(); break;
        case CROUCH: Sk->IsNollie ? toCrossFade("CrouchNollie", 0.3f) : toCrossFade("Crouch", 0.25f); break;
        case OLLIE: EnterOllie(); break;
        case RANDING: return EnterLanding();
        case GRIND: return EnterGrind();
        case RUN: EnterRun(); break;
        case RUNWAIT: EnterSilently("RunWait", 0.2f); break;
        case RUNTURNRIGHT: EnterSilently("RunTurnRight", 0.1f); break;
        case RUNTURNLEFT: EnterSilently("RunTurnLeft", 0.1f); break;
        case RUNRANDING: Rewind("RunRand", 0.05f); break;
        case RUNJUMP: EnterRunJump(); break;
        case RUNEND: EnterSilently("RunEnd", 0); break;
        case POSE: toCrossFade("Pose", 0); break;
        case COFFIN: Rewind("Coffin", 0.1f); break;
        case COFFINJUMP: toCrossFade("CoffinJump", 0.1f); break;
        case COFFINRETURN: Rewind("CoffinReturn", 0.1f); break;
        case TAILMANUAL: Rewind("Manual", manualFade); break;
        case NOSEMANUAL: Rewind("NoseManual", manualFade); break;
        case AMUSECART: Sit(0.2f); break;
        case AMUSEJET: Sit(0.8f); break;
    }
    return s;
}

void SkaterState::EnterTurn(const char* clip, const char* lowClip) {
    SpeedClass() >= kLowSpeed ? toCrossFade(lowClip, 0.3f) : toCrossFade(clip, 0.2f);
}

void SkaterState::EnterAir() {
    if (!Sk->IsPauseTrick) return toCrossFade("Air", 0.1f);
    // A paused trick blends out slowly, into a different pose if the board has ended up turned
    // round.
    toCrossFade(EndsReversed(TrickName) ? "PoseTired" : "Air", 0.8f);
}

void SkaterState::EnterBrake() {
    const bool isSlide = Sk->Speed() >= kSlideBrakeSpeed;
    toCrossFade(isSlide ? "BrakeSlide" : "BrakeTail", 0.2f);
    if (Sk->Speed() > kAudibleSpeed) Sk->SoundPut("brake", isSlide ? 0.7f : 0.3f);
}

void SkaterState::EnterOllie() {
    ratioArm = ratioSpine = 0;
    toCrossFade(TrickName, Sk->OnManual != Skater::kNoManual ? 0.1f : 0);
    // The exchange stands first so that the flag is cleared whatever the clip's speed is. A trick
    // clip that SetTrickSpeed has left frozen must run again, or the new trick would stand still.
    if (std::exchange(Sk->IsPauseTrick, false) || Anm->Speed(TrickName) < kFrozenSpeed) {
        Anm->SetSpeed(TrickName, 1);
    }
}

State SkaterState::EnterLanding() {
    // Lying down, the landing is just recorded and the skater stays in COFFIN, with VelRandY left
    // as it was.
    if (IsIn(COFFIN, COFFINJUMP)) {
        toCrossFade("RandCoffin", 0);
        return COFFIN;
    }
    // The landing uses up VelRandY, so an old fall cannot count twice. A value of -9 plays the
    // hard landing, -5 the short one.
    toCrossFade(std::exchange(VelRandY, 0) < kHardLandingSpeed ? "Rand" : "RandShort", 0);
    return RANDING;
}

State SkaterState::EnterGrind() {
    // A lying skater gets neither grind clip nor grind sound, and the caller is told to stay in
    // COFFIN.
    if (IsIn(COFFIN, COFFINJUMP)) return COFFIN;

    const bool isShown = !Sk->IsAi && IsInMode(Sk->cameraController, CameraController::ModeCamera::TABTRICK);
    toCrossFade(GrindName, isShown ? 0.2f : 0);
    switch (Sk->grind->grindType) {
        case SkaterGrind::GrindType::EDGE: Sk->SoundPut("edge", 1); break;
        case SkaterGrind::GrindType::PIPE:
            Sk->Speed() > kAudibleSpeed ? Sk->SoundPut("slide", 0.8f) : Sk->SoundPut("noslide", 1);
            break;
        default: Sk->SoundPut("rail", 1); break;
    }
    return GRIND;
}

void SkaterState::EnterRun() {
    // From a standing start, RunStart plays first and FinishRunStart later hands over to the
    // running loop.
    Sk->skrun->OnRun ? toCrossFade("Running2", 0.1f) : toCrossFade("RunStart", 0);
    Sk->SoundPut("run", 0.05f);
}

void SkaterState::EnterRunJump() {
    EnterSilently("RunJump", 0);
    if (Anm->Speed("RunJump") == 0) Anm->SetSpeed("RunJump", 1);
    Sk->IsPauseTrick = false;
}

void SkaterState::EnterSilently(const char* clip, float fade) {
    toCrossFade(clip, fade);
    Sk->sound->stop();
}

void SkaterState::Sit(float clipTime) {
    toCrossFade("AmuseMove", 0);
    Anm->SetSpeed("AmuseMove", 0);
    // Must follow toCrossFade, since a fade of 0 starts the clip at time 0. With the speed at 0,
    // the clip then holds this one frame as a still pose.
    Anm->SetNormalizedTime("AmuseMove", clipTime);
}

void SkaterState::Rewind(const std::string& clip, float fade) {
    // A cross-fade alone does not set the clip's time, so a push repeated soon after the last
    // could otherwise begin midway.
    Anm->SetNormalizedTime(clip, 0);
    toCrossFade(clip, fade);
}

bool SkaterState::IsPitched() const {
    // The absolute value makes both directions of pitch count alike; exactly 10 degrees is still
    // level.
    return std::abs(SignedDegrees(Sk->Object().LocalEulerAngles().x)) > kLevelPitchDegrees;
}

float SkaterState::SpeedClass() const {
    const bool isLow = Sk->DisHigh > kOffGroundHeight || state == RUNEND || IsOnItsSide(Sk->Object());
    // Not a real speed: each bonus is as large as a threshold, so a slope gives at least the
    // middle idle and isLow the lowest. On a slope, speed 3 counts as 8 and speed 8 as 13, which
    // is already low.
    return Sk->Speed() + (IsPitched() ? kMiddleSpeed : 0) + (isLow ? kLowSpeed : 0);
}

void SkaterState::SuitIdleToSpeed() {
    const int current = IdleIndex(nextCurrentClip);
    if (IsOnItsSide(Sk->Object())) {
        // On its side the skater is put into the low idle whatever clip was playing, not just from
        // another idle.
        if (current != kLowIdle) toCrossFade(kIdleClips[kLowIdle], 0.1f);
        return;
    }
    if (current < 0 || Sk->Speed() >= kLowSpeed) return;

    // The return above keeps the speed below 12, so IdleFor gives at most 1 and the sum stays
    // within kIdleClips. Speed 6 on a slope gives 1 + 1 = 2.
    const int wanted = IdleFor(Sk->Speed()) + (IsPitched() || Sk->DisHigh > kOffGroundHeight);
    if (wanted != current) toCrossFade(kIdleClips[wanted], 0.2f);
}

void SkaterState::FinishRunStart() {
    if (Anm->IsPlaying("RunStart") && Anm->NormalizedTime("RunStart") > kRunStartShare)
        toCrossFade("Running", 0);
}

void SkaterState::toCrossFade(std::string name, float t) {
    if (!Sk) return;
    // Saved before the name is changed below, so that the recording keeps "CoffinJump" apart from
    // "Coffin".
    if (Sk->skrep->IsRecording()) Sk->skrep->SaveFadeAnimation(name, t);

    // These two only mark the recording.
    if (name == "RandCoffin") return;
    if (name == "CoffinJump") name = "Coffin";

    // A clip left almost frozen would otherwise stay still when the replay comes to it.
    if (Sk->skrep->IsPlaying() && Anm->Speed(name) < kPausedReplaySpeed) Anm->SetSpeed(name, 1);
    // The copy of another player's skater must not send its clips back, nor pump its own speed
    // below.
    if (!Sk->IsOtherPeer) Sk->SyncAnmation(name, t);
    if (t == 0) return toPlayImmediate(name);

    timeFade = t;
    Anm->CrossFade(name, t);
    // Must run before nextCurrentClip is overwritten, as Pump compares the old idle with the new
    // one. A fade of 0 has returned by now and never pumps.
    if (!Sk->IsOtherPeer) Pump(name);
    nextCurrentClip = std::move(name);
}

void SkaterState::Pump(std::string_view clip) {
    const int next = IdleIndex(clip);
    // A lower index is more upright, and a current clip that is no idle gives -1 and rules the
    // pump out. The limit applies to the speed before the gain, so 14 may still become 18.2.
    if (next >= 0 && next < IdleIndex(nextCurrentClip) && Sk->Speed() < kPumpMaxSpeed) {
        Sk->Rigi->SetVelocity(Sk->Rigi->Velocity() * kPumpGain);
    }
}

void SkaterState::toPlayImmediate(const std::string& name) {
    // An unknown name leaves nextCurrentClip alone, so GetClipTime goes on reading the former
    // clip.
    if (!Anm->HasClip(name)) return;
    PlaySpecify(name, 0);
    nextCurrentClip = name;
}

void SkaterState::PlaySpecify(const std::string& n, float s) {
    Anm->SetNormalizedTime(n, s);
    Anm->Play(n);
}

float SkaterState::GetClipTime() const {
    return Anm->NormalizedTime(nextCurrentClip);
}

void SkaterState::SetTrickSpeed(float sp, bool isRepPause) {
    // For a replay pause the speed goes to the current clip, whatever it is; otherwise to the
    // trick's clip, and to the jump on foot if that is playing.
    if (isRepPause) return Anm->SetSpeed(nextCurrentClip, sp);
    Anm->SetSpeed(TrickName, sp);
    if (Anm->IsPlaying("RunJump")) Anm->SetSpeed("RunJump", sp);
}

void SkaterState::StopForCapture(bool isStop) {
    // Stopping and letting go both rewind the pose, so a capture shows its first frame.
    Anm->SetNormalizedTime("Pose", 0);
    Anm->SetSpeed("Pose", isStop ? 0 : 1);
}

bool SkaterState::IsGrind() const {
    // Goes by the clips playing and not by state, so the two can disagree. A new grind clip must
    // join kGrindClips to be noticed here.
    return std::ranges::any_of(kGrindClips, [this](auto clip) { return Anm->IsPlaying(clip); });
}

}  // namespace tw
