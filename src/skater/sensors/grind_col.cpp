/*
 * Lets skaters grind along one rail or edge. Entry decides: a skater joins riders_ only if its
 * grind accepts the direction and the contact point is not too high. Stay and exit are passed on
 * for listed riders alone, so one who was refused must enter again to be considered.
 */
#include "skater/sensors/grind_col.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

constexpr float kMaxStepUp = 0.3f;

}  // namespace

void GrindCol::setDir() {
    const Vec3 angles = Object().EulerAngles();
    isSlope = isSlope || angles.x != 0;
    dir = {0, angles.y + 90, angles.x != 0 ? angles.z : 0};
}

void GrindCol::SetEdgeScale() {
    const float width = Object().WorldScale().x;
    if (!IsScaleAdjust || OriginalScale.x >= width) return;
    // An original width of 0.2 stretched to 0.4 becomes 0.1 here, which the same stretch brings
    // back to 0.2.
    Object().SetLocalScale({OriginalScale.x * OriginalScale.x / width, OriginalScale.y, OriginalScale.z});
}

void GrindCol::OnTriggerEnter(Collider& other) {
    if (!surface::IsSkater(other.Object())) return;
    setTargetSkater(other.Object());
    Skater* skater = currentSkater.Get();
    // This comes before the checks, so a skater who is now refused loses an earlier place, and
    // nobody is listed twice.
    std::erase_if(riders_, [skater](const Handle<Skater>& rider) { return !rider || rider == skater; });
    if (!skater || skater->IsOtherPeer ||
        IsInMode(skater->cameraController, CameraController::ModeCamera::CART)) {
        return;
    }

    setDir();
    if (!skater->grind->IsGrind(dir.y, type)) return;

    const Vec3 position = other.Object().Position();
    const Vec3 point = ContactPoint(position);
    if (point.y - position.y > kMaxStepUp) return;
    riders_.emplace_back(skater);
    skater->grind->SetRailContactPoint(point, type);
}

Vec3 GrindCol::ContactPoint(Vec3 skaterPosition) const {
    const Vec3 center = Object().Position(), along = Object().Forward();
    // The skater's position is projected on to the rail's line: 3 along it and 0.4 beside it gives
    // the point 3 along.
    Vec3 point = center + along * glm::dot(skaterPosition - center, along);
    if (isSlope) point.y = std::max(point.y, skaterPosition.y);
    return point;
}

Skater* GrindCol::Rider(const Collider& other) const {
    const auto found = std::ranges::find_if(riders_, [&other](const Handle<Skater>& rider) {
        return rider && &rider->Object() == &other.Object();
    });
    return found == riders_.end() || (*found)->IsOtherPeer ? nullptr : found->Get();
}

void GrindCol::OnTriggerStay(Collider& other) {
    if (Skater* skater = Rider(other)) skater->grind->OnRail(type);
}

void GrindCol::OnTriggerExit(Collider& other) {
    if (Skater* skater = Rider(other)) skater->grind->ExitRail(type);
}

}  // namespace tw
