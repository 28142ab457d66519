/*
 * Chooses what a computer skater rides next and the points to steer for. setJibs collects the
 * rideable edges and ramps into jibs, which has to be filled before a choice can find anything.
 * GetTarget then weighs each entry, ranks them and passes one to AimAtRail or AimAtRamp, while
 * GetTargetAir takes the first rail that the present flight can reach. Both leave their answer in
 * members such as targetType, jibFor, randPosHoriz and targetLipPos, from which the approach code
 * steers.
 */
#include <algorithm>

#include "bots/ai_steering.hpp"
#include "bots/skater_ai.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/scene.hpp"
#include "park/jib.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "skater/surfaces.hpp"
#include "state/db.hpp"

namespace tw {

struct SkaterAI::Candidate {
    SceneObject* entry;
    float angleIsFront;  ///< Between the way to ride it and the line to it.
    // It is negative when the skater's heading is closer to that line than the riding direction
    // is, so the ranking compares absolute values.
    float angle;         ///< How much further than that the skater has to turn.
    float distance;
    int numSort = 0;  ///< The sum of its places in the three rankings.
};

namespace {

constexpr float kArenaHalfSize = 90;
constexpr float kHighestRail = 1.7f, kHighestRamp = 1;  // Above the skater.
constexpr float kRailEndMargin = 0.5f;
constexpr int kSteepPipe = 10, kLongBank = 17;

/// The grind triggers that are worth riding, for a run of catalogue ids.
struct RailKind {
    int firstId, lastId;
    bool mustBeLevel;
    std::initializer_list<const char*> edges;
};

// Both ids of a run are included, and ids in the gaps, such as 30 to 34, give no rail. Edge names
// have to begin with "col", because IsRail goes by that alone.
const RailKind kRailKinds[] = {
    {3, 4, false, {"colYoko1", "colYoko2"}},
    {20, 24, true, {"col", "col (1)"}},
    {25, 29, true, {"col"}},
    {35, 40, true, {"col"}},
    {42, 43, false, {"colTate1", "colTate2", "colYoko1", "colYoko2"}},
};

/// Where a ramp's lip is at scale 1: how high, and how far ahead of its middle.
struct RampKind {
    int id;
    float jh, jfo;
};

constexpr RampKind kRampKinds[] = {
    {5, 1.5f, 2}, {8, 1.5f, 1.5f}, {9, 2, 1.5f}, {kSteepPipe, 2.5f, 0.5f}, {kLongBank, 1.5f, 2}};

const RampKind* FindRampKind(int id) {
    const RampKind* kind = std::ranges::find(kRampKinds, id, &RampKind::id);
    return kind == std::end(kRampKinds) ? nullptr : kind;
}

bool IsRail(const SceneObject& entry) {
    return entry.name.starts_with("col");
}

bool IsLevel(const SceneObject& object) {
    constexpr float kMostPitch = 10;
    const bool isParentLevel = !object.Parent() || object.Parent()->EulerAngles().x == 0;
    return isParentLevel && std::abs(SignedDegrees(object.EulerAngles().x)) <= kMostPitch;
}

void ListTargetsOf(SceneObject& object, std::vector<Handle<SceneObject>>& targets) {
    const int id = jib::CatalogueId(object);
    if (FindRampKind(id)) targets.emplace_back(object);
    for (const RailKind& kind : kRailKinds) {
        if (id < kind.firstId || id > kind.lastId || (kind.mustBeLevel && !IsLevel(object))) continue;
        for (const char* name : kind.edges) {
            if (SceneObject* edge = object.FindChild(name)) targets.emplace_back(edge);
        }
    }
}

float HalfLength(const SceneObject& rail) {
    return rail.WorldScale().z / 2;
}

/// Along the rail, away from that point.
Vec3 RidingDirection(const SceneObject& rail, Vec3 from) {
    // The sign comes from the side of the rail's middle on which the point lies. With the middle
    // at z = 10 and forward along +z, a skater at z = 0 rides +z and one at z = 20 rides -z.
    return glm::dot(rail.Position() - from, rail.Forward()) > 0 ? rail.Forward() : -rail.Forward();
}

Vec3 NearEnd(const SceneObject& rail, Vec3 from) {
    return rail.Position() - RidingDirection(rail, from) * HalfLength(rail);
}

/// In a battle the skaters keep off the low boxes and away from the arena's rim.
bool IsShunnedInBattle(const SceneObject& entry) {
    constexpr float kRimX = 45, kRimZ = 53;
    const int id = jib::CatalogueId(IsRail(entry) ? *entry.Parent() : entry);
    if (id != kSteepPipe) return id == 42 || id == 43 || id == kLongBank;
    const Vec3 position = glm::abs(entry.Position());
    // Beyond the limit in z the pipe is dropped by a fresh random draw, so the same pipe can be
    // passed over in one choice and offered in the next.
    return position.x >= kRimX || (position.z >= kRimZ && Rng().Value() > 0.5f);
}

}  // namespace

void SkaterAI::setJibs() {
    jibs.clear();
    for (const std::string_view tag : {surface::kJib, surface::kJibChild}) {
        for (SceneObject* object : GetScene().FindAllWithTag(tag)) {
            const Vec3 position = glm::abs(object->Position());
            if (DB::instance().IsBattle() && std::max(position.x, position.z) > kArenaHalfSize) continue;
            ListTargetsOf(*object, jibs);
        }
    }
}

std::optional<SkaterAI::Candidate> SkaterAI::Weigh(SceneObject& entry) const {
    constexpr float kStandingSpeed = 1;

    const bool isRail = IsRail(entry);
    if (entry.Position().y - traPos.y > (isRail ? kHighestRail : kHighestRamp)) return std::nullopt;
    if (isRail && entry.Parent()->EulerAngles().x >= 1) return std::nullopt;
    if (DB::instance().IsBattle() && IsShunnedInBattle(entry)) return std::nullopt;

    const Vec3 toEntry = (isRail ? NearEnd(entry, traPos) : entry.Position()) - traPos;
    const float offLine = AngleBetween(isRail ? RidingDirection(entry, traPos) : entry.Forward(), toEntry);
    // Below standing speed the heading is left out: turn equals offLine, and the difference stored
    // in angle is 0.
    const float turn = skater->Speed() < kStandingSpeed ? offLine : AngleBetween(traFor, toEntry);
    return Candidate{&entry, offLine, turn - offLine, glm::length(toEntry)};
}

void SkaterAI::GetTarget() {
    constexpr float kOtherLevel = 0.5f, kShortestRunUp = 5, kMostOffLine = 80;
    constexpr float kBehindAngle = 150, kBrakingSpeed = 5;

    std::vector<Candidate> orders;
    for (const Handle<SceneObject>& entry : jibs) {
        if (const auto candidate = Weigh(*entry)) orders.push_back(*candidate);
    }
    if (orders.empty()) {
        targetType = TargetType::NOJIB;
        return;
    }

    // Each sort adds an entry's place to its sum, so one that comes in at places 0, 2 and 1 scores
    // 3, and the lowest sum leads. The sorts are stable and distance comes last, so equal sums
    // keep the nearer entry in front.
    for (const auto measure : {&Candidate::angleIsFront, &Candidate::angle, &Candidate::distance}) {
        std::ranges::stable_sort(orders, {}, [measure](const Candidate& c) { return std::abs(c.*measure); });
        for (int place = 0; place < std::ssize(orders); ++place) orders[place].numSort += place;
    }
    // More than half a unit of height between skater and entry costs one place.
    for (Candidate& c : orders) c.numSort += std::abs(c.entry->Position().y - traPos.y) > kOtherLevel;
    std::ranges::stable_sort(orders, {}, &Candidate::numSort);

    const auto best = std::ranges::find_if(orders, [](const Candidate& c) {
        return c.distance > kShortestRunUp && c.angleIsFront < kMostOffLine;
    });
    SceneObject& chosen = *(best == orders.end() ? orders.back() : *best).entry;

    const bool isBehind = AngleBetween(traFor, chosen.Position() - traPos) > kBehindAngle;
    if (isBehind && skater->Speed() > kBrakingSpeed && !skater->skst->IsIn(SkaterState::State::GRIND)) {
        onBrake = true;
    }
    IsRail(chosen) ? AimAtRail(chosen) : AimAtRamp(chosen);
}

void SkaterAI::AimAtRail(SceneObject& rail) {
    // This has to precede TakeRail, which overwrites targetJib. Picking the same rail again makes
    // the approach swing out before it lines up.
    if (targetJib == &rail) flgResetApproach = true;
    TakeRail(rail);
    setGrindPosition(false);
}

void SkaterAI::TakeRail(SceneObject& rail) {
    targetType = TargetType::GRIND;
    targetJib = rail;
    targetJibPosition = rail.Position();
    targetRh = targetJibPosition.y;
    jibFor = RidingDirection(rail, traPos);
    railLenHalf = HalfLength(rail);
}

void SkaterAI::AimAtRamp(SceneObject& ramp) {
    // The middle of a wide ramp often has a rail on it.
    constexpr float kWideScale = 2, kOffCentre = 0.2f, kCurveMargin = 4;

    // The lookup finds a kind here because ListTargetsOf adds an object itself only when its id is
    // in kRampKinds.
    const RampKind& kind = *FindRampKind(jib::CatalogueId(ramp));
    const Vec3 scale = ramp.WorldScale();
    targetType = TargetType::AIR;
    targetJib = ramp;
    targetJibPosition = ramp.Position() + ramp.Right() * (scale.x > kWideScale ? kOffCentre * scale.x : 0);
    jibFor = ramp.Forward();
    randPosHoriz = grindEndPos = ai::noPos;
    jfo = kind.jfo;
    radius = scale.x + kCurveMargin;
    targetLipPos = targetJibPosition + jibFor * (jfo * scale.z) + kUp * (kind.jh * scale.y);
}

void SkaterAI::setGrindPosition(bool onAir) {
    constexpr float kFlightSeconds = 1.7f;

    // With onAir false the point lies half a unit inside the near end: a half length of 4 gives
    // 3.5 before the middle. In the air it lies where the flight runs out. At speed 6 with the
    // rail 1 higher, that is 6 * 1.7 - 2 = 8.2, so from 10 away it falls 1.8 before the middle.
    float beforeCentre = railLenHalf - kRailEndMargin;
    grindEndPos = targetJibPosition + jibFor * beforeCentre;
    if (onAir) {
        const float flight = skater->Speed() * kFlightSeconds - (targetJibPosition.y - traPos.y) * 2;
        beforeCentre = glm::distance(traPos, targetJibPosition) - flight;
    }
    randPosHoriz = Flat(targetJibPosition) - jibFor * beforeCentre;
}

void SkaterAI::GetTargetAir() {
    constexpr float kSteepRise = 0.9f;

    if (jibs.empty()) {
        targetType = TargetType::NOJIB;
        return;
    }
    // On a climb steeper than about 64 degrees the previous target stays as it is; past this line
    // it is cleared even if no rail is found.
    if (Direction(skater->Rigi->Velocity()).y > kSteepRise) return;

    randPosHoriz = grindEndPos = targetLipPos = ai::noPos;
    targetType = TargetType::NONE;
    const auto rail = std::ranges::find_if(jibs, [this](const Handle<SceneObject>& entry) {
        return IsRail(*entry) && entry != targetJib && CanReachInAir(*entry);
    });
    if (rail == jibs.end()) return;
    TakeRail(**rail);
    setGrindPosition(true);
}

bool SkaterAI::CanReachInAir(const SceneObject& rail) const {
    constexpr float kLowest = -2.5f, kHighest = 2.6f, kFlightSeconds = 1.8f;
    constexpr float kMostOffLine = 15, kMostTurn = 20;

    const Vec3 toRail = Flat(NearEnd(rail, traPos) - traPos);
    const float rise = rail.Position().y - traPos.y;
    const float flight = glm::length(skater->GetHorizVelocity()) * kFlightSeconds - rise * 2;
    return rise >= kLowest && rise <= kHighest && glm::length(toRail) < flight &&
           AngleBetween(RidingDirection(rail, traPos), toRail) < kMostOffLine &&
           AngleBetween(traFor, toRail) < kMostTurn;
}

}  // namespace tw
