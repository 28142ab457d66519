/*
 * Runs one physics step of a riding skater. Ride first compares the velocity with PreVel from the
 * step before to smooth bumps and bounce off walls, then lets the stick steer, turns the heading
 * downhill and probes the ground. The probe picks between ground and air, and its result decides
 * whether sideways drift is removed and the stance checked.
 */
#include "engine/physics/rigid_body.hpp"
#include "park/jib.hpp"
#include "replay/camera_controller.hpp"
#include "skater/attitude.hpp"
#include "skater/countdown.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "skater/stick.hpp"
#include "skater/surfaces.hpp"
#include "state/db.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kBumpMinSpeed = 5;
constexpr float kBumpMinRise = 0.1f;  // Rises are the y of a direction.
constexpr float kLevelRise = 0.01f;
constexpr float kBumpClearAhead = 5;
constexpr float kBumpGain = 1.1f;

constexpr float kWallSpeedLoss = 2;
constexpr float kWallMaxTiltDegrees = 1;
constexpr float kWallForcePerSpeed = 800;

// Degrees of stick for one degree of heading a step.
constexpr float kStickPerPushTurn = 100;
constexpr float kStickPerTurn = 50;

constexpr float kRunJumpPushForce = 10;
constexpr float kCoffinPushForce = 100;
constexpr float kCoffinPushMaxSpeed = 10;
constexpr float kTransferMinRise = 0.85f;
constexpr float kTransferForce = 2000;
constexpr float kBrakeDivisor = 1.1f;

constexpr float kStillSpeed = 1;
constexpr float kStrafeFromStillForce = 1000;
constexpr float kStrafeForce = 300;
constexpr float kBotStrafeForce = 200;

// Of the y of the skater's up: flatter than the first is level, steeper than the second a wall.
constexpr float kLevelUp = 0.9f;
constexpr float kWallUp = 0.1f;
constexpr float kSlopeHoldPerSpeed = 3;
constexpr float kWallHoldPerSpeed = 20;

constexpr float kHillGripReach = 1.1f;
constexpr float kHillGripForce = 100;
constexpr int kRollingHills[] = {56, 57};  // the two hill fields of the catalogue

constexpr float kStanceMinSpeed = 0.01f;

bool IsCruising(const SkaterState& body) {
    return body.IsIn(IDLE, PUSH, TURNRIGHT, TURNLEFT);
}

bool IsAmusementPark() {
    return DB::instance().gameMode == DB::GameMode::TOLL;
}

// By the kind in the object's name, not by its digits, or deploy ids 56 and 57 would grip too.
bool IsRollingHill(const SceneObject& object) {
    const int kind = jib::CatalogueId(object);
    return kind == kRollingHills[0] || kind == kRollingHills[1];
}

struct Tilt {
    float pitch, roll;
};

Tilt TiltOf(const SceneObject& body) {
    const Vec3 angles = body.EulerAngles();
    // Signed, so that 350 counts as -10 and sizes can be compared with std::abs.
    return {SignedDegrees(angles.x), SignedDegrees(angles.z)};
}

}  // namespace

void Skater::Ride() {
    if (!IsAmusementPark()) {
        SmoothOverBump();
        BounceOffWall();
    }
    // Both checks above need the old value, so it is replaced only after them.
    PreVel = Rigi->Velocity();
    if (DB::instance().AutoManual == 1) RunDown(timeToSpinManual);

    FollowStick();
    TurnDownhill();
    if (!ProbeGround()) return;
    RemoveDrift();
    CheckStance();
}

void Skater::SmoothOverBump() {
    const Vec3 velocity = Rigi->Velocity();
    if (!IsCruising(*skst) && !skst->IsIn(COFFIN)) return;
    // A rise of 0.1 is a climb of about 6 degrees. A level PreVel followed by a velocity of (8, 1,
    // 0) counts as a bump, and with nothing ahead the velocity becomes (8.8, 0, 0).
    if (Speed() <= kBumpMinSpeed || Direction(velocity).y < kBumpMinRise) return;
    if (std::abs(Direction(PreVel).y) >= kLevelRise) return;

    // With something ahead, this is the foot of a ramp.
    if (!Cast(UnderOfBalance->Position(), Tra->Forward(), kBumpClearAhead))
        Rigi->SetVelocity(Flat(velocity) * kBumpGain);
}

void Skater::BounceOffWall() {
    // Losing more than 2 in one step is read as a hit: dropping from 6 to 3 pushes back with a
    // force of 4800.
    if (!skst->IsIn(IDLE, TURNRIGHT, TURNLEFT) || glm::length(PreVel) - Speed() <= kWallSpeedLoss) return;

    const auto [pitch, roll] = TiltOf(*Tra);
    // On a slope speed can drop without a wall, so the body must be level to within 1 degree.
    if (std::abs(pitch) < kWallMaxTiltDegrees && std::abs(roll) < kWallMaxTiltDegrees) {
        Rigi->AddForce(PreVel * -kWallForcePerSpeed);
    }
}

void Skater::FollowStick() {
    if (!stick::IsBeyond(VecPush, stick::kDeadZone)) {
        if (!skst->IsIn(REPLAY)) skst->ToDefault();
        // Letting go of the stick is what allows Push to end a manual again.
        needResetVP = false;
        return;
    }

    const float angle = stick::Angle(VecPush);
    if (stick::IsForward(angle)) {
        Push(angle);
    } else if (stick::IsBack(angle) && Speed() > 0) {
        // At a standstill a stick held back skips this and strafes or turns instead.
        Brake();
    } else if (skst->IsAirborne()) {
        Strafe(angle);
    } else {
        Turn(angle);
    }
    grind->railSlowTime = 0;
}

