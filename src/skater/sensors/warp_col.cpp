#include "skater/sensors/warp_col.hpp"

#include "engine/physics/collider.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

/// Long enough that the gate of arrival does not send the skater back. Leaving both gates uses it up.
constexpr float kPauseSeconds = 4;
constexpr float kSecondsOffPerExit = 2;

}  // namespace

void WarpCol::OnTriggerEnter(Collider& other) {
    if (!surface::IsSkater(other.Object())) return;
    setTargetSkater(other.Object());
    if (!currentSkater || currentSkater->TimeBufWarp > 0 || currentSkater->skrep->IsPlaying()) return;

    currentSkater->TimeBufWarp = kPauseSeconds;
    if (ToWarp) {
        currentSkater->Warp(ToWarp->Position());
    } else {
        currentSkater->SeekAndWarp(Object().Position());
    }
}

void WarpCol::OnTriggerExit(Collider& other) {
    if (!surface::IsSkater(other.Object())) return;
    setTargetSkater(other.Object());
    if (currentSkater) currentSkater->TimeBufWarp -= kSecondsOffPerExit;
}

}  // namespace tw
