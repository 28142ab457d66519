#include "bots/ai_steering.hpp"
#include "bots/skater_ai.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using namespace ai;

/// What a full pop rises, and how long it lasts.
constexpr float kPopHeight = 1.75f;
constexpr float kPopSeconds = 65 * kStepSeconds;

/// Straight on, easing over or turning hard, by the degrees to turn to the right.
Vec2 StickFor(float angle, float easeFrom, float hardFrom) {
    if (std::abs(angle) > hardFrom) return angle > 0 ? vR : vL;
    if (std::abs(angle) > easeFrom) return angle > 0 ? vPushR : vPushL;
    return vPush;
}

}  // namespace

void SkaterAI::updateRailApproach() {
    constexpr float kNearPop = 5, kTooAcross = 30;

    if (Object().Forward().y < -kLevelSlope && IsCrouching()) return skater->OllieBtnUp();

    const float speed = skater->Speed();
    const Vec3 toRail = randPosHoriz - Flat(traPos);
    const float toAngle = SignedAngle(jibFor, toRail);
    // Coming in across the rail, it aims further along.
    if (glm::distance(traPos, targetLipPos) < kNearPop && std::abs(toAngle) > kTooAcross) {
        randPosHoriz += jibFor * (speed * kStepSeconds * 2);
    }

    // The higher the rail, the sooner the jump ends on it.
    const float shareOfPop = 1 - (targetRh - traPos.y) / (2 * kPopHeight);
    targetLipPos = randPosHoriz - traFor * (speed * kPopSeconds * shareOfPop);
    targetLipPos.y = traPos.y;

    const bool isTooFast = glm::distance(targetLipPos, randPosHoriz) > glm::distance(traPos, randPosHoriz);
    if (isTooFast && !skater->skst->IsIn(SkaterState::State::AIR, SkaterState::State::RANDING)) {
        setVP(vBrake);
    } else if (flgResetApproach) {
        SwingOut(toAngle);
    } else {
        setVP(StickFor(SignedAngle(traFor, toRail), 2, 5));
    }
}

void SkaterAI::SwingOut(float toAngle) {
    constexpr float kEasingSpeed = 3, kTurningSpeed = 7, kLinedUp = 5, kFarEnough = 12;

    const float speed = skater->Speed();
    if (speed < kEasingSpeed) {
        setVP(vPush);
    } else if (speed < kTurningSpeed) {
        setVP(toAngle > 0 ? vPushL : vPushR);
    } else {
        setVP(toAngle > 0 ? vL : vR);
    }
    if (std::abs(toAngle) < kLinedUp || glm::distance(traPos, randPosHoriz) > kFarEnough)
        flgResetApproach = false;
}

// It steers for a point on the ramp's axis that slides toward the ramp as the skater lines up. From
// behind the ramp, it first makes for a point beside its foot.
void SkaterAI::updateRampApproach() {
    constexpr float kAskew = 20, kRollingSpeed = 1;

    const SceneObject& ramp = *targetJib;
    const Vec3 toLip = jibFor * (jfo * ramp.WorldScale().z);
    const Vec3 foot = targetJibPosition - toLip;
    const bool isAskew = AngleBetween(traFor, jibFor) > kAskew && skater->Speed() > kRollingSpeed;
    const Vec3 level(traPos.x, targetJibPosition.y, traPos.z);
    const float bearing = SignedAngle(jibFor, level - (isAskew ? foot : targetJibPosition + toLip));

    Vec3 pivot = isAskew ? foot : targetLipPos;
    if (std::abs(bearing) < 90) pivot = foot + ramp.Right() * (bearing > 0 ? 2 * radius : -2 * radius);

    const Quat heading = AngleAxis(ramp.EulerAngles().y, kUp);
    const Vec3 fromPivot = glm::conjugate(heading) * (traPos - pivot);
    const float offAxis = kPi - std::abs(std::atan2(fromPivot.x, fromPivot.z));
    tempToPos = pivot - heading * kForward * (radius * std::tan(offAxis));
    tempToPos.y = traPos.y;
    SteerHardToward(tempToPos);
}

void SkaterAI::updateNojibApproach() {
    SteerHardToward(kZero);
}

void SkaterAI::SteerHardToward(Vec3 point) {
    setVP(StickFor(SignedAngle(traFor, point - traPos), 1, 1));
}

}  // namespace tw
