/*
 * Bends the skater's bones on top of the playing clip and swaps the body between animation and
 * ragdoll. OnLateFrame chooses the bends from the state, with ratioArm and ratioSpine as the share
 * of the full bend; the clip and trick code reset both. The arm pose is recorded as a mere number,
 * from which ReplayArmRot builds the swing again. The ragdoll methods rely on the order of
 * rgdRigis, which ties saved poses and velocities to their bones.
 */
#include <algorithm>
#include <iterator>

#include "engine/anim/animation_player.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

// The lean starts at speed 8 and is full at 18; at 13 it is half, so the spine gets 12.5, -4, 0.
constexpr float kLeanFromSpeed = 8;
constexpr float kLeanSpeedRange = 10;
constexpr Vec3 kPushSpineBend{25, -8, 0};
constexpr Vec3 kPushNeckBend{-15, 0, 0};

// Lies just under the 0.1 that Crouch sets, so a press on a rail starts the bend and a ratio of 0
// keeps it off. At 9 a second, 0.1 grows to 1 in a tenth of a second.
constexpr float kRailCrouchFrom = 0.09f;
constexpr float kRailCrouchPerSecond = 9;
constexpr Vec3 kRailArmBend{-5, 0, 0};
constexpr Vec3 kRailSpineBend{7, 0, 0};

constexpr float kStoppedSpin = 1;

/// Arm poses 1 to 4 at full swing: spinning right and left, in the regular stance and then in switch.
struct ArmPose {
    Vec3 right, left;
};
constexpr ArmPose kArmPoses[] = {
    {{0, -10, -30}, {-10, 0, -30}},
    {{-10, 0, 30}, {10, 0, 30}},
    {{-10, 0, 30}, {10, 10, 30}},
    {{10, 0, -30}, {-10, 0, -30}},
};

bool LeavesArmsFree(std::string_view clip) {
    constexpr std::string_view kWords[] = {"Ollie", "Flip", "Shoveit", "Impossible"};
    return std::ranges::any_of(kWords, [clip](auto word) { return text::Contains(clip, word); });
}

}  // namespace

void SkaterState::getArmTransform() {
    traRightArm_ = Object().FindDescendant("Bone.010");
    traLeftArm_ = Object().FindDescendant("Bone.011");
    traSpine_ = Object().FindDescendant("Spine");
    traNeck_ = Object().FindDescendant("Neck");
}

void SkaterState::OnLateFrame() {
    if (!Sk || !Sk->Rigi || Sk->IsAi) return;
    // Unless SwingArms picks a pose this frame, the recorder gets 0, which ReplayArmRot takes as
    // the end of a swing.
    typeArmRot_ = 0;

    if (IsIn(AIR, OLLIE) && text::Contains(nextCurrentClip, "Finger")) return;
    if (state == PUSH) LeanIntoPush();
    if (state == AIR || (state == OLLIE && LeavesArmsFree(nextCurrentClip))) SwingArms();
    if (state == GRIND && ratioSpine > kRailCrouchFrom) CrouchOnRail();
    ApplyArmPose(typeArmRot_);
}

void SkaterState::Bend(const Handle<SceneObject>& bone, Vec3 angles) {
    if (!bone || angles == kZero) return;
    Anm->Pose();
    bone->Turn(angles);
}

void SkaterState::LeanIntoPush() {
    const float lean = Clamp01((Sk->Speed() - kLeanFromSpeed) / kLeanSpeedRange);
    Bend(traSpine_, kPushSpineBend * lean);
    Bend(traNeck_, kPushNeckBend * lean);
}

