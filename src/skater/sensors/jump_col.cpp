/*
 * Pushes a skater who drops on to the pad back along the pad's up axis. Entry decides who is
 * accepted, and each stay of that same object then adds force. The frame clock forgets the skater
 * about a second after entry, so that later stays do nothing.
 */
#include "skater/sensors/jump_col.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

constexpr float kReach = 5;  // At scale 1.
constexpr float kMinEntryDegrees = 100;
constexpr float kCatchForce = 10000;
constexpr float kThrowForce = 12000;
constexpr float kThrowMaxSpeed = 20;
constexpr float kStepsPerSecond = 50;
constexpr float kJustAccepted = 0.01f;
constexpr float kMemorySeconds = 1;

}  // namespace

float JumpCol::AngleOfMotion() const {
    return AngleBetween(Object().Up(), Direction(currentSkater->Rigi->Velocity()));
}

void JumpCol::OnTriggerEnter(Collider& other) {
    const SceneObject* pad = Object().Parent();
    if (!pad || !surface::IsSkater(other.Object())) return;
    // The reach grows with the pad: at scale 2 a skater up to 10 away is let in.
    if (glm::distance(other.Object().Position(), Object().Position()) > kReach * pad->LocalScale().x) return;

    setTargetSkater(other.Object());
    if (currentSkater && !currentSkater->IsOtherPeer && AngleOfMotion() >= kMinEntryDegrees) {
        // A value above 0 starts the clock, because OnFrame takes 0 for idle.
        timeBounding_ = kJustAccepted;
    } else {
        ForgetSkater();
    }
}

void JumpCol::OnTriggerStay(Collider& other) {
    if (!currentSkater || &currentSkater->Object() != &other.Object()) return;

    const bool isSinking = AngleOfMotion() > 90;
    if (!isSinking && currentSkater->Speed() >= kThrowMaxSpeed) return;
    // A skater moving away from the pad gets no more push from speed 20 on. A delta of 0.02 makes
    // the factor 1.
    const float force = (isSinking ? kCatchForce : kThrowForce) * Time::Delta() * kStepsPerSecond;
    currentSkater->Rigi->AddForce(Object().Up() * force);
}

void JumpCol::OnFrame() {
    if (timeBounding_ <= 0) return;
    timeBounding_ += Time::Delta();
    if (timeBounding_ <= kMemorySeconds) return;
    timeBounding_ = 0;
    ForgetSkater();
}

}  // namespace tw
