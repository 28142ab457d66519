/*
 * Times the ollie button and draws the tricks. On the ground PopAtLip crouches on the way to the
 * lip and lets go close to it, PopUpStep does so before an obstacle, and RideRail at the rail's
 * end. In the air the skater steers for its landing point and stops its spin, until Land chooses
 * what comes next. A flick must be drawn before the button is released.
 */
#include <algorithm>

#include "bots/ai_steering.hpp"
#include "bots/skater_ai.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/scene.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

constexpr int kLongestCrouchSteps = 180;
/// How near its pop point, on a ramp or at a rail's end, the skater lets go.
constexpr float kPopReach = 1.5f;
constexpr float kFullCharge = 1;

struct Flick {
    float below;  ///< Of a draw from 0 to 1.
    Vec2 stick;
};

constexpr float kPlainShare = 0.3f;
// Bounds for the same draw that kPlainShare cuts first, so they must rise. The first two flicks
// get a quarter of all pops each and the other four a twentieth. The last bound lies above any
// draw, so the search always finds an entry.
constexpr Flick kFlicks[] = {{0.55f, {1.8f, 0}}, {0.8f, {-1.8f, 0}},    {0.85f, {0, 1.8f}},
                             {0.9f, {0, -1.8f}}, {0.95f, {1.8f, 1.8f}}, {2, {1.8f, -1.8f}}};

bool IsNearAny(float degrees, std::initializer_list<float> stops) {
    return std::ranges::any_of(stops, [degrees](float stop) { return std::abs(degrees - stop) < 10; });
}

}  // namespace

void SkaterAI::CountCrouch() {
    cntCrouch = IsCrouching() ? cntCrouch + 1 : 0;
    // Equality makes this fire once per crouch; the count starts again when the crouch ends.
    if (cntCrouch == kLongestCrouchSteps) skater->OllieBtnUp();
}

void SkaterAI::Crouch() {
    if (!IsCrouching()) skater->OllieBtnDown();
}

bool SkaterAI::PopAtLip() {
    constexpr float kBoostBelow = 10, kBoost = 1.05f, kRisingSpeed = 0.1f;

    const float distance = glm::distance(traPos, targetLipPos), speed = skater->Speed();
    // Acts within two thirds of a second's ride: 6 away at a speed of 9.
    if (distance >= speed / 1.5f) return false;

    RigidBody& body = *skater->Rigi;
    // Reads the stick and lets it go in one move. A stick that was still held marks the start of
    // the crouch, and a slow skater gets 5 percent more speed with it, 8 becoming 8.4.
    if (std::exchange(skater->VecPush, ai::vNone) != ai::vNone && !IsCrouching()) {
        skater->OllieBtnDown();
        if (speed < kBoostBelow) body.SetVelocity(body.Velocity() * kBoost);
    }
    // The crouch starts well out, but the release waits for the last 1.5. Returning false lets
    // Approach go on steering meanwhile.
    if (distance >= kPopReach || !skater->skst->IsIn(SkaterState::State::CROUCH, SkaterState::State::AIR)) {
        return false;
    }

    skater->TimeOllieBtn = kFullCharge;
    // A skater that is not rising and has its target above it must come up onto it, so it pops
    // without a flick.
    const bool isPoppingOnto =
        body.Velocity().y < kRisingSpeed && targetJib && targetJib->Position().y > traPos.y;
    if (!isPoppingOnto) DrawFlick();
    skater->OllieBtnUp();
    if (targetType == TargetType::AIR) GetTargetAir();
    return true;
}

void SkaterAI::PopUpStep() {
    constexpr float kReach = 4;
    // Until the obstacle is within 4 the skater just stays crouched. Then it pops and takes up the
    // target that the step interrupted.
    if (GetScene().Get<Physics>().SphereCast(traPos + kUp, ai::kBodyRadius, traFor, kReach)) {
        skater->TimeOllieBtn = kFullCharge;
        skater->OllieBtnUp();
        targetType = preType;
    }
    Crouch();
}

void SkaterAI::RideRail() {
    constexpr float kEnoughCharge = 0.6f;

    setVP(ai::vNone);
    // Pressed anew each step until the charge passes 0.6, so a pop is ready by the end of the
    // rail.
    if (skater->TimeOllieBtn <= kEnoughCharge) skater->OllieBtnDown();
    // With no leaving point set, the pop point serves as the end.
    if (ai::IsNoPos(grindEndPos)) grindEndPos = targetLipPos;
    if (glm::distance(traPos, grindEndPos) >= kPopReach) return;
    DrawFlick();
    skater->OllieBtnUp();
    GetTargetAir();
}

void SkaterAI::DrawFlick() {
    const float draw = Rng().Value();
    if (draw <= kPlainShare) return;
    skater->VecOllie =
        std::ranges::find_if(kFlicks, [draw](const Flick& f) { return draw < f.below; })->stick;
}

void SkaterAI::SteerInAir() {
    constexpr float kOffCourse = 0.05f;

    if (ai::IsNoPos(randPosHoriz)) return setVP(ai::vNone);
    // The sign tells the side: moving along +z with the point toward +x gives +1, so it steers
    // right.
    const float side =
        glm::cross(Direction(skater->GetHorizVelocity()), Direction(Flat(randPosHoriz - traPos))).y;
    // Within about 3 degrees of the course the stick stays as it was.
    if (std::abs(side) > kOffCourse) setVP(side > 0 ? ai::vAirR : ai::vAirL);
}

// On the way down, a plain spin or a plain flip ends where it can be landed.
void SkaterAI::StopSpinInTime() {
    constexpr float kFalling = -0.3f;

    const float turned = skater->score->SpinRot;
    // Leaves the spin alone until the path points down by more than about 17 degrees.
    if (Direction(skater->Rigi->Velocity()).y >= kFalling) return;
    // A force below 1 counts as none. A spin at 353 degrees is within 10 of 360 and stops there;
    // when both forces are at work, neither is touched.
    if (std::abs(skater->spinForceFlip) < 1) {
        if (IsNearAny(turned, {360, 540, 720})) skater->spinForceSide = 0;
    } else if (std::abs(skater->spinForceSide) < 1) {
        if (IsNearAny(turned, {540, 1080})) skater->spinForceFlip = 0;
    }
}

void SkaterAI::Land() {
    constexpr float kOnRail = 2, kWallRideSeconds = 0.3f;

    // The landing point has no height of its own, so the rail's is put in before measuring.
    const Vec3 railPoint(randPosHoriz.x, targetRh, randPosHoriz.z);
    // Close to the rail it was aiming for, the skater keeps that target.
    if (glm::distance(traPos, railPoint) <= kOnRail && targetType != TargetType::AIR) return;

    // Leaning 60 to 120 degrees to either side means it has landed on a wall.
    const bool isOnWall = IsBetween(std::abs(SignedDegrees(Object().EulerAngles().z)), 60, 120);
    if (!isOnWall) return GetTarget();
    skater->OllieBtnDown();
    // The button pressed above is let go after 0.3 seconds, which pops the skater off the wall. No
    // target is chosen here; that is left to a later landing.
    CallLater("ollieWall", kWallRideSeconds, [this] { ollieWall(); });
}

void SkaterAI::ollieWall() {
    skater->OllieBtnUp();
}

}  // namespace tw
