/*
 * Turns a skater in the air, levels it for the ground and lands it. onAirRotation drives one step:
 * it rotates the skater, works out DisHigh, the height left, and calls Randing once that is small
 * enough. Cast leaves its result in hit_, which later steps read, so the order of the casts
 * matters. Randing stops the turning and books scoreEndTrick, which in turn books putScore, and
 * CanLand refuses another landing while either is waiting. The heading is kept in yy as well as in
 * the transform, so the two must be turned together.
 */
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "skater/spin_sector.hpp"
#include "skater/surfaces.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kBodyCenterHeight = 1 / 1.5f;

constexpr float kSpinDecayPerSecond = 0.5f;
constexpr float kSteadySpin = 10;  // Degrees a second, below which a spin no longer decays.

constexpr float kNearLandingReach = 10;
constexpr float kPathReach = 8;
constexpr float kFlipClearance = 0.35f;
constexpr float kLandingHeight = 0.4f;
constexpr float kRestingReach = 0.42f;  // From the middle of the main sphere.

constexpr float kLevelMinHeight = 0.1f;
constexpr float kLevelMinSpeed = 1;
constexpr float kUprightEase = 0.02f;
constexpr float kFullyAlignedHeight = 0.2f;

// Of the y of a direction: the velocity's, or a surface normal's.
constexpr float kStraightUp = 0.98f;
// A path that points down by more than about 12 degrees counts as a fall.
constexpr float kDescending = -0.2f;
constexpr float kLandableNormal = 0.4f;
constexpr float kCeilingNormal = -0.9f;

constexpr float kDriftBackSpeed = 0.1f;

// How much of its clip a jump must have run before it can land.
constexpr float kBotPopShare = 0.2f;
constexpr float kPopShare = 0.1f;
constexpr float kDemonstrationShare = 0.85f;

constexpr float kEndTrickSeconds = 0.05f;

constexpr float kAgainstSpeed = 1;
constexpr float kAgainstFacing = 0.5f;

// Works alike for both directions. At 300 degrees a second, a step of 0.02 s leaves 297; a spin of
// 10 or less keeps its speed until ClearSpin.
void Decay(float& spin) {
    if (std::abs(spin) > kSteadySpin) spin *= 1 - kSpinDecayPerSecond * Time::Delta();
}

}  // namespace

// A miss overwrites hit_ too, so an earlier hit is gone after any call. Read hit_.object only once
// this has returned true.
bool Skater::Cast(Vec3 origin, Vec3 direction, float reach) {
    hit_ = GetScene().Get<Physics>().Raycast(origin, direction, reach);
    return static_cast<bool>(hit_);
}

Vec3 Skater::GetCenterOfBodyPosition() const {
    return onRagdoll ? skst->GetHipPosition() + kUp : Tra->Position() + Tra->Up() * kBodyCenterHeight;
}

void Skater::toHorizontalGround(Vec3 hitnormal) {
    if (std::isinf(yy)) log::Info("yy is infinity");
    EaseToward(*Tra, GroundRotation(hitnormal, yy), kGroundEase);
}

void Skater::onAirRotation(float dis) {
    if (skst->IsIn(RANDING)) return;

    ResumePausedTrick();
    RotateInAir();
    // The caller's distance stands unless a cast below meets a solid surface.
    DisHigh = dis;
    FallIfLyingStill();
    if (Flips(spinType)) {
        MeasureFlipHeight();
    } else {
        LevelForLanding();
    }
    DriftBackOverRamp();
    // hit_ still holds the latest cast of the steps above, so a jump trigger found there holds off
    // the landing however low the skater is.
    if (DisHigh < kLandingHeight && !(hit_.object && surface::IsJumpTrigger(*hit_.object))) Randing();
}

void Skater::ResumePausedTrick() {
    if (!IsPauseTrick || !IsNearRanding()) return;
    skst->SetTrickSpeed(1, false);
    skst->ToState(AIR);
    IsPauseTrick = false;
}

