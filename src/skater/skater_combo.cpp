/*
 * Finishes a trick in two delayed steps after a touchdown. scoreEndTrick closes the trick, or
 * makes a player's skater fall if it came down sideways, and books putScore, which enters the
 * landing state, pays out the combo and plays the sound. Both give up if the skater is on the
 * ragdoll by then.
 */
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "state/db_trick.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kPutScoreSeconds = 0.05f;
constexpr float kSidewaysFallSpeed = 15;
constexpr float kSidewaysFallDegrees = 60;
constexpr float kSmoothSpinDegrees = 30;

}  // namespace

void Skater::scoreEndTrick() {
    // A skater can fall between touching down and now.
    if (grind->IsGrinding() || onRagdoll) return;
    if (!IsAi && IsLandingSideways()) return fallOver();

    // Emptied before sending, so that the others are told that no trick is in the air.
    TrickInfoOnAir = nullptr;
    SendTrickInfo();

    DB& db = DB::instance();
    if (!IsAi && score->CurrentScore > 0 && db.AutoManual == 0) {
        DBTrick& tricks = db.dbTrick;
        skeui->SetTrickNext(skst->IsIn(COFFINJUMP) ? *tricks.GetTrickInfo(TrickInfo::kCoffinJump)
                                                   : *tricks.GetTrickNextNext());
    }
    score->EndTrick();
    CallLater("putScore", kPutScoreSeconds, [this] { putScore(); });
}

// At a speed of 16, facing 70 degrees off the travel is a fall; at 14 no angle is.
bool Skater::IsLandingSideways() const {
    const Vec3 travel = GetHorizVelocity();
    return glm::length(travel) > kSidewaysFallSpeed && !skst->IsIn(COFFIN) &&
           AngleOffLine(Tra->Forward(), travel) > kSidewaysFallDegrees;
}

void Skater::putScore() {
    if (onRagdoll) return;
    EnterLandingState();
    // Must stay ahead of the score's Reset, since it uses the spin gathered over the combo.
    if (skrep->IsRecording() && score->IsSmooth) skrep->SaveSmooth(score->SpinRot > kSmoothSpinDegrees);

    score->PutScore();
    if (!IsAi) skeui->PutScore(score->IsSmooth, score->CurrentBonus, score->CurrentScore);
    score->Reset();
    SendScore();

    if (score->IsSmooth) {
        SoundPut("randingForward", 0.2f);
    } else if (skrun->OnRun) {
        SoundPut("rand", 0.8f);
    } else {
        SoundPut("randing", 1);
    }
}

// Running comes before a manual, and a manual before the plain landing.
void Skater::EnterLandingState() {
    if (skrun->OnRun) return skst->ToState(RUNRANDING);
    if (OnManual == kNoManual) return skst->ToState(RANDING);
    skst->ToState(OnManual == kTailManual ? TAILMANUAL : NOSEMANUAL);
    // Randing keeps the hardest fall, so a manual starts again from zero.
    skst->VelRandY = 0;
}

void Skater::receiveScore(float sc) {
    if (score) score->ReceivePeerScore(sc);
}

}  // namespace tw
