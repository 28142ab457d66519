/*
 * Drives the skater while it sits in a cart. SitDown first clears whatever trick, combo or landing
 * was under way, and fUpdCart then runs the cart step by step: drag, tilt to the ground, stick
 * input, and last the removal of sideways slip.
 */
#include <algorithm>

#include "engine/physics/rigid_body.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "skater/stick.hpp"
#include "skater/surfaces.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

constexpr float kTrackReach = 2;
constexpr float kTrackEase = 0.1f;
constexpr float kTopSpeed = 20;
constexpr float kThrottleForce = 500;
constexpr float kBrakeDivisor = 1.05f;
constexpr float kRollingDivisor = 1.001f;
constexpr float kTurnPerStickDegree = 0.02f;

/// Above a speed, grass divides it by so much in every step.
struct GrassDrag {
    float above, divisor;
};
// The first match wins, so the speeds must fall from row to row. A speed of 12 uses 1.03 and
// becomes about 11.65; a cart at rest matches no row.
constexpr GrassDrag kGrassDrags[] = {{15, 1.04f}, {10, 1.03f}, {5, 1.02f}, {0, 1.01f}};

void DragOnGrass(RigidBody& cart) {
    const float speed = glm::length(cart.Velocity());
    const GrassDrag* drag =
        std::ranges::find_if(kGrassDrags, [=](GrassDrag each) { return speed > each.above; });
    if (drag != std::end(kGrassDrags)) cart.SetVelocity(cart.Velocity() / drag->divisor);
}

void Drive(RigidBody& cart, Vec2 stickPosition) {
    if (!stick::IsBeyond(stickPosition, stick::kDeadZone)) {
        return cart.SetVelocity(cart.Velocity() / kRollingDivisor);
    }

    const float angle = stick::Angle(stickPosition);
    const float speed = glm::length(cart.Velocity());
    if (stick::IsForward(angle)) {
        // The limit stops the push, not the cart: a slope can still take it beyond kTopSpeed.
        if (speed < kTopSpeed) cart.AddForce(cart.Object().Forward() * kThrottleForce);
    } else if (stick::IsBack(angle) && speed > 0) {
        cart.SetVelocity(cart.Velocity() / kBrakeDivisor);
    } else {
        // A stick angle of 90 turns the cart by 1.8 degrees in a step.
        cart.Object().Turn({0, angle * kTurnPerStickDegree, 0});
    }
}

}  // namespace

void Skater::SitDown() {
    // A landing just before would otherwise still be scored with the skater already seated.
    CancelCall("scoreEndTrick");
    CancelCall("putScore");
    ToManual(false, true);
    DropCombo();
    ClearSpin();
    ReleaseOllie();
    TrickInfoOnAir = nullptr;
    IsNollie = IsPauseTrick = false;
    DisHigh = 0;
    skeui->setBtns(true);
}

void Skater::fUpdCart() {
    soundSwitchCart(true, Speed());
    // Without ground in reach the cart is neither steered nor slowed here.
    if (!Cast(CenterOfBalance->Position(), -kUp, kTrackReach)) return;

    if (surface::IsGrass(*hit_.object)) DragOnGrass(*Rigi);
    EaseToward(*Tra, GroundRotation(hit_.normal, Tra->EulerAngles().y), kTrackEase);
    Drive(*Rigi, VecPush);
    // Comes after Drive has turned the cart, so the speed follows the new heading instead of
    // sliding on along the old one.
    Rigi->SetVelocity(WithoutPartAlong(Rigi->Velocity(), Tra->Right()));
}

}  // namespace tw
