/*
 * Moves the camera behind the skater by one step at a time. Follow first sets the wanted height
 * and pitch, in FrameAir or FrameGround, and then either eases the camera to the locator or lets
 * Aim turn it and MoveTo place it. The wanted values live in members and creep from step to step,
 * so a change of state does not jolt the view. Step ends by turning the camera back if the skater
 * has slipped too far from the middle.
 */
#include "replay/follow_camera.hpp"

#include <algorithm>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/time.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

/// A range that a value creeps into, by so much a step.
struct Band {
    float low, high, step;
};

constexpr float kDistance = 3;
constexpr float kTurnEase = 0.05f;
constexpr float kHeadingMinSpeed = 0.1f;

constexpr float kRidingHeight = 0.8f;
constexpr float kRidingSink = 0.1f;
constexpr float kRidingPitch = 3;
constexpr Band kGrindHeight{1.98f, 2, 0.02f};
constexpr Band kGrindPitch{20, 21, 0.4f};
constexpr Band kAirHeight{1.2f, 1.22f, 0.01f};

constexpr float kSkyAltitude = 10000.5f;
constexpr float kSkyHeight = 2.5f;
constexpr Band kSkyPitch{24, 25, 0.25f};

/// The steeper the drop (the y of its direction), the more the camera looks down.
struct DropPitch {
    float below, pitch;
};
constexpr float kDropping = -0.7f;
// The first entry whose bound lies above the descent is taken, so the bounds must rise. A descent
// of -0.85 gives 50 degrees, and the infinite bound catches level flight and climbing, so that the
// search finds an entry to dereference.
constexpr DropPitch kDropPitches[] = {{-0.9f, 60}, {-0.8f, 50}, {kDropping, 40}, {HUGE_VALF, 34}};
constexpr float kAirPitchStep = 0.5f;
constexpr float kFastDropSpeed = 10;
constexpr float kDropLift = 7;

constexpr float kGrindAside = 0.5f;
constexpr float kAsideOutPerSecond = 0.5f;
constexpr float kAsideBackPerSecond = 0.25f;

constexpr float kLocatorEase = 0.2f;
constexpr float kLocatorReleaseBlend = 0.1f;
constexpr float kTunnelTilt = 0.05f;  // The x of the skater's quaternion.
constexpr float kDropInMinPitch = 30;
constexpr float kDropInMaxHeight = 0.5f;

// How far from the middle of the picture the skater may get. The locator brings the camera closer.
constexpr float kMaxDegreesOff = 20;
constexpr float kMaxDegreesOffAtLocator = 12;

// The bear is too big to see past from the usual place.
constexpr int kBear = 4;
constexpr float kBearHeight = 0.7f;
constexpr float kBearPitch = 7;

// The value comes to rest anywhere inside the band. A step wider than the band could jump over it
// and back for ever.
void Creep(float& value, Band band) {
    if (value > band.high) {
        value -= band.step;
    } else if (value < band.low) {
        value += band.step;
    }
}

bool IsBear() {
    return DB::instance().TexturesInt[0] == kBear;
}

bool IsOnRailOrEdge(const Skater& skater) {
    const SkaterGrind::GrindType type = skater.grind->grindType;
    return type == SkaterGrind::GrindType::EDGE || type == SkaterGrind::GrindType::RAIL;
}

/// The camera moves faster than it turns, and swinging round after a vert air would lose the skater.
void KeepInView(SceneObject& camera, Vec3 subject, float maxDegreesOff) {
    const Vec3 toSubject = Direction(subject - camera.Position());
    const float offCenter = AngleBetween(camera.Forward(), toSubject);
    if (offCenter <= maxDegreesOff) return;
    // The share turns the camera just back to the limit: at 40 degrees off with a limit of 20 it
    // is a half.
    EaseToward(camera, FromToRotation(camera.Forward(), toSubject) * camera.Rotation(),
               1 - maxDegreesOff / offCenter);
}

}  // namespace

void FollowCamera::Step(SceneObject& camera, const Skater& skater, const SceneObject& locator) {
    Follow(camera, skater, locator);
    // While the player holds the view aside, pulling the skater back to the middle would work
    // against the drag.
    if (addRotDrag != Vec2{}) return;

    // Right after the locator the blend is 0.1 and the limit 12.8 degrees; it widens to 20 as the
    // blend nears 1. The clamp is needed because the last increment can carry the blend past 1.
    const float maxDegreesOff =
        std::lerp(kMaxDegreesOffAtLocator, kMaxDegreesOff, Clamp01(timeInertiaLocator_));
    KeepInView(camera, skater.GetCenterOfBodyPosition(), maxDegreesOff);
}

void FollowCamera::Follow(SceneObject& camera, const Skater& skater, const SceneObject& locator) {
    const SkaterState& body = *skater.skst;
    if (body.IsAirborne() || body.IsIn(FALLOVER)) {
        FrameAir(camera, skater.Rigi->Velocity());
    } else {
        FrameGround(skater);
        if (NeedsLocator(skater)) {
            camera.SetPose(Lerp(camera.Position(), locator.Position(), kLocatorEase),
                           Nlerp(camera.Rotation(), locator.Rotation(), kLocatorEase));
            // Leaving the locator later starts from this small share, so MoveTo brings the camera
            // back gradually instead of in one jump.
            timeInertiaLocator_ = kLocatorReleaseBlend;
            return;
        }
    }

    // Aim comes first because BehindSkater places the camera by the heading it has just turned to.
    // The drop offset is added in these two states only, since nothing clears it on landing.
    Aim(camera);
    MoveTo(camera, BehindSkater(camera, skater) + GrindOffset(skater) +
                       (body.IsIn(OLLIE, AIR) ? dropOffset_ : kZero));
}

