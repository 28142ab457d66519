/*
 * Drives two kinds of bear by trigger: one leaps when a fast skater comes near, the other knocks
 * the skater down and has them stood up later. Both tell the skater by the names of sensor
 * objects, whose parent holds the skater's components, and keep the handle they first find.
 */
#include "park/rides/bears.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr std::string_view kTorsoSensor = "penetrateGuard";
constexpr std::string_view kBodySensor = "CenterOfBalance";

constexpr float kSeatedHeight = 0.1f;
constexpr float kStartlingSpeed = 10;
constexpr float kLeapHeight = 10;
constexpr float kLeapSpeed = 20;
constexpr float kSinkSpeed = 5;

constexpr float kPunchReachHeight = 0.9f;
constexpr float kPunchLift = 1;
constexpr float kPunchForce = 15000;
constexpr float kKnockedDownSeconds = 2;
constexpr float kGetUpLift = 2;

}  // namespace

void DBearCollider::OnCreate() {
    Tra = Object().Parent()->Parent();
}

void DBearCollider::OnTriggerEnter(Collider& other) {
    const SceneObject& sensor = other.Object();
    if (sensor.name != kTorsoSensor && sensor.name != kBodySensor) return;
    // A bear still in the air can't be startled again, so deltaY isn't reset halfway through a
    // leap.
    if (Tra->Position().y > kSeatedHeight) return;
    if (!skRigi) skRigi = sensor.Parent()->Get<RigidBody>();
    if (skRigi->Speed() <= kStartlingSpeed) return;
    // Starts the count for a new leap. OnFrame carries the rise on until it passes 10, which at 20
    // a second takes about half a second. Sinking back at 5 a second takes about two.
    deltaY = 0;
    Rise();
}

void DBearCollider::OnFrame() {
    if (IsBetween(deltaY, 0, kLeapHeight)) return Rise();
    if (Tra->Position().y > kSeatedHeight) Tra->Move(-kUp * (kSinkSpeed * Time::Delta()));
}

void DBearCollider::Rise() {
    const float rise = kLeapSpeed * Time::Delta();
    Tra->Move(kUp * rise);
    deltaY += rise;
}

void RBearCollider::OnTriggerEnter(Collider& other) {
    if (other.Object().name != kTorsoSensor) return;
    if (!sk) sk = other.Object().Parent()->Get<Skater>();
    if (!IsInMode(sk->cameraController, CameraController::ModeCamera::SKATE)) return;
    // Whoever is 0.9 up or higher passes over the punch, and one who is already down isn't hit
    // twice.
    if (sk->Tra->Position().y >= kPunchReachHeight || sk->skst->IsIn(FALLOVER)) return;

    if (sk->IsMirrored()) sk->SwitchStance();
    sk->Tra->Move(kUp * kPunchLift);
    sk->Rigi->AddForce(kUp * kPunchForce);
    sk->receiveRgd(true, sk->Rigi->Velocity());
    CallLater("rgdBack", kKnockedDownSeconds, [this] { rgdBack(); });
}

// Relies on sk, which OnTriggerEnter sets before it schedules this call.
void RBearCollider::rgdBack() {
    sk->Tra->Move(kUp * kGetUpLift);
    sk->receiveRgd(false, kZero);
}

}  // namespace tw
