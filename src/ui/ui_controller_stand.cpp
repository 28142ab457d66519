// Where the skater stands while the menus show it.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/drawn_sight.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

using GameMode = DB::GameMode;

constexpr float kHalfWidth = 0.3f, kHalfDepth = 0.2f, kHeight = 1.75f;  ///< The skater's box, in metres.
/// Metres between the heights at which the box is looked at: a first look, and then one fine enough
/// that a rail cannot pass between them.
constexpr float kCoarseStep = 0.25f, kGridStep = 0.05f;
constexpr float kEyeRoom = 0.15f;  ///< Kept round the camera, which must not stand inside anything.
constexpr float kYawStep = 15;     ///< Degrees between the headings that are tried.
constexpr float kUprightDegrees = 10;
constexpr float kShadedYawFrom = 30, kShadedYawTo = 270, kSunnyYaw = 315;  ///< The sun is behind 30 to 270.
constexpr float kFlatGround = 0.97f;  ///< Up share of the ground's normal where the skater may stand.
constexpr float kBodyRoom = 0.45f;    ///< Round the chest, clear of everything.
/// Metres above and below the skater within which the ground of a new stand is looked for: a step up or
/// down, and not the roof of a ride or a stand's top.
constexpr float kStepUp = 1.2f, kStepDown = 3;
/// Metres beyond the farthest stand that the menu's views reach.
constexpr float kViewReach = 8;
constexpr float kRingStep = 2;  ///< Metres between the rings of places that are tried.
constexpr int kRings = 10, kPlacesOnRing = 12;

/// Points of the skater's box that the camera must see: a grid through its middle, from board to head,
/// so many metres apart, and the corners.
std::vector<Vec3> BoxPoints(Vec3 feet, float yaw, float spacing) {
    const Quat turn = AngleAxis(yaw, kUp);
    std::vector<Vec3> points;
    for (float height = 0.1f; height < kHeight + 0.01f; height += spacing) {
        for (const float x : {-kHalfWidth, 0.0f, kHalfWidth})
            points.push_back(feet + turn * Vec3(x, height, 0));
        for (const float z : {-kHalfDepth, kHalfDepth}) points.push_back(feet + turn * Vec3(0, height, z));
    }
    return points;
}

bool IsSolid(const Collider* collider) {
    return !collider->IsTrigger();
}

/// What is drawn round `centre` in the frame, skaters left out: a cart, a car or a pennant that no
/// skater meets hides it from the camera all the same.
DrawnSight DrawnRound(Scene& scene, Vec3 centre, float reach) {
    DrawList list;
    list.view.layers = kAllLayers & ~(MaskOf(Layer::Skater) | MaskOf(Layer::Preview));
    scene.Get<Stage>().Collect(list,
                               [](const Drawable& each) { return !each.Object().FindInParents<Skater>(); });
    return DrawnSight(list, centre, reach);
}

}  // namespace

void UIController::LookToLight() {
    if (DB::instance().gameMode == GameMode::TOLL) return;
    Skater& me = Own();
    const Vec3 angles = me.Object().EulerAngles();
    const bool isUpright = std::abs(SignedDegrees(angles.x)) < kUprightDegrees &&
                           std::abs(SignedDegrees(angles.z)) < kUprightDegrees;
    if (isUpright && IsBetween(angles.y, kShadedYawFrom, kShadedYawTo)) {
        me.Object().SetEulerAngles({angles.x, kSunnyYaw, angles.z});
    }
}

int UIController::HiddenSightlines(const DrawnSight& drawn, Vec3 feet, float yaw, float spacing, int enough) {
    Physics& physics = GetScene().Get<Physics>();
    const std::vector<Vec3> points = BoxPoints(feet, yaw, spacing);
    int hidden = 0;
    for (const Vec3& eye : cameraController->MenuEyes(feet, yaw)) {
        if (std::ranges::any_of(physics.OverlapSphere(eye, kEyeRoom), IsSolid)) {
            hidden += static_cast<int>(points.size());
        } else {
            for (const Vec3& point : points) {
                hidden +=
                    drawn.IsCut(eye, point) || physics.SightLine(eye, point - eye, glm::distance(eye, point));
            }
        }
        if (hidden >= enough) break;
    }
    return hidden;
}

void UIController::StandInSight() {
    Skater& me = Own();
    Physics& physics = GetScene().Get<Physics>();
    const Vec3 here = me.Object().Position();
    const float yawHere = me.Object().EulerAngles().y;
    const DrawnSight drawn = DrawnRound(GetScene(), here, kRingStep * kRings + kViewReach);

    // Headings nearest the present first, those with the sun on the face before the rest.
    std::vector<float> yaws;
    for (int step = 0; step < 360 / kYawStep; ++step) {
        const float off = kYawStep * static_cast<float>((step + 1) / 2) * (step % 2 == 0 ? 1.0f : -1.0f);
        yaws.push_back(WrapDegrees(yawHere + off));
    }
    std::ranges::stable_partition(yaws,
                                  [](float yaw) { return !IsBetween(yaw, kShadedYawFrom, kShadedYawTo); });

    struct Stand {
        Vec3 feet;
        float yaw;
        int hidden;
    };
    std::optional<Stand> best;
    // A heading is first looked at coarsely, which rules out most; only one that passes is looked at
    // closely. Where none passes, the stand is the one that the fewest coarse lines missed.
    const auto tryStand = [&](Vec3 feet) {
        for (const float yaw : yaws) {
            int hidden = HiddenSightlines(drawn, feet, yaw, kCoarseStep,
                                          best ? best->hidden : std::numeric_limits<int>::max());
            if (hidden == 0 && HiddenSightlines(drawn, feet, yaw, kGridStep, 1) > 0) hidden = 1;
            if (!best || hidden < best->hidden) best = Stand{feet, yaw, hidden};
            if (hidden == 0) return true;
        }
        return false;
    };
    // Where it stands already, if it is in sight there; else on flat, open ground nearby.
    if (!tryStand(here)) {
        for (int ring = 1; ring <= kRings; ++ring) {
            bool isFound = false;
            for (int place = 0; place < kPlacesOnRing && !isFound; ++place) {
                const Vec3 way =
                    AngleAxis(360.0f * static_cast<float>(place) / kPlacesOnRing, kUp) * kForward;
                const Vec3 above = here + way * (kRingStep * static_cast<float>(ring)) + kUp * kStepUp;
                const RayHit ground = physics.Raycast(above, -kUp, kStepUp + kStepDown);
                if (!ground || ground.normal.y < kFlatGround) continue;
                const Vec3 feet = ground.point;
                if (std::ranges::any_of(physics.OverlapSphere(feet + kUp * (kBodyRoom + 0.1f), kBodyRoom),
                                        IsSolid))
                    continue;
                isFound = tryStand(feet);
            }
            if (isFound) break;
        }
    }
    if (glm::distance(best->feet, here) > 0.01f) me.Warp(best->feet);
    me.Object().SetEulerAngles({0, best->yaw, 0});
    me.yy = best->yaw;
    skaterPosBack = best->feet;
}

}  // namespace tw
