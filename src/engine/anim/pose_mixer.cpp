/*
 * Blends poses into a running average and writes the result to the bones. The first `Add` after a
 * `Write` starts a new blend and later ones mix into it. Planted feet are averaged by place as
 * well, and `Write` bends their legs to that place before it sets the bones.
 */
#include "engine/anim/pose_mixer.hpp"

#include "engine/anim/two_bone_ik.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

BonePose Mixed(const BonePose& from, const BonePose& to, float share) {
    return {Lerp(from.position, to.position, share), Nlerp(from.rotation, to.rotation, share)};
}

}  // namespace

PoseMixer::PoseMixer(std::vector<SceneObject*> bones)
    : bones_(std::move(bones)), parents_(bones_.size()), mixed_(bones_.size()), sampled_(bones_.size()) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        // Only the direct parent counts; a bone without one in the list is topmost. Later changes
        // of parent go unnoticed.
        const auto parent = std::ranges::find(bones_, bones_[i]->Parent());
        if (parent != bones_.end()) parents_[i] = parent - bones_.begin();
    }
}

void PoseMixer::Add(const Clip& clip, float time, float weight) {
    if (poseCount_++ == 0) {
        totalWeight_ = weight;
        return clip.sample(time, mixed_);
    }
    clip.sample(time, sampled_);
    totalWeight_ += weight;
    // Weights of 0.5, 0.3 and 0.2 give shares of 0.375 and then 0.2, which leaves each pose its
    // own weight. The first weight must be above 0.
    const float share = weight / totalWeight_;
    // Must run before `mixed_` changes: at the second pose it still holds the first alone.
    for (Foot& foot : feet_) {
        if (poseCount_ == 2) foot.place = Placed(mixed_, foot.bone);
        foot.place = Mixed(foot.place, Placed(sampled_, foot.bone), share);
    }
    for (size_t i = 0; i < mixed_.size(); ++i) mixed_[i] = Mixed(mixed_[i], sampled_[i], share);
}

void PoseMixer::Write() {
    if (poseCount_ > 1) {
        for (const Foot& foot : feet_) BendLegTo(foot);
    }
    poseCount_ = 0;
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i]->SetLocal({mixed_[i].position, mixed_[i].rotation, bones_[i]->LocalScale()});
    }
}

BonePose PoseMixer::Placed(std::span<const BonePose> pose, std::optional<size_t> bone) const {
    if (!bone) return {};
    const BonePose above = Placed(pose, parents_[*bone]);
    return {above.position + above.rotation * pose[*bone].position, above.rotation * pose[*bone].rotation};
}

void PoseMixer::BendLegTo(const Foot& foot) {
    // The foot needs two ancestors in the list; `value` throws otherwise.
    const size_t shin = parents_[foot.bone].value(), thigh = parents_[shin].value();
    const BonePose hip = Placed(mixed_, thigh), knee = Placed(mixed_, shin);
    const Vec3 upper = knee.position - hip.position, lower = knee.rotation * mixed_[foot.bone].position;

    // The whole leg swings to its new place first, so that the knee stays a hinge.
    const Quat swing = FromToRotation(upper + lower, foot.place.position - hip.position);
    // The pole, `upper - lower`, points from the middle of the hip-foot line to the knee, which
    // keeps the bend on its side.
    const BentLimb leg = SolveTwoBones(hip.position, glm::length(upper), glm::length(lower),
                                       foot.place.position, swing * (upper - lower));
    const Quat thighTurn = FromToRotation(swing * upper, leg.joint - hip.position) * swing * hip.rotation;
    const Quat shinTurn = FromToRotation(swing * lower, leg.end - leg.joint) * swing * knee.rotation;
    // Turns go back from the common space to each parent's. Lengths stay, so a place out of reach
    // is only approached.
    mixed_[thigh].rotation = glm::conjugate(Placed(mixed_, parents_[thigh]).rotation) * thighTurn;
    mixed_[shin].rotation = glm::conjugate(thighTurn) * shinTurn;
    mixed_[foot.bone].rotation = glm::conjugate(shinTurn) * foot.place.rotation;
}

}  // namespace tw