void SkaterState::SwingArms() {
    const bool isLeft = Sk->spinType == Skater::SpinType::LEFT;
    if (!isLeft && Sk->spinType != Skater::SpinType::RIGHT) return;

    // The swing follows the trick's clip; after it, the arms hold where they are.
    if (state == OLLIE) {
        const bool isStopped = std::abs(Sk->spinForceSide) < kStoppedSpin;
        // ratioArm grows by seconds until it catches up with the clip's normalized time, and
        // shrinks again once the spin has stopped.
        if (isStopped && ratioArm > 0) ratioArm -= Time::Delta();
        if (!isStopped && ratioArm < GetClipTime()) ratioArm += Time::Delta();
    }
    // A left spin in switch gives 1 + 1 + 2 = 4, the last row of kArmPoses.
    typeArmRot_ = 1 + (isLeft ? 1 : 0) + (Sk->IsMirrored() ? 2 : 0);
}

void SkaterState::CrouchOnRail() {
    Bend(traRightArm_, kRailArmBend * ratioSpine);
    Bend(traLeftArm_, kRailArmBend * ratioSpine);
    Bend(traSpine_, kRailSpineBend * ratioSpine);
    if (ratioSpine < 1) ratioSpine += kRailCrouchPerSecond * Time::Delta();
}

void SkaterState::ApplyArmPose(int type) {
    // A type outside 1 to 4 yields a zero pose, which Bend skips.
    const ArmPose pose = type >= 1 && type <= std::ssize(kArmPoses) ? kArmPoses[type - 1] : ArmPose{};
    setArmRot(pose.right * ratioArm, pose.left * ratioArm);
}

void SkaterState::setArmRot(Vec3 rotR, Vec3 rotL) {
    Bend(traRightArm_, rotR);
    Bend(traLeftArm_, rotL);
    if (Sk->skrep->IsRecording()) Sk->skrep->SaveArm(typeArmRot_);
}

void SkaterState::ReplayArmRot(int a) {
    if (a <= 0) {
        ratioArm = 0;
        return;
    }
    if (ratioArm < GetClipTime()) ratioArm += Time::Delta();
    ApplyArmPose(a);
}

void SkaterState::ToRagdoll(bool isr, Vec3 vel) {
    if (!Anm) return;
    if (isr) {
        Anm->Pose();
        Anm->SetEnabled(false);
        state = FALLOVER;
        // The poses must be read before the bodies turn dynamic below, because from then on
        // physics moves the bones.
        posesBeforeFall_ = BonePoses();
    }

    for (const Handle<Collider>& collider : rgdCols) collider->SetEnabled(isr);
    for (const Handle<RigidBody>& bone : rgdRigis) {
        bone->SetGravity(isr);
        bone->SetKinematic(!isr);
        bone->SetVelocity(vel);
        bone->SetAngularVelocity(kZero);
    }
    if (isr) return;

    // The bodies are kinematic again by now, so physics does not pull the restored bones away.
    PoseBones(posesBeforeFall_);
    Anm->SetEnabled(true);
    toPlayImmediate("IdleLow");
    state = IDLE;
}

void SkaterState::ToRgdPause(bool isr) {
    // A repeated call must do nothing: a second pause would overwrite the stored velocities with
    // those of frozen bodies.
    if (std::exchange(rgdPause_, isr) == isr) return;
    velocitiesAtPause_.resize(rgdRigis.size());
    for (size_t i = 0; i < rgdRigis.size(); ++i) {
        RigidBody& bone = *rgdRigis[i];
        if (isr) velocitiesAtPause_[i] = bone.Velocity();
        bone.SetKinematic(isr);
        if (!isr) bone.SetVelocity(velocitiesAtPause_[i]);
    }
}

Vec3 SkaterState::GetHipPosition() const {
    return rgdRigis.empty() ? Object().Position() : rgdRigis.front()->Object().Position();
}

std::vector<Transform> SkaterState::BonePoses() const {
    std::vector<Transform> poses;
    for (const Handle<RigidBody>& bone : rgdRigis) poses.push_back(bone->Object().Local());
    return poses;
}

void SkaterState::PoseBones(const std::vector<Transform>& poses) {
    // rgdRigis must be at least as long as the saved list; an empty list moves nothing.
    for (size_t i = 0; i < poses.size(); ++i) rgdRigis[i]->Object().SetLocal(poses[i]);
}

}  // namespace tw
