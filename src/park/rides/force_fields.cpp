/*
 * Applies forces and shifts to a skater in each stay step: a pull toward a globe, a whirl round a
 * tornado and a toss from a swelling hill. The skater's state picks which of them act, and the
 * globe and the hill keep a little state that is reset on entry.
 */
#include "park/rides/force_fields.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "park/rides/scenery_motion.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kCatchForcePerMetre = 1000;
constexpr float kLowestOrbit = 7.1f;
constexpr float kCoreRadius = 5.5f;
constexpr Vec3 kOutOfCore{10, 0, 0};
constexpr float kGlobeGravity = 12;
constexpr float kEscapeAcceleration = 20;
constexpr float kCartShare = 0.5f;

constexpr float kUpdraughtForcePerSecond = 40000;
constexpr float kWhirlPerSecond = 180;

constexpr float kLeastSwell = 0.01f;  // Of the hill's scale, in a step.
constexpr float kMostSwell = 0.1f;
constexpr float kTossForcePerSwell = 35000;

}  // namespace

void RideEarth::OnSkaterEnter() {
    outmode = false;
    // The catch grows with distance: 3 away from the centre gives a force of 3000.
    sk->Rigi->AddForce((Object().Position() - sk->Tra->Position()) * kCatchForcePerMetre);
}

void RideEarth::OnSkaterStay() {
    if (sk->Tra->Position().y < kLowestOrbit) return;
    // Stays set until the next entry, so a crouch now still counts when the ollie comes some steps
    // later.
    if (sk->skst->IsIn(CROUCH)) outmode = true;

    const Vec3 vecDown = Object().Position() - sk->Tra->Position();
    // Inside the core the skater is moved out along x. This also keeps vecDown from being near
    // zero when its direction is taken.
    if (glm::length(vecDown) < kCoreRadius) return sk->Tra->Move(kOutOfCore);

    const Vec3 down = Direction(vecDown);
    if (outmode && sk->skst->IsIn(OLLIE)) {
        sk->Rigi->AddAcceleration(-down * kEscapeAcceleration);
    } else if (IsInMode(sk->cameraController, CameraController::ModeCamera::CART)) {
        sk->Rigi->AddAcceleration((vecUpForce + down) * kCartShare);
    } else {
        // On top of the globe the two leave 12 - 11 = 1 downward. At its side, the 12 points
        // sideways to the centre and the 11 still points up.
        sk->Rigi->AddAcceleration(vecUpForce + down * kGlobeGravity);
    }
}

void Tornado::OnSkaterStay() {
    const Vec3 centre = Object().Position();
    sk->Rigi->AddForce(kUp * (kUpdraughtForcePerSecond * Time::Delta()));
    sk->Tra->TurnAround(centre, kUp, kWhirlPerSecond * Time::Delta());
    // Closes a share of the gap equal to the step's time, so a step of 0.02 s takes off 2% of it.
    sk->Tra->Move(Flat(centre - sk->Tra->Position()) * Time::Delta());
}

void MountCollider::OnSkaterEnter() {
    preH = mt->ScaleHeight;
}

void MountCollider::OnSkaterStay() {
    if (sk->skst->IsIn(AIR, OLLIE, RUNJUMP, COFFINJUMP)) return;
    const float delH = mt->ScaleHeight - std::exchange(preH, mt->ScaleHeight);
    // A swell of 0.05 gives a force of 1750. preH isn't updated in the air, so the upper limit
    // also drops a large difference built up during a jump.
    if (IsBetween(delH, kLeastSwell, kMostSwell)) sk->Rigi->AddForce(kUp * (kTossForcePerSwell * delH));
}

}  // namespace tw
