/*
 * Takes the skater on to a rail. A contact first asks IsGrind, which stores the rail's yaw and
 * side when it agrees; SetRailContactPoint relies on both to name the trick, place the skater,
 * kick the speed and announce the trick. It has to run before OnRail sets grindType, since it
 * returns at once while IsGrinding holds. Timers shared with the grinding step keep a rail from
 * being entered again or kicking too soon.
 */
#include "engine/physics/rigid_body.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/grind_trick.hpp"
#include "skater/sensors/nose_tail_col.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kMinSpeed = 1;
constexpr float kMaxShareAcross = 0.5f;
constexpr int kPipeMinRisingSpeed = -1;
constexpr int kPipeMaxRisingSpeed = 5;
constexpr float kPipeMaxSpeedAcross = 5;

constexpr float kCenteredDistance = 0.2f;
constexpr float kMaxTrackBendDegrees = 15.1f;

constexpr float kSecondsBetweenKicks = 3;
constexpr float kEdgeKick = 1.2f;
constexpr float kRailKick = 1.4f;
constexpr float kPipeDrag = 1.01f;
constexpr float kBoostSpeed = 15;

bool IsAmusementPark() {
    return DB::instance().gameMode == DB::GameMode::TOLL;
}

/// A low pipe is ridden on to, not dropped on.
bool SuitsPipe(Vec3 velocity, Vec3 side) {
    // Rounding widens the range a little: -1.4 becomes -1 and still passes.
    const int rising = RoundToInt(velocity.y);
    const float across = std::abs(glm::dot(velocity, side));
    const float along = glm::length(WithoutPartAlong(Flat(velocity), side));
    // The last test keeps the level part of the travel within 45 degrees of the pipe.
    return rising >= kPipeMinRisingSpeed && rising <= kPipeMaxRisingSpeed && across <= kPipeMaxSpeedAcross &&
           along >= across;
}

}  // namespace

bool SkaterGrind::IsBlocked() const {
    return skater->skrun->OnRun || timeNoGrind > 0 || skater->skrep->IsPlaying();
}

bool SkaterGrind::IsGrind(float rail_rot, GrindType newtype) {
    const Vec3 velocity = skater->Rigi->Velocity();
    const Vec3 side = HeadingVector(rail_rot);
    if (skater->Speed() < kMinSpeed || IsBlocked()) return false;
    // Half the speed going across means 30 degrees off the rail in level travel; more is refused.
    if (std::abs(glm::dot(velocity, side)) > skater->Speed() * kMaxShareAcross) return false;
    if (newtype == GrindType::PIPE && !SuitsPipe(velocity, side)) return false;

    if (IsAmusementPark() &&
        (newtype != GrindType::EDGE || skater->skst->IsIn(PUSH, OLLIE, RANDING, GRIND))) {
        // Needs the yaw of the previous contact, so it comes before railRot is overwritten: 80
        // followed by 90 gives a gap of 10.
        railRotGap_ = rail_rot - railRot;
    }
    railRot = rail_rot;
    sideDir = side;
    return true;
}

void SkaterGrind::SetRailContactPoint(Vec3 point, GrindType newtype) {
    // A stalling skater is not snapped back on to the rail until railSlowTime is cleared.
    if (IsGrinding() || !skater || IsBlocked() || railSlowTime > 0) return;

    const bool hasJustLeft = timeBufRailExit > 0;
    if (hasJustLeft && skater->skst->IsIn(IDLE, AIR)) return;
    // Within a second of leaving a rail the old trick is kept, so a gap between rails does not
    // rename the grind.
    if (!hasJustLeft || !currentTrick) ChooseTrick(point);

    Object().SetPosition(point);
    if (newtype == GrindType::PIPE) AlignWithPipe();
    // Turns the heading along with a bending track; a larger gap is taken for a different rail.
    if (IsAmusementPark() && std::abs(railRotGap_) < kMaxTrackBendDegrees) skater->yy += railRotGap_;
    if (timeBufAccelRail <= 0) Kick(newtype);
    AnnounceTrick();
}

void SkaterGrind::ChooseTrick(Vec3 point) {
    const DBTrick& tricks = DB::instance().dbTrick;
    if (skater->skst->IsIn(COFFIN, COFFINJUMP)) {
        currentTrick = tricks.GetTrickInfo(TrickInfo::kCoffinGrind);
        return skater->SoundPut("edge", 1);
    }

    // Turning round to face the way of travel makes the weighted end the other one.
    if (skater->OnManual != Skater::kNoManual && skater->JudgeStanceAgainst()) {
        skater->SwitchStance();
        skater->OnManual =
            skater->OnManual == Skater::kTailManual ? Skater::kNoseManual : Skater::kTailManual;
    }
    // `across` is 0 with the board along the rail and 1 with it square to the rail.
    currentTrick = tricks.GetTrickNextG(GrindTrickId({
        .across = std::abs(glm::dot(HeadingVector(Object().EulerAngles().y), sideDir)),
        .isOffCenter = glm::distance(Object().Position(), point) > kCenteredDistance,
        .manual = skater->OnManual,
        .tailOnRail = tailCol->IsTouched,
        .noseOnRail = noseCol->IsTouched,
        .tailOnObject = tailCol->IsTouchObject,
        .noseOnObject = noseCol->IsTouchObject,
    }));
}

float SkaterGrind::FacingAlongRail() const {
    // With railRot 0, a heading of 120 gives 1 and 270 gives -1; AlignWithPipe snaps the first to
    // 90 and the second to the equal of -90.
    return IsBetween(WrapDegrees(skater->yy - railRot), 0, 180) ? 1 : -1;
}

void SkaterGrind::AlignWithPipe() {
    skater->yy = WrapDegrees(railRot + FacingAlongRail() * 90);
    skater->Rigi->SetVelocity(skater->GetHorizVelocity());
}

void SkaterGrind::Kick(GrindType type) {
    RigidBody& body = *skater->Rigi;
    switch (type) {
        case GrindType::NONE: break;
        case GrindType::EDGE: body.SetVelocity(body.Velocity() * kEdgeKick); break;
        case GrindType::PIPE: body.SetVelocity(body.Velocity() / kPipeDrag); break;
        case GrindType::RAIL: body.SetVelocity(body.Velocity() * kRailKick); break;
        case GrindType::BOOST:
            // Raises the speed to at least 15 and keeps its direction: 8 becomes 15, 20 stays 20.
            body.SetVelocity(Direction(body.Velocity()) * std::max(body.Speed(), kBoostSpeed));
            break;
    }
    timeBufAccelRail = kSecondsBetweenKicks;
}

void SkaterGrind::AnnounceTrick() {
    skater->skst->GrindName = currentTrick->MotionName;
    // Scored first, because the display below reads CurrentScore.
    skater->score->SetTrick(*currentTrick, 1, 1);
    if (!skater->IsAi) skater->skeui->SetTrick(*currentTrick, skater->score->CurrentScore, 1);
    if (skater->skrep->IsRecording()) skater->skrep->SaveTrick(currentTrick->ID);
}

}  // namespace tw
