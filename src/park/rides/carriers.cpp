/*
 * Carries a skater along with moving rides by shifting their position in each stay step, as far as
 * the ride itself has moved or turned. The platform, ship and carousel remember a position from
 * the step before, and set or clear it on entry so that an old one isn't used. The cabin only
 * swaps its material.
 */
#include "park/rides/carriers.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kFlingForcePerMetre = 3000;
constexpr float kShipCarry = 1.2f;
constexpr float kShipGravity = 10;
constexpr float kUnsetSquared = 1e-10f;

constexpr float kPumpRisingSpeed = 2;
constexpr float kPumpGainPerSecond = 0.5f;
constexpr float kBoostRisingSpeed = 5;
constexpr float kBoostForcePerSecond = 20000;
constexpr float kRoofHeight = 5;
constexpr float kRoofTurnPerSecond = 25;
constexpr float kMostFollowedDegrees = 3;
constexpr float kFollowPerSecond = 45;

}  // namespace

void Riding::OnSkaterEnter() {
    // On every entry, or the way that it has gone meanwhile would be added at once.
    prePos = Object().Position();
}

void Riding::OnSkaterStay() {
    const Vec3 position = Object().Position();
    // The exchange stores the new position and yields the old one. A platform that went from x 2
    // to 2.1 moves the skater by 0.1.
    sk->Tra->Move(position - std::exchange(prePos, position));
}

void Gondora::OnSkaterEnter() {
    GonRen->materials = {AlpMat};
}

void Gondora::OnSkaterExit() {
    GonRen->materials = {DefMat};
}

void RideShip::OnSkaterEnter() {
    prePosR = delPos = kZero;
}

void RideShip::OnSkaterStay() {
    if (sk->skst->IsIn(AIR, OLLIE, RUNJUMP, COFFINJUMP)) {
        // In the air the deck's last movement becomes a push, without its downward part: (0.1,
        // -0.2, 0) gives a force of (300, 0, 0).
        sk->Rigi->AddForce(Vec3(delPos.x, std::max(delPos.y, 0.0f), delPos.z) * kFlingForcePerMetre);
        // Marks the carry as broken off, so the first step after landing only records positions
        // and doesn't add the deck's movement during the flight.
        prePosR = kZero;
        return;
    }
    if (glm::dot(prePosR, prePosR) >= kUnsetSquared) Carry();
    prePosR = TraR->Position();
    prePosL = TraL->Position();
}

void RideShip::Carry() {
    const Vec3 right = TraR->Position(), left = TraL->Position(), skater = sk->Tra->Position();
    const float disR = glm::distance(skater, right), disL = glm::distance(skater, left);
    // Each end's movement is weighted by the distance to the other end, so the nearer one counts
    // more. At 1 from the right and 3 from the left, the right gets 3/4 and the left 1/4.
    delPos = ((right - prePosR) * disL + (left - prePosL) * disR) / (disL + disR);
    sk->Tra->Move(delPos * kShipCarry);
    // On a level deck this leaves 0.19 downward; when the deck tilts, the pull of 10 tilts with
    // it.
    sk->Rigi->AddAcceleration(vecUpForce - Object().Up() * kShipGravity);
}

Vec3 RideCarousel::FromCentre() const {
    return Flat(sk->Tra->Position()) - Object().Position();
}

void RideCarousel::OnSkaterEnter() {
    prePos = FromCentre();
}

void RideCarousel::OnSkaterStay() {
    RigidBody& body = *sk->Rigi;
    if (sk->skst->IsIn(OLLIE, RUNJUMP, COFFINJUMP)) {
        if (body.Velocity().y > kBoostRisingSpeed)
            body.AddForce(kUp * (kBoostForcePerSecond * Time::Delta()));
        return;
    }
    if (sk->skst->IsIn(CROUCH) && body.Velocity().y > kPumpRisingSpeed) {
        body.SetVelocity(body.Velocity() * (1 + kPumpGainPerSecond * Time::Delta()));
    }
    if (sk->Tra->Position().y > kRoofHeight) {
        sk->yy -= kRoofTurnPerSecond * Time::Delta();
    } else {
        TakeRound();
    }
}

void RideCarousel::TakeRound() {
    sk->Tra->TurnAround(Object().Position(), kUp, kDegreesPerSecond * Time::Delta());
    const Vec3 nowPos = FromCentre();
    // The cross product gives the angle its sign: going from +x toward +z counts as positive and
    // lowers yy.
    const float agl = AngleBetween(prePos, nowPos) * (glm::cross(nowPos, prePos).y < 0 ? -1.0f : 1.0f);
    // prePos isn't updated during a jump or above the roof height, so the next angle may span a
    // long way. Larger angles are ignored, or the skater would be spun round.
    if (std::abs(agl) < kMostFollowedDegrees) sk->yy -= kFollowPerSecond * agl * Time::Delta();
    prePos = nowPos;
}

}  // namespace tw
