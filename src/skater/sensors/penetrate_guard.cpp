/*
 * Moves a skater that this device runs 0.2 backwards at each contact with a park object, jump
 * triggers excepted.
 */
#include "skater/sensors/penetrate_guard.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_state.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

constexpr float kBackOff = 0.2f;

}  // namespace

void PenetrateGuard::OnTriggerStay(Collider& other) {
    if (!skater || skater->IsOtherPeer) return;
    if (surface::IsParkObject(other.Object()) && !surface::IsJumpTrigger(other.Object())) touchJib();
}

void PenetrateGuard::touchJib() {
    const bool isOnFoot = !skater->IsAi && skater->skrun->OnRun;
    if (!isOnFoot && skater->skst->IsIn(SkaterState::State::COFFIN)) return;

    skater->Tra->Move(skater->Tra->Forward() * -kBackOff);
    // A rider also loses its velocity, which would drive it back in; on foot only the position
    // changes.
    if (!isOnFoot) skater->Rigi->SetVelocity(kZero);
}

}  // namespace tw
