/*
 * Hangs the cart on the skater who enters it, so that it goes wherever they do, and puts it back
 * when they leave. OnStart keeps the home pose, OnSkaterEnter boards, and OnFrame steers the
 * camera until an ollie calls Leave. Leave is also handed to the skater as ActLeaveRide.
 */
#include "park/rides/cart.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "park/rides/seat.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

using enum SkaterState::State;
using View = CameraController::ModeCamera;

constexpr float kAheadOfSkater = 0.2f;
constexpr float kGoingDown = -0.5f;  // The y of the direction of travel.

}  // namespace

void Cart::OnStart() {
    basePos = Object().Position();
    baseRotation_ = Object().Rotation();
}

void Cart::OnSkaterEnter() {
    if (sk->skst->IsIn(OLLIE) || !seat::IsFreeToBoard(*sk)) return;

    SceneObject& driver = *sk->Tra;
    driver.SetLocalScale(kOne);
    driver.LookAt(Flat(driver.Position() + driver.Forward()));
    Object().SetParent(&driver);
    Object().SetLocal({kForward * kAheadOfSkater, FromEuler({0, -90, 0})});

    seat::Board(*sk, AMUSECART, View::CART, *locator);
    sk->sound->switchRide(false, 1);
    sk->ActLeaveRide = WhileAlive([this] { Leave(); });
}

void Cart::OnFrame() {
    if (!sk || !IsInMode(sk->cameraController, View::CART)) return;
    if (sk->skst->IsIn(OLLIE)) return Leave();

    // The direction has length 1, so -0.5 means steeper than 30 degrees downward. A velocity of
    // (3, -2, 0) gives -0.55 and picks underLocator.
    const bool isGoingDown = Direction(sk->Rigi->Velocity()).y < kGoingDown;
    sk->cameraController->UpdRotCart((isGoingDown ? underLocator : locator)->Rotation());
}

void Cart::Leave() {
    seat::Alight(*sk);
    // The cart must come off the driver before its pose is restored, or it would keep following
    // them.
    Object().SetParent(sk->Tra->Parent());
    Object().SetLocalScale(kOne);
    Object().SetPose(basePos, baseRotation_);
    sk->sound->switchCart(false, 1);
}

}  // namespace tw