void Skater::Push(float angle) {
    if (needResetVP && OnManual != kNoManual) return;

    // ToState may keep the present state, which is why RUNJUMP, COFFIN and the air states are
    // still tested below.
    skst->ToState(PUSH);
    DropManual();
    yy += angle / kStickPerPushTurn;

    if (skst->IsIn(RUNJUMP)) Rigi->AddForce(Tra->Forward() * kRunJumpPushForce);
    if (skst->IsIn(COFFIN) && Speed() < kCoffinPushMaxSpeed)
        Rigi->AddForce(Tra->Forward() * kCoffinPushForce);

    // Pushing while shooting up a wall carries the player over its lip.
    if (!IsAi && Direction(Rigi->Velocity()).y > kTransferMinRise && skst->IsIn(AIR, OLLIE, COFFINJUMP)) {
        Rigi->AddForce(cameraController->GetTraForward() * kTransferForce);
    }
}

void Skater::Brake() {
    skst->ToState(BRAKE);
    DropManual();
    // 11 becomes 10 and then about 9.1, step by step; in the air the speed is left alone.
    if (!skst->IsIn(AIR, OLLIE, RANDING, COFFINJUMP)) Rigi->SetVelocity(Rigi->Velocity() / kBrakeDivisor);
}

void Skater::Strafe(float angle) {
    const Vec3 velocity = Rigi->Velocity();
    const bool isStill = std::abs(velocity.x) < kStillSpeed && std::abs(velocity.z) < kStillSpeed;

    Vec3 toRight;
    if (!IsAi) {
        toRight = cameraController->GetTraRight() * (isStill ? kStrafeFromStillForce : kStrafeForce);
    } else if (isStill) {
        toRight = Tra->Right() * kStrafeFromStillForce;
    } else {
        // Upright(90) turns the way of travel by a quarter, so a moving bot strafes relative to
        // its own motion and needs no camera.
        toRight = Upright(90) * Direction(velocity) * kBotStrafeForce;
    }
    Rigi->AddForce(angle > 0 ? toRight : -toRight);
}

void Skater::Turn(float angle) {
    yy += angle / kStickPerTurn;
    // A mirrored stance swaps the clip, while the heading still turns the same way.
    skst->ToState((angle > 0) != IsMirrored() ? TURNRIGHT : TURNLEFT);
}

void Skater::TurnDownhill() {
    const float up = Tra->Up().y;
    if (!IsCruising(*skst) || up >= kLevelUp || up < -kWallUp) return;

    const auto [pitch, roll] = TiltOf(*Tra);
    // The faster the ride, the weaker the pull: a roll of 32 on a slope at speed 5 gives 32 / 16,
    // so 2 degrees a step. The added 1 avoids a division by zero at rest.
    const float hold = (up > kWallUp ? kSlopeHoldPerSpeed : kWallHoldPerSpeed) * Speed() + 1;
    // A larger pitch means the skater already points more up or down the slope than across it.
    if (std::abs(pitch) < std::abs(roll)) yy -= roll / hold;
}

// Returns whether Ride should go on to drift and stance; false means rideable ground is in reach
// but the skater is not settled on it.
bool Skater::ProbeGround() {
    if (!Cast(CenterOfBalance->Position(), -Tra->Up(), kProbeReach)) {
        if (!skst->IsIn(AIR, OLLIE, FALLOVER)) skst->ToState(AIR);
        onAirRotation(kProbeReach);
        return true;
    }
    if (!surface::IsRideable(*hit_.object)) return true;

    const float distance = hit_.distance;
    // Pulls a descending skater back on to a hill that falls away beneath the board.
    if (distance > kHillGripReach && IsRollingHill(*hit_.object) && Rigi->Velocity().y < 0 &&
        (IsCruising(*skst) || skst->IsIn(COFFIN))) {
        Rigi->AddForce(Tra->Up() * -kHillGripForce);
    }

    if (distance <= kGroundReach && !skst->IsAirborne()) {
        toHorizontalGround(hit_.normal);
        DisHigh = 0;
        return true;
    }

    if (distance > kAirReach) LeaveGround();
    if (skst->IsIn(RANDING)) toHorizontalGround(hit_.normal);
    onAirRotation(distance);
    return false;
}

void Skater::LeaveGround() {
    if (!skst->IsAirborne() && !skst->IsIn(COFFIN)) {
        skst->ToState(AIR);
        DropManual();
    }
    if (skst->IsIn(COFFIN)) skst->ToState(COFFINJUMP);
}

void Skater::RemoveDrift() {
    // A board rolls along its length, so the part toward its right is dropped: 3 forward and 1
    // sideways leaves 3 forward.
    if (!skst->IsIn(AIR, OLLIE)) Rigi->SetVelocity(WithoutPartAlong(Rigi->Velocity(), Tra->Right()));
}

void Skater::CheckStance() {
    // At almost no speed the way of travel says nothing about the stance.
    if (Speed() <= kStanceMinSpeed || !skst->IsIn(IDLE, RANDING)) return;
    if (!IsAi && IsInMode(cameraController, CameraController::ModeCamera::GACHA)) return;
    if (JudgeStanceAgainst()) SwitchStance();
}

}  // namespace tw