void FollowCamera::FrameAir(const SceneObject& camera, Vec3 velocity) {
    const float descent = Direction(velocity).y;
    const float pitch =
        std::ranges::find_if(kDropPitches, [=](DropPitch each) { return descent < each.below; })->pitch;
    Creep(addRotVertical_, {pitch - 1, pitch + 1, kAirPitchStep});
    Creep(addHeight_, kAirHeight);

    // Nothing is added up to a speed of 10, and the full share from 20. At 15 with a descent of
    // -0.9 the lift is 0.5 * 0.2 * 7, or 0.7 along the camera's up.
    const float fastness = Clamp01((glm::length(velocity) - kFastDropSpeed) / kFastDropSpeed);
    dropOffset_ = camera.Up() * fastness * std::max(0.0f, kDropping - descent) * kDropLift;
}

void FollowCamera::FrameGround(const Skater& skater) {
    const Vec3 travel = skater.GetHorizVelocity();
    // Almost at rest the velocity tells no direction, so the body's forward is used. The angle is
    // 0 along +z and 90 along +x.
    const Vec3 ahead = glm::length(travel) > kHeadingMinSpeed ? travel : skater.Tra->Forward();
    velocityAngle_ = Degrees(std::atan2(ahead.x, ahead.z));

    if (IsOnRailOrEdge(skater)) {
        Creep(addHeight_, kGrindHeight);
        Creep(addRotVertical_, kGrindPitch);
    } else if (skater.Tra->Position().y > kSkyAltitude) {
        // It rises fastest half way.
        const float haste = std::max(0.0f, 0.5f - std::abs((kSkyHeight - addHeight_) / 1.8f - 0.5f));
        // At a height of 1.6 the haste is 0.5 and the step 0.052. At 0.7 or below the haste is 0,
        // and the constant part alone, 0.002 a step, keeps the camera rising.
        if (addHeight_ < kSkyHeight) addHeight_ += (0.02f + haste) * 0.1f;
        Creep(addRotVertical_, kSkyPitch);
    } else {
        // The height only sinks here: from 1.98 it takes 12 steps to come to rest near 0.78. The
        // pitch is set at once, as Aim eases the turn anyway.
        if (addHeight_ > kRidingHeight) addHeight_ -= kRidingSink;
        addRotVertical_ = kRidingPitch;
    }
}

bool FollowCamera::NeedsLocator(const Skater& skater) {
    const Vec3 angles = skater.Tra->LocalEulerAngles();
    const bool isOverhead = IsBetween(angles.z, 90, 270);
    // Once overhead, onTunnel_ keeps the locator in use after the roll has left that range, until
    // the tilt falls below the threshold. The step that clears it still returns true.
    if (!skater.skst->IsIn(COFFIN) && (isOverhead || onTunnel_)) {
        onTunnel_ = std::abs(skater.Tra->LocalRotation().x) >= kTunnelTilt;
        return true;
    }
    return IsBetween(angles.x, kDropInMinPitch, 90) && skater.DisHigh < kDropInMaxHeight;
}

void FollowCamera::Aim(SceneObject& camera) const {
    const float pitch = addRotVertical_ + (IsBear() ? kBearPitch : 0);
    // In the air velocityAngle_ still holds the heading of the last ground step. The drag is
    // multiplied on the right, so it turns the view within the aimed frame.
    EaseToward(camera, FromEuler({pitch, velocityAngle_, 0}) * FromEuler({addRotDrag.y, -addRotDrag.x, 0}),
               kTurnEase);
}

Vec3 FollowCamera::BehindSkater(const SceneObject& camera, const Skater& skater) const {
    const float height = addHeight_ + (IsBear() ? kBearHeight : 0);
    // The distance is taken along the camera's own heading and not the skater's, so the skater
    // stays in the middle while the camera is still turning.
    return skater.GetCenterOfBodyPosition() - HeadingVector(camera.EulerAngles().y) * kDistance +
           kUp * height;
}

/// On a rail the camera steps to the side that the skater faces, so that the board can be seen.
Vec3 FollowCamera::GrindOffset(const Skater& skater) {
    bool isOnLeft = skater.IsMirrored();
    if (IsOnRailOrEdge(skater)) {
        // The step aside takes about a second to reach 0.5 and two to go back. It may end slightly
        // below zero, which the test for more than zero treats as none.
        if (addRightOnGrind_ < kGrindAside) addRightOnGrind_ += kAsideOutPerSecond * Time::Delta();
    } else if (addRightOnGrind_ > 0) {
        addRightOnGrind_ -= kAsideBackPerSecond * Time::Delta();
        isOnLeft = isOnLeft != skater.IsNollie;
    } else {
        return kZero;
    }
    return Upright(isOnLeft ? -90 : 90) * Direction(skater.GetHorizVelocity()) * addRightOnGrind_;
}

void FollowCamera::MoveTo(SceneObject& camera, Vec3 position) {
    // At a blend of 1 the camera goes straight to the position; after the locator it takes about
    // 0.9 seconds to get there.
    camera.SetPosition(Lerp(camera.Position(), position, timeInertiaLocator_));
    if (timeInertiaLocator_ < 1) timeInertiaLocator_ += Time::Delta();
}

}  // namespace tw
