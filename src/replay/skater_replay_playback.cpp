// SkaterReplay: putting the skater through the window again, a sample in each physics step.

#include "bots/skater_ai.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/slider.hpp"
#include "replay/camera_controller.hpp"
#include "replay/clip_summary.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_replay.hpp"

namespace tw {
namespace {

constexpr int kNoSparks = -1;
constexpr int kFallStarts = 1, kFallEnds = 0;

/// The recorder stamps a change of stance a sample after the half turn that goes with it.
constexpr int kStanceLag = 1;

constexpr int kTrailSamples = 5;
constexpr float kTrailHeight = 1 / 1.5f;
constexpr float kAimAboveCentre = 0.3f;

/// The value at the cursor if its time has come, and then the cursor moves on. One that is overdue, as
/// after a fall, still counts: it would hold up all behind it.
template <class Value>
const Value* TakeDue(const Channel<Value>& channel, size_t& cursor, int frame) {
    // With events at 3 and 7, frame 5 gives the first, and then null until frame 7. The pointer
    // leads into the channel, and holds only while its events are left alone.
    const bool isDue = cursor < channel.events.size() && channel.events[cursor].stamp <= frame;
    return isDue ? &channel.events[cursor++].value : nullptr;
}

void ShowBots(bool isShown) {
    const DB& db = DB::instance();
    if (!db.IsBot) return;
    for (const Handle<Skater>& each : db.Skaters) {
        if (!each || !each->IsAi || !each->skai) continue;
        // Paused while still active. Coming back goes the other way round: active first, then set
        // up and released.
        if (!isShown) each->skai->ToPause(true);
        each->Object().SetActive(isShown);
        if (!isShown) continue;
        // A video may have had the park put up anew.
        each->skai->Init();
        each->skai->EndPause();
    }
}

}  // namespace

// Going back to recording clears nothing, so new samples follow those already in the window.
void SkaterReplay::ToPlay(bool isp) {
    ShowBots(!isp);
    sk->grind->ReplaySparks(kNoSparks);
    phase = isp ? Phase::PLAY : Phase::RECORD;
    if (!isp) return;

    Rewind();
    SpreadMotionStamps();
    Summarise(*this, DB::instance(), CurrentInfo);
}

void SkaterReplay::ToPause(bool isp) {
    onPause_ = isp;
    sk->skst->SetTrickSpeed(isp ? 0 : 1, true);
    // A fallen body is moved by physics and not by its clip, so it has to be halted separately.
    if (onRgd) sk->skst->ToRgdPause(isp);
}

void SkaterReplay::Rewind() {
    next_ = {};
    // OnStep counts before it plays, so 0 here makes 1 the first sample to be shown.
    pf = 0;
    plan.Make(*this, Object().Forward());
    if (onRgd) EndFall();
}

void SkaterReplay::SpreadMotionStamps() {
    auto& motions = mots.events;
    for (size_t i = 1; i < motions.size(); ++i) {
        // Stamps 7, 7, 7, 8 become 7, 8, 9, 10, so that PlaySample does not start several clips in
        // one step, each replacing the last. Stamps pushed past 500 this way are allowed for in
        // CheckMotions.
        motions[i].stamp = std::max(motions[i].stamp, motions[i - 1].stamp + 1);
    }
}

void SkaterReplay::OnStep() {
    if (!IsPlaying()) return;
    if (!onPause_) ++pf;
    if (pf >= std::ssize(positions)) {
        Rewind();
        pf = 1;
        sk->cameraController->StartEndReplay(true);
    }
    sk->skeuirep->ShowFrame(pf);

    // During a fall physics moves the body, and the recorded poses are taken only while paused.
    if (!onRgd) {
        PlaySample();
    } else if (onPause_) {
        TakePose();
    } else if (const int* fall = TakeDue(rgds, next_.rgds, pf); fall && *fall == kFallEnds) {
        EndFall();
    }
    PlaceCamera();

    // The jump from the last sample to the first must not be drawn as a movement, neither of the
    // body nor of the camera.
    if (pf > 1) return;
    Object().SkipSmoothing();
    sk->cameraController->Object().SkipSmoothing();
}

void SkaterReplay::PlaySample() {
    TakePose();
    // A change stamped 101 is applied at sample 100, together with its half turn.
    while (const int* stance = TakeDue(scales, next_.scales, pf + kStanceLag)) {
        Object().SetLocalScale({*stance, 1, 1});
    }
    while (const Motion* motion = TakeDue(mots, next_.mots, pf)) PlayMotion(*motion);
    while (const int* spark = TakeDue(sparks, next_.sparks, pf)) sk->grind->ReplaySparks(*spark);
    // Takes one event at most, since a start leaves the rest to OnStep. The 0 that opens the
    // channel is taken here without effect.
    if (const int* fall = TakeDue(rgds, next_.rgds, pf); fall && *fall == kFallStarts) StartFall();
}

void SkaterReplay::TakePose() {
    Object().SetPose(positions[pf], FromEuler(rotations[pf]));
}

void SkaterReplay::PlayMotion(const Motion& motion) {
    sk->skst->toCrossFade(motion.clip, motion.fadeSeconds);
    const bool isLanding = motion.clip == "Rand" || motion.clip == "RandShort";
    // PlaySample plays motions before sparks, so a spark event due in the same step has the last
    // word.
    if (isLanding || motion.clip == "Air" || motion.clip == "PoseTired") sk->grind->ReplaySparks(kNoSparks);
    if (isLanding) sk->skst->ReplayArmRot(0);
}

// Runs once a drawn frame, not once a step. Unlike the other cursors, this one stays on the event
// in force, and moves on when the stamp of the next is reached.
void SkaterReplay::PlayArms() {
    if (onRgd || next_.arms + 1 >= arms.events.size()) return;
    sk->skst->ReplayArmRot(arms.events[next_.arms].value);
    if (pf >= arms.events[next_.arms + 1].stamp) ++next_.arms;
}

void SkaterReplay::StartFall() {
    sk->SwitchPhisicsAndColliders(true);
    sk->Rigi->SetVelocity(velRgd);
    sk->fallOver();
    onRgd = true;
}

void SkaterReplay::EndFall() {
    sk->rgd();
    sk->SwitchPhisicsAndColliders(false);
    onRgd = false;
    // Left idle, the body would choose its clips by itself.
    sk->skst->state = SkaterState::State::REPLAY;
    // Clips stamped during the fall are still waiting in the channel, and the next PlaySample runs
    // through those that are due.
    sk->skst->toCrossFade("Air", 0);
}

void SkaterReplay::PlaceCamera() {
    CameraController& camera = *sk->cameraController;
    const float h = sk->skeuirep->sliderH->Value(), v = sk->skeuirep->sliderV->Value();
    const Vec3 centre = sk->GetCenterOfBodyPosition();
    if (camera.TypeRep == CameraController::kFixedReplay) {
        const CameraPlan::Stand& stand = plan.At(pf);
        return camera.SetPosReplayFix(centre, stand.point, stand.side, h, v);
    }
    // Sample 40 looks back to 35, sample 3 to 2, and sample 0 to itself, so the index never goes
    // below 0.
    const Vec3 trail = positions[pf > kTrailSamples ? pf - kTrailSamples : std::max(pf - 1, 0)];
    camera.SetPosReplay(centre + kUp * kAimAboveCentre, trail + Object().Up() * kTrailHeight, h, v);
}

}  // namespace tw
