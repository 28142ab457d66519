/*
 * Streams a skater's pose through its NetView and moves the copies of remote skaters. Observe gets
 * one function that packs the current pose and one that hands an arriving pose to Take, which sets
 * the target that OnFrame follows.
 */
#include "skater/third_person_network.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

/// The share of the way to the last record that a copy covers, per second of frame time.
constexpr float kGlideRate = 10;

}  // namespace

void ThirdPersonNetwork::OnCreate() {
    view_ = Object().Get<NetView>();
    if (view_->ViewId() != 0) Object().name += std::to_string(view_->ViewId());
    view_->Observe(
        *this, [this] { return rooms::Pack(Object().Position(), Object().Rotation()); },
        [this](Vec3 position, Quat rotation) { Take(position, rotation); });
}

void ThirdPersonNetwork::OnNetInstantiate() {
    Object().Get<Skater>().SyncEditSkater();
}

void ThirdPersonNetwork::Take(Vec3 position, Quat rotation) {
    correctPlayerPos = position;
    correctPlayerRot = rotation;
    if (!std::exchange(firstTake, false)) return;
    Object().SetPose(position, rotation);
    Object().SkipSmoothing();
}

void ThirdPersonNetwork::OnFrame() {
    if (view_->IsMine() || firstTake) return;
    if (timeWait > 0) {
        timeWait -= Time::Delta();
        return;
    }
    // At 60 frames a second the share is 10/60, so a sixth of the remaining gap closes each frame.
    // From 0.1 s a frame the clamp holds it at 1, which keeps the copy from overshooting.
    const float share = Clamp01(kGlideRate * Time::Delta());
    SceneObject& copy = Object();
    copy.SetPose(Lerp(copy.Position(), correctPlayerPos, share),
                 Nlerp(copy.Rotation(), correctPlayerRot, share));
}

}  // namespace tw
