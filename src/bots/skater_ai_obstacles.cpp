/*
 * Finds what stands in the skater's way and decides whether to go round it, hop onto it or ride
 * on. Probe looks ahead, IsInTheWay drops what belongs to the target, and JudgeObstacle tells
 * walls from steps and slopes. Once the target type is WALL, SteerAlongWall takes over in the
 * following steps, measuring against the remembered obstacle_ until neither side meets it.
 */
#include "bots/ai_steering.hpp"
#include "bots/skater_ai.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene.hpp"
#include "park/jib.hpp"
#include "skater/skater.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

/// Half a second's ride, and a metre.
float LookAhead(float speed) {
    // At a speed of 8 this reaches 5 ahead.
    return speed * 0.5f + 1;
}

bool IsSameFace(const RayHit& a, const RayHit& b) {
    return a && b && a.distance > 0 && a.distance == b.distance;
}

}  // namespace

bool SkaterAI::isRailObject(const SceneObject* object) {
    // Without an object the id becomes -1, which lies outside both ranges.
    const int id = object ? jib::CatalogueId(*object) : -1;
    return (id >= 25 && id <= 29) || (id >= 35 && id <= 39);
}

void SkaterAI::Probe() {
    // In a hard turn it looks into the curve.
    const float side = skater->VecPush == ai::vR ? 1 : skater->VecPush == ai::vL ? -1 : 0;
    // On level ground a full turn swings the probe about 18 degrees to that side.
    const Vec3 direction = 3.0f * traFor + side * Object().Right();
    // Every probe overwrites this, even one that meets nothing. No probe runs while the type is
    // WALL, so SteerAlongWall keeps comparing with the same object.
    obstacle_ = GetScene()
                    .Get<Physics>()
                    .SphereCast(traPos + kUp - traFor, ai::kBodyRadius, direction, LookAhead(skater->Speed()))
                    .object;
    if (!obstacle_ || !IsInTheWay(*obstacle_)) return;

    // The cast may meet a part of a rail, so its parent is asked too. A rail is steered round
    // without its face being judged.
    if (isRailObject(obstacle_.Get()) || isRailObject(obstacle_->Parent())) {
        targetType = TargetType::WALL;
    } else {
        // Saved before the type can become DANSA, because PopUpStep returns to it after the hop.
        preType = targetType;
        JudgeObstacle(direction);
    }
}

bool SkaterAI::IsInTheWay(const SceneObject& object) const {
    constexpr float kAtTarget = 3;
    // Near the target, measured from the obstacle or from the skater, nothing counts as in the
    // way; otherwise it would shy from the very thing it wants to ride.
    if (glm::distance(object.Position(), targetJibPosition) < kAtTarget) return false;
    if (glm::distance(traPos, targetJibPosition) < kAtTarget) return false;
    if (targetJib && (targetJib == &object || targetJib->Parent() == &object)) return false;
    return surface::IsParkObject(object) || (object.Parent() && surface::IsParkObject(*object.Parent()));
}

// Level rays tell an upright face, which two of them meet at one distance, from a slope to ride up.
void SkaterAI::JudgeObstacle(Vec3 direction) {
    constexpr float kReach = 15, kHighestStep = 2, kPoppingSpeed = 5;

    Physics& physics = GetScene().Get<Physics>();
    const auto rayAt = [&](float height) {
        return physics.Raycast(traPos + kUp * height, direction, kReach);
    };
    const RayHit over = rayAt(0.5f), middle = rayAt(0.4f), under = rayAt(0.3f);
    // Open below but blocked higher up means something hanging in the way, and that counts only
    // while the skater is nearly level.
    if (!under) {
        if ((over || middle) && std::abs(Object().Forward().y) < ai::kLevelSlope)
            targetType = TargetType::WALL;
        return;
    }
    // Distances of 6.4, 6.2 and 6.0 from top to bottom belong to a slope and are ignored. Two
    // neighbours both at 6.0 make a face.
    if (!IsSameFace(over, middle) && !IsSameFace(middle, under)) return;

    // Hopping up needs speed and a clear path at height 2. If either is lacking, the face is
    // treated as a wall.
    if (skater->Speed() < kPoppingSpeed ||
        physics.SphereCast(traPos + kUp * kHighestStep, 1, direction, kReach)) {
        targetType = TargetType::WALL;
        return;
    }
    targetType = TargetType::DANSA;
    setVP(ai::vNone);
    Crouch();
}

void SkaterAI::SteerAlongWall() {
    constexpr float kRoomBeside = 5, kRoomAhead = 8;

    const auto distanceToward = [this](float side) -> std::optional<float> {
        const RayHit hit = GetScene().Get<Physics>().SphereCast(traPos + kUp, ai::kBodyRadius,
                                                                traFor + Object().Right() * (side / 2),
                                                                LookAhead(skater->Speed()));
        // Meeting some other object counts as clear, since only the remembered obstacle is being
        // passed.
        return hit && hit.object == obstacle_ ? std::optional(hit.distance) : std::nullopt;
    };
    const std::optional<float> right = distanceToward(1), left = distanceToward(-1);
    if (!right && !left) {
        TurnBackIfCornered();
        return GetTarget();
    }

    // A clear side wins, otherwise the one with more distance. A tie goes left.
    const bool goesRight = !right || (left && *right > *left);
    // An empty optional sorts below any number, so the maximum is the distance that exists. The
    // cast's reach grows with speed, so 5 can be exceeded only above a speed of 8, and 8 only
    // above 14.
    const bool hasRoom = std::max(right, left) > (right && left ? kRoomAhead : kRoomBeside);
    if (goesRight) {
        setVP(hasRoom ? ai::vPushR : ai::vR);
    } else {
        setVP(hasRoom ? ai::vPushL : ai::vL);
    }
}

void SkaterAI::TurnBackIfCornered() {
    constexpr float kRadius = 0.5f, kReach = 1, kShove = 20000, kCorneredSeconds = 0.2f;

    if (!GetScene().Get<Physics>().SphereCast(traPos + kUp - traFor / 3.0f, kRadius, traFor, kReach)) return;
    // The push uses the old heading, so it points where the skater will face after the half turn.
    skater->Rigi->AddForce(-traFor * kShove);
    Object().SetRotation(AngleAxis(180, kUp) * Object().Rotation());
    skater->yy += 180;
    // For this long WatchForStuck counts the skater as slow despite the shove, so repeated turns
    // add up to a fresh start.
    timeCornered_ = kCorneredSeconds;
    // The cached heading still points at the wall, and SteerAlongWall picks a target straight
    // after this.
    TakeBearings();
}

}  // namespace tw
