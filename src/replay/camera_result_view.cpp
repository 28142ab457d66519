#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

constexpr float kChestHeight = 0.9f;  ///< Metres above the feet, where the camera aims.
constexpr float kDistance = 3.4f;     ///< From the chest to the camera, along the ground,
constexpr float kRise = 0.5f;         ///< and of the camera above the chest;
/// and, where something is in the way from there, nearer and higher.
constexpr std::pair<float, float> kShots[] = {{kDistance, kRise}, {2.6f, 1}, {2, 1.6f}, {2.4f, 2.6f}};
constexpr int kBearings = 12;         ///< Sides from which the skater is tried.
constexpr float kBackdropDepth = 25;  ///< Open park beyond this is as good as any more.
constexpr float kFrontBonus = 2;      ///< Metres of depth that the skater's face is worth.
constexpr int kBackdropColumns = 9;   ///< Lines cast across the picture to measure its depth,
/// at these heights, as shares of half the picture's height above its middle.
constexpr float kBackdropRows[] = {-0.3f, 0, 0.4f, 0.8f};
/// Up share of a normal beyond which a surface is level: the floor, which is open park, or a deck or a
/// rail's top seen from below, which stands in the way of little.
constexpr float kLevelFacing = 0.5f;
constexpr float kClearance = 0.4f;  ///< Room kept round the camera.
/// Metres above the feet, from the board to the head, each of which the camera must see.
constexpr float kSeenHeights[] = {0.15f, 0.5f, 1.5f};

/// How deep the picture is, on the whole, from an eye looking that way: the mean distance to the walls
/// that the lines across it meet. A wall counts from behind as well: the outside of a bowl is drawn,
/// though only its inside stops a skater.
float BackdropDepth(Physics& physics, Vec3 eye, Quat view, Vec2 halfTangents) {
    float sum = 0;
    int count = 0;
    for (int column = 0; column < kBackdropColumns; ++column) {
        const float x = 2 * static_cast<float>(column) / (kBackdropColumns - 1) - 1;
        for (const float y : kBackdropRows) {
            const Vec3 way = view * glm::normalize(Vec3(x * halfTangents.x, y * halfTangents.y, 1));
            const RayHit hit = physics.SightLine(eye, way, kBackdropDepth);
            sum += !hit || std::abs(hit.normal.y) > kLevelFacing ? kBackdropDepth : hit.distance;
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

}  // namespace

void CameraController::SetResultPosition(float screenX) {
    const Vec3 feet = skater->Object().Position(), chest = feet + kUp * kChestHeight;
    const Vec3 facing = Flat(skater->Object().Forward());
    Physics& physics = GetScene().Get<Physics>();

    // The camera turns away from the skater by as much as puts it at screenX.
    const Vec2 pixels = mainCam->PixelSize();
    const float halfHeight = std::tan(Radians(mainCam->fieldOfView / 2));
    const Vec2 halfTangents(halfHeight * pixels.x / pixels.y, halfHeight);
    resultAngle_ = Degrees(std::atan((2 * screenX - 1) * halfTangents.x));

    // Each side, from farther and lower first; nearer and higher where a rim or a rail is in the way.
    // Among the sides from which all of the skater is seen, the one whose picture is deepest.
    float bestScore = -1;
    int fewestHidden = std::numeric_limits<int>::max();
    for (const auto& [distance, rise] : kShots) {
        for (int bearing = 0; bearing < kBearings; ++bearing) {
            const Vec3 out = AngleAxis(360.0f * static_cast<float>(bearing) / kBearings, kUp) * facing;
            const Vec3 offset = out * distance + kUp * rise;
            // Not from inside or behind anything: a wall or a ramp between would be all that the player saw.
            const Vec3 eye = chest + offset;
            const bool isCramped =
                static_cast<bool>(physics.SphereCast(chest, kClearance, offset, glm::length(offset)));
            const int hidden =
                static_cast<int>(isCramped) +
                static_cast<int>(std::ranges::count_if(kSeenHeights, [&](float height) {
                    const Vec3 part = feet + kUp * height;
                    return static_cast<bool>(physics.Raycast(eye, part - eye, glm::distance(part, eye)));
                }));
            if (hidden > fewestHidden) continue;
            // The whole picture, as the camera will frame it, and not the one line behind the skater.
            const Quat view = AngleAxis(-resultAngle_, kUp) * LookRotation(chest - eye);
            const float score = BackdropDepth(physics, eye, view, halfTangents) +
                                kFrontBonus * std::max(0.0f, glm::dot(out, facing));
            if (hidden == fewestHidden && score <= bestScore) continue;
            std::tie(fewestHidden, bestScore) = std::pair(hidden, score);
            resultOffset_ = offset + kUp * kChestHeight;
        }
        if (fewestHidden == 0) break;
    }
    FrameResult();
}

void CameraController::FrameResult() {
    const Vec3 feet = skater->Object().Position();
    const Vec3 eye = feet + *resultOffset_;
    const Quat atSkater = LookRotation(feet + kUp * kChestHeight - eye);
    Object().SetPose(eye, AngleAxis(-resultAngle_, kUp) * atSkater);
}

}  // namespace tw
