#include <algorithm>
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

constexpr float kChestHeight = 0.9f;  ///< Metres above the feet, where the camera aims.
constexpr float kDistance = 3.4f;     ///< From the chest to the camera, along the ground.
constexpr float kRise = 0.5f;         ///< Of the camera above the chest.
constexpr int kBearings = 12;         ///< Sides from which the skater is tried.
constexpr float kBackdropDepth = 25;  ///< Open park beyond this is as good as any more.
constexpr float kFrontBonus = 2;      ///< Metres of depth that the skater's face is worth.
constexpr float kClearance = 0.4f;    ///< Room kept round the camera.
/// Metres above the feet, from the board to the head, each of which the camera must see.
constexpr float kSeenHeights[] = {0.15f, 0.5f, 1.5f};

}  // namespace

void CameraController::SetResultPosition(float screenX) {
    const Vec3 feet = skater->Object().Position(), chest = feet + kUp * kChestHeight;
    const Vec3 facing = Flat(skater->Object().Forward());
    Physics& physics = GetScene().Get<Physics>();

    float bestScore = -1;
    for (int bearing = 0; bearing < kBearings; ++bearing) {
        const Vec3 out = AngleAxis(360.0f * static_cast<float>(bearing) / kBearings, kUp) * facing;
        const Vec3 offset = out * kDistance + kUp * kRise;
        // Not from inside or behind anything: a wall or a ramp between would be all that the player saw.
        const Vec3 eye = chest + offset;
        const auto isHidden = [&](float height) {
            const Vec3 part = feet + kUp * height;
            return static_cast<bool>(physics.Raycast(part, eye - part, glm::distance(part, eye)));
        };
        if (physics.SphereCast(chest, kClearance, offset, glm::length(offset)) ||
            std::ranges::any_of(kSeenHeights, isHidden)) {
            continue;
        }
        const RayHit behind = physics.Raycast(chest, -out, kBackdropDepth);
        const float depth = behind ? behind.distance : kBackdropDepth;
        const float score = depth + kFrontBonus * std::max(0.0f, glm::dot(out, facing));
        if (score <= bestScore) continue;
        bestScore = score;
        resultOffset_ = offset + kUp * kChestHeight;
    }
    if (!resultOffset_) resultOffset_ = facing * kDistance + kUp * (kChestHeight + kRise);

    // The camera turns away from the skater by as much as puts it at screenX.
    const Vec2 pixels = mainCam->PixelSize();
    const float halfWidth = std::tan(Radians(mainCam->fieldOfView / 2)) * pixels.x / pixels.y;
    resultAngle_ = Degrees(std::atan((2 * screenX - 1) * halfWidth));
    FrameResult();
}

void CameraController::FrameResult() {
    const Vec3 feet = skater->Object().Position();
    const Vec3 eye = feet + *resultOffset_;
    const Quat atSkater = LookRotation(feet + kUp * kChestHeight - eye);
    Object().SetPose(eye, AngleAxis(-resultAngle_, kUp) * atSkater);
}

}  // namespace tw
