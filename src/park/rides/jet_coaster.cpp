/*
 * Runs a coaster car by an animation clip and holds the skater in its seat. Boarding makes the
 * skater a kinematic child of the car and starts the clip; each stay step then shakes the camera
 * and sets the sound by the car's speed. An ollie out of the trigger ends the ride through outJet,
 * and the skater's ActLeaveRide does so through ReturnToStation.
 */
#include "park/rides/jet_coaster.hpp"

#include "engine/anim/animation_player.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "park/rides/seat.hpp"
#include "skater/attitude.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

using enum SkaterState::State;
using View = CameraController::ModeCamera;

constexpr float kFinishedShare = 0.99f;
constexpr int kLevelsBelowRoot = 4;

/// A stretch of the track, as seen from above.
struct Stretch {
    float fromX, toX, fromZ, toZ;

    bool Holds(Vec3 point) const { return IsBetween(point.x, fromX, toX) && IsBetween(point.z, fromZ, toZ); }
};

/// The car leaps a gap in silence, and comes down hard.
constexpr Stretch kLeap{65, 76.5f, -32, -8};
constexpr Stretch kLanding{76.5f, 82, -8, -1.5f};
constexpr float kLandingShake = 5;
constexpr float kLandingLoudness = 2;
constexpr float kLandingDipPerMetre = 0.1f;

constexpr float kSpeedPerShake = 1000;
constexpr float kLoudnessPerShake = 100;
constexpr float kStillShakeSquared = 1e-10f;

}  // namespace

void JetCoaster::OnStart() {
    Anm = Object().Get<AnimationPlayer>();
    Anm->Stop();
}

void JetCoaster::StartCoaster() {
    // Only a clip past 99% is rewound; one stopped or running before that goes on from where it
    // is.
    if (Anm->NormalizedTime(nameAnm) > kFinishedShare) Anm->SetNormalizedTime(nameAnm, 0);
    Anm->Play(nameAnm);
}

bool JetCollider::IsTaken() const {
    // Being the seat's child is the sole record of a ride, so boarding and leaving need no flag
    // beside it.
    return sk->Tra->Parent() == &Object();
}

void JetCollider::OnSkaterEnter() {
    if (!seat::IsFreeToBoard(*sk)) return;

    goColliders->SetActive(false);
    // Must be taken before the skater is moved into the seat, since ReturnToStation warps them
    // back here.
    boardedAt_ = sk->Tra->Position();
    sk->Rigi->SetGravity(false);
    sk->Rigi->SetKinematic(true);
    sk->sound->stop();
    sk->Tra->SetPose(Object().Position(), Object().Rotation());
    sk->Tra->SetParent(&Object());

    seat::Board(*sk, AMUSEJET, View::JETCOASTER, *locator);
    // Without this the first step would measure the way from an old place and shake the camera
    // hard.
    prePos = locator->Position();
    sk->ActLeaveRide = WhileAlive([this] { ReturnToStation(); });
    jc->StartCoaster();
}

void JetCollider::OnSkaterStay() {
    if (!IsTaken()) return;

    MeasureShake();
    cam->SetPosRot(locator->Position() + bure, locator->Rotation());
    prePos = locator->Position();
    // The car moves with the frames, so a step may find it where the last one did.
    if (deltaMove <= 0) return;
    const bool isRattling = glm::dot(bure, bure) >= kStillShakeSquared;
    sk->sound->switchTorocco(isRattling, isRattling ? deltaMove * kLoudnessPerShake : 1);
}

void JetCollider::MeasureShake() {
    // The car's speed over 1000: 0.4 covered in 0.02 s gives 0.02, which OnSkaterStay turns into a
    // loudness of 2.
    deltaMove = glm::distance(prePos, locator->Position()) / (Time::Delta() * kSpeedPerShake);
    bure = deltaMove * Vec3{Rng().Value(), Rng().Value(), Rng().Value()};

    const Vec3 place = Object().Position();
    if (kLeap.Holds(place)) {
        // With no shake left, OnSkaterStay takes the car as not rattling, though deltaMove is
        // still above zero.
        bure = kZero;
    } else if (kLanding.Holds(place)) {
        // The dip is deepest where the landing begins, -0.65 at z -8, and fades to nothing at z
        // -1.5.
        bure = bure * kLandingShake + kUp * ((place.z - kLanding.toZ) * kLandingDipPerMetre);
        // Comes after bure is worked out, so it doubles the loudness and leaves the shake alone.
        deltaMove *= kLandingLoudness;
    }
}

void JetCollider::OnSkaterExit() {
    if (IsTaken() && sk->skst->IsIn(OLLIE) && !sk->Rigi->UsesGravity()) outJet();
}

void JetCollider::outJet() {
    SceneObject* root = &Object();
    // The skater goes to the coaster's root, which the clip's car is below, and so no longer moves
    // with the seat.
    for (int level = 0; level < kLevelsBelowRoot; ++level) root = root->Parent();
    sk->Tra->SetParent(root);
    sk->Tra->SetLocalScale(kOne);
    // Out of the loop, one would otherwise come down head first.
    StandUpright(*sk->Tra);
    sk->Rigi->SetGravity(true);
    sk->Rigi->SetKinematic(false);

    seat::Alight(*sk);
    goColliders->SetActive(true);
    sk->sound->switchTorocco(false, 1);
}

void JetCollider::ReturnToStation() {
    // Gives the skater their gravity, parent and controls back first; the warp then starts from a
    // body that is free again.
    outJet();
    sk->Warp(boardedAt_);
}

}  // namespace tw
