/*
 * Steers a skater along a parsed route by choosing, frame by frame, a stick direction and whether
 * to hold or let go of the ollie button. Frame first asks whether the current leg is done, moves
 * on to the next one if so, and only then steers. A leg is treated as a line from start_ to its
 * end, and progress is measured along that line.
 */
#include "bots/pilot.hpp"

#include <sstream>
#include <stdexcept>

#include "drive/driver.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kLookAheadSeconds = 0.55f, kLeastLookAhead = 4;
constexpr float kPushSpeed = 9.3f;
constexpr float kOnCourseDegrees = 0.5f, kPushSteerDegrees = 6;
constexpr float kChargeSeconds = 0.14f, kCrouchSeconds = 0.3f, kHopSeconds = 1.5f;
constexpr float kWarpJump = 10;

// Zero degrees is stick forward, 90 right and 180 back, the same sense in which HeadingOf measures
// a course from +z towards +x.
Vec2 StickAt(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

float HeadingOf(Vec3 way) {
    return Degrees(std::atan2(way.x, way.z));
}

}  // namespace

Pilot::Pilot(Driver& game, std::string_view route) : game_(game), skater_(game.OwnSkater()) {
    for (const std::string& text : text::Split(route, ',')) {
        std::istringstream words(text);
        Leg leg;
        words >> leg.end.x >> leg.end.z;
        for (std::string word; words >> word;) {
            if (word == "pop")
                leg.pops = true;
            else if (word == "hop")
                leg.hops = true;
            else if (word == "warp")
                leg.warps = true;
            else if (word == "lap")
                lapStart_ = legs_.size();
            else if (word.starts_with("vert="))
                leg.popHeight = std::stof(word.substr(5));
            else if (word.starts_with("max="))
                leg.maxSpeed = std::stof(word.substr(4));
            else
                throw std::invalid_argument("A route has no word " + word);
        }
        legs_.push_back(leg);
    }
    // Makes the skater's present place the end of a finished leg, so that TakeNextLeg starts the
    // first one there.
    leg_.end = lastPosition_ = Position();
    TakeNextLeg();
}

Vec3 Pilot::Position() const {
    return Flat(skater_.Tra->Position());
}

Vec3 Pilot::Way() const {
    return Direction(leg_.end - start_);
}

// Signed, and blind to sideways error: on a leg from z = 0 to 20, a skater at x = 3, z = 25 has -5
// left.
float Pilot::MetresLeft() const {
    return glm::dot(leg_.end - Position(), Way());
}

bool Pilot::IsInAir() const {
    return skater_.skst->IsIn(AIR, OLLIE, FALLOVER);
}

bool Pilot::HasArrived() const {
    if (leg_.warps) return glm::distance(Position(), lastPosition_) > kWarpJump;
    if (leg_.popHeight <= 0) return MetresLeft() <= 0;
    const bool rollsBack = skater_.Tra->Up().y < 0.5f && glm::dot(skater_.Tra->Up(), Way()) < 0 &&
                           skater_.Rigi->Velocity().y < 0;
    return rollsBack || (isCrouching_ && skater_.Tra->Position().y > leg_.popHeight);
}

void Pilot::TakeNextLeg() {
    // Starting at the old end, not where the skater is, keeps to the line of the route; after a
    // warp the new position has to do.
    start_ = leg_.warps ? Position() : leg_.end;
    leg_ = legs_[next_];
    if (++next_ == legs_.size()) next_ = lapStart_;
}

Vec2 Pilot::SteerInAir() const {
    const Vec3 right = glm::cross(kUp, Way());
    const Vec3 velocity = skater_.GetHorizVelocity();
    if (glm::dot(velocity, Way()) < 5) return {};
    // This is the sideways offset 0.4 s from now: 0.1 m to the right while sliding right at 1 m/s
    // gives 0.5, so the stick goes left.
    const float drift = glm::dot(Position() - start_ + velocity * 0.4f, right);
    return std::abs(drift) < 0.12f ? Vec2() : StickAt(drift > 0 ? -90 : 90);
}

Vec2 Pilot::Steer() const {
    if (IsInAir()) return SteerInAir();
    if (skater_.skst->IsIn(GRIND) || skater_.Tra->Up().y < 0.7f) return {};

    const float speed = skater_.Speed();
    if (speed > leg_.maxSpeed) return StickAt(180);

    // The aim lies on the leg's line, a look-ahead beyond the skater's own progress: 5.5 m at 10
    // m/s, and 4 m at least.
    const Vec3 aim = leg_.end - Way() * (MetresLeft() - std::max(kLeastLookAhead, speed * kLookAheadSeconds));
    const float heading = speed > 2 ? HeadingOf(skater_.GetHorizVelocity()) : skater_.yy;
    const float error = SignedDegrees(HeadingOf(aim - Position()) - heading);
    if (speed < kPushSpeed && std::abs(error) < kPushSteerDegrees) return StickAt(error * 4);
    if (std::abs(error) < kOnCourseDegrees) return {};
    // An error of 3 degrees gives 15, raised to 31; one of 40 gives 200, cut to 145, short of the
    // 180 that brakes.
    return StickAt(std::copysign(std::clamp(std::abs(error) * 5, 31.0f, 145.0f), error));
}

bool Pilot::WantsToCrouch() const {
    if (IsInAir() || skater_.skst->IsIn(RANDING) || skater_.IsPending("scoreEndTrick") ||
        skater_.IsPending("putScore")) {
        return false;
    }
    const float secondsLeft = MetresLeft() / std::max(skater_.Speed(), 1.0f);
    if (leg_.popHeight > 0) return secondsLeft < 2 * kCrouchSeconds;
    return (leg_.pops && secondsLeft < kCrouchSeconds) ||
           (leg_.hops && secondsLeft > kHopSeconds && skater_.Speed() > kPushSpeed);
}

bool Pilot::WantsToPop() const {
    if (HasArrived()) return true;
    return leg_.hops && Time::Now() - crouchedAt_ > kChargeSeconds &&
           MetresLeft() > skater_.Speed() * kCrouchSeconds;
}

void Pilot::Frame() {
    // Must be settled before TakeNextLeg replaces the leg that WantsToPop asks about;
    // lastPosition_ likewise changes only after HasArrived has compared it.
    const bool pops = isCrouching_ && WantsToPop();
    if (HasArrived()) TakeNextLeg();
    lastPosition_ = Position();
    game_.Stick("push", pops ? Vec2() : Steer());

    if (pops) {
        isCrouching_ = false;
        game_.Release("btnOllie");
    } else if (!isCrouching_ && WantsToCrouch()) {
        isCrouching_ = true;
        crouchedAt_ = Time::Now();
        game_.Press("btnOllie");
    } else {
        game_.Frame();
    }
}

}  // namespace tw