// True if the present fall speed would cover the distance within a second: 3 above the ground, a
// fall at 4 is near and a fall at 2 is not.
bool Skater::IsNearRanding() {
    return Cast(CenterOfBalance->Position(), -kUp, kNearLandingReach) && surface::IsFooting(*hit_.object) &&
           Rigi->Velocity().y < -hit_.distance;
}

void Skater::RotateInAir() {
    const bool flips = Flips(spinType);
    const bool spins = Spins(spinType);
    if (flips && skst->IsIn(COFFINJUMP)) return;

    const float flip = spinForceFlip * Time::Delta();
    const float spin = spinForceSide * Time::Delta();
    // Turning about the middle of the body instead of the feet keeps the body on its path while it
    // flips.
    if (flips) Tra->TurnAround(GetCenterOfBodyPosition(), axisAirRight, IsNollie ? -flip : flip);
    if (spins) {
        Tra->TurnAround(GetCenterOfBodyPosition(), Tra->Up(), spin);
        // Without this, the easing toward Upright or GroundRotation, which both take yy, would
        // undo the spin.
        yy += spin;
        score->SetSpin(spin, false);
        // Decays only after the turn is made and scored, so the score gets exactly the angle that
        // was turned.
        Decay(spinForceSide);
    }
    if (flips) {
        score->SetSpin(flip, true);
        Decay(spinForceFlip);
    }
}

/// A flipping skater gets no help in landing upright.
void Skater::MeasureFlipHeight() {
    if (Cast(CenterOfBalance->Position(), -kUp, kGroundReach)) {
        if (!surface::IsSolid(*hit_.object)) return;
        if (!surface::IsJumpPad(*hit_.object)) TouchBalance();
        // A hit 0.7 below the balance point gives 0.35, which is under kLandingHeight and lets the
        // flip land.
        DisHigh = hit_.distance - kFlipClearance;
    } else if (Cast(UnderOfBalance->Position(), Direction(Rigi->Velocity()), kPathReach)) {
        if (surface::IsSolid(*hit_.object)) DisHigh = hit_.distance;
    }
}

/// On its side on the ground, it is touched by no sensor, and too slow to be eased upright.
void Skater::FallIfLyingStill() {
    if (Speed() > kLevelMinSpeed || !Cast(colMain->WorldCentre(), -kUp, kRestingReach)) return;
    if (!surface::IsSolid(*hit_.object) || surface::IsJumpPad(*hit_.object)) return;
    TouchBalance();
    // Pitch and roll can each be too small for a fall, and together too large for a landing.
    if (!onRagdoll) toHorizontalGround(hit_.normal);
}

/// Eases the skater toward the surface on its path, or upright while there is none.
void Skater::LevelForLanding() {
    // Looks along the path of travel, not straight down, so that a skater flying at a ramp or wall
    // leans to that surface before it gets there.
    const Vec3 path = Direction(Rigi->Velocity());
    if (!Cast(UnderOfBalance->Position(), path, kPathReach)) {
        if (Speed() > kLevelMinSpeed && path.y < kStraightUp && DisHigh > kLevelMinHeight) {
            EaseToward(*Tra, Upright(yy), kUprightEase);
        }
        return;
    }
    if (!surface::IsSolid(*hit_.object)) return;

    DisHigh = hit_.distance;
    // Falling steeply at a wall does not tilt the skater: with path.y at -0.9 and a normal.y of
    // 0.1, both tests fail. On a rising or nearly level path even an upright wall will do.
    const bool isLandable = path.y > kDescending || hit_.normal.y > kLandableNormal;
    if (isLandable && DisHigh > kLevelMinHeight && hit_.normal.y > kCeilingNormal) {
        // The share grows as the surface nears: 0.1 at a distance of 2, and 1 at 0.2. The test of
        // DisHigh above also keeps the divisor away from zero.
        EaseToward(*Tra, GroundRotation(hit_.normal, yy), kFullyAlignedHeight / DisHigh);
    }
}

