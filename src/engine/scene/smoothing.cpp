/*
 * Draws objects between physics steps by taking back part of the last step's movement. BeginStep
 * and EndStep record the local transform around a step, Drawn blends the two for the frame, and
 * DrawnMatrix combines the result with the parent's. Within a step, the true world values are
 * returned instead.
 */
#include "engine/scene/smoothing.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

constexpr float kTeleportMetres = 3;
/// The dot product of two rotations that are a right angle apart.
constexpr float kTeleportTurnDot = 0.707f;

bool IsLeap(Vec3 from, Vec3 to) {
    return glm::distance(from, to) > kTeleportMetres;
}

bool IsLeap(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between them: cos 45° = 0.707.
    return std::abs(glm::dot(from, to)) < kTeleportTurnDot;
}

}  // namespace

Transform SceneObject::Smoothing::Drawn(const Transform& present) const {
    const float fraction = Time::StepFraction();
    Transform drawn = present;
    if (!IsLeap(before.position, after.position) && !IsLeap(after.position, present.position)) {
        // After a step from 0 to 1, a fraction of 0.25 draws an object now at 1 at 0.25. A small
        // move made since the step shows at once.
        drawn.position -= (after.position - before.position) * (1 - fraction);
    }
    // Blending a scale from 1 to -1 would pass through zero and flatten the object for a moment.
    const bool isMirroredAnew = before.scale.x * present.scale.x < 0;
    if (isMirroredAnew) return drawn;

    if (!IsLeap(before.rotation, after.rotation) && !IsLeap(after.rotation, present.rotation)) {
        drawn.rotation = Nlerp(before.rotation, after.rotation, fraction) * glm::conjugate(after.rotation) *
                         present.rotation;
    }
    drawn.scale -= (after.scale - before.scale) * (1 - fraction);
    return drawn;
}

void SceneObject::SetSmoothed(bool isSmoothed) {
    if (!smoothing_ && !isSmoothed) return;
    if (!smoothing_) {
        // Starts switched off, so that the exchange below sees a change and SkipSmoothing fills in
        // both transforms.
        smoothing_ = std::make_unique<Smoothing>(Smoothing{.isOn = false});
        scene_.smoothed_.emplace_back(this);
    }
    if (std::exchange(smoothing_->isOn, isSmoothed) != isSmoothed) SkipSmoothing();
}

void SceneObject::SkipSmoothing() {
    if (!smoothing_) return;
    smoothing_->before = smoothing_->after = local_;
    Visit([](SceneObject& object) { object.drawnFrame_ = -1; });
}

void SceneObject::BeginStep() {
    if (smoothing_->isOn) smoothing_->before = smoothing_->after = local_;
}

void SceneObject::EndStep() {
    if (smoothing_->isOn) smoothing_->after = local_;
}

const Mat4& SceneObject::DrawnMatrix() const {
    // Reading the world matrix first makes sure that the next move is noticed.
    const Mat4& world = WorldMatrix();
    if (Time::IsInStep()) return world;

    if (std::exchange(drawnFrame_, Time::FrameCount()) != Time::FrameCount()) {
        const bool isSmoothed = smoothing_ && smoothing_->isOn;
        // Must come before the parent's isDrawnApart_ is read, because this call brings that flag
        // up to date for the frame.
        const Mat4* above = parent_ ? &parent_->DrawnMatrix() : nullptr;
        isDrawnApart_ = isSmoothed || (parent_ && parent_->isDrawnApart_);
        if (isDrawnApart_) {
            drawn_ = (isSmoothed ? smoothing_->Drawn(local_) : local_).Matrix();
            if (above) drawn_ = *above * drawn_;
        }
    }
    return isDrawnApart_ ? drawn_ : world;
}

Quat SceneObject::DrawnRotation() const {
    if (Time::IsInStep()) return Rotation();
    const Quat local = smoothing_ && smoothing_->isOn ? smoothing_->Drawn(local_).rotation : local_.rotation;
    return parent_ ? parent_->DrawnRotation() * local : local;
}

}  // namespace tw