/// Who shoots straight up a wall comes down on its ramp, not on its deck.
void Skater::DriftBackOverRamp() {
    const Vec3 velocity = Rigi->Velocity();
    if (Speed() > kLevelMinSpeed && IsBetween(Direction(velocity).y, kStraightUp, 1)) {
        // Keeps the climb as it is and replaces the sideways motion with a slow drift to where the
        // skater's up axis leans, which on a wall is away from it.
        Rigi->SetVelocity(Flat(Tra->Up()) * kDriftBackSpeed + kUp * velocity.y);
    }
}

bool Skater::CanLand() const {
    const float clipShare = skst->GetClipTime();
    if (skst->IsIn(OLLIE) && clipShare < (IsAi ? kBotPopShare : kPopShare)) return false;
    if (skst->IsIn(RUNJUMP) && clipShare < kPopShare) return false;
    if (skst->IsIn(RANDING, FALLOVER, RUNRANDING, TAILMANUAL, NOSEMANUAL)) return false;
    if (uiController && uiController->IsTrickShow() && clipShare < kDemonstrationShare) return false;
    // Without a manual, the jump state lasts until putScore runs, so these pending calls are what
    // stops a second landing in the meantime.
    return !IsPending("scoreEndTrick") && !IsPending("putScore");
}

void Skater::Randing() {
    if (!CanLand()) return;

    if (OnManual != kNoManual) skst->ToState(OnManual == kNoseManual ? NOSEMANUAL : TAILMANUAL);
    // Falling is negative, so the smaller value is the harder fall: of -6 and -4, -6 is kept.
    skst->VelRandY = std::min(skst->VelRandY, Rigi->Velocity().y);

    DisHigh = 0;
    ClearSpin();
    ReleaseOllie();
    Rigi->SetAngularVelocity(kZero);
    grind->ResetOneTrick();
    CallLater("scoreEndTrick", kEndTrickSeconds, [this] { scoreEndTrick(); });

    // The flag is cleared in the same step that reads it, so one nollie switches the stance once.
    if (std::exchange(IsNollie, false)) SwitchStance();
    if (ActRanding) ActRanding();
}

void Skater::ClearSpin() {
    spinType = SpinType::NONE;
    spinForceSide = spinForceFlip = 0;
}

void Skater::ReleaseOllie() {
    spinForceSide = spinForceFlip = 0;
    TimeOllieBtn = 0;
    VecOllie = {};
}

// Compares along the stronger horizontal axis of the velocity only. Moving at 5 along z while the
// facing has a z of -0.9 is against; with a z of -0.3 the skater is merely sideways, and the
// result is false.
bool Skater::JudgeStanceAgainst() const {
    const Vec3 velocity = Rigi->Velocity();
    const Vec3 facing = HeadingVector(Tra->EulerAngles().y);
    const int axis = std::abs(velocity.x) > std::abs(velocity.z) ? 0 : 2;
    return (velocity[axis] > kAgainstSpeed && facing[axis] < -kAgainstFacing) ||
           (velocity[axis] < -kAgainstSpeed && facing[axis] > kAgainstFacing);
}

void Skater::SwitchStance() {
    // Picks the sign that keeps a heading between 0 and 360 in that range: 90 becomes 270, and 270
    // becomes 90.
    TurnAbout(yy < 180 ? 180.0f : -180.0f);
}

void Skater::TurnAbout(float halfTurn) {
    yy += halfTurn;
    Tra->Turn({0, halfTurn, 0});
    Tra->SetLocalScale({IsMirrored() ? 1 : -1, 1, 1});
}

bool Skater::IsMirrored() const {
    return Object().LocalScale().x < 0;
}

}  // namespace tw
