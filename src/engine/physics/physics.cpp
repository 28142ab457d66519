/*
 * Answers casts and overlap queries against the scene's colliders, and advances its moving bodies
 * by one step. A query refreshes the space for its layers, collects nearby proxies, then tests
 * each one's exact volume; handles are made only for what is returned. The lists in Parts are
 * scratch space that the next query overwrites, so results are copied out before returning. A step
 * runs in a fixed order: gliders, then the solver's bodies, then triggers.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/glider.hpp"
#include "engine/physics/solver.hpp"
#include "engine/physics/triggers.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

using physics::Proxy;

// A power of two, so scaling by it and back loses nothing in a float. A distance of 1.0001 becomes
// 4096.41 steps, rounds to 4096 and comes back as exactly 1.
constexpr float kDistanceStepsPerMetre = 4096;

/// A hit before it is worth making handles for.
struct Meeting {
    physics::Gap gap;
    const Proxy* proxy;

    /// Where a trigger lies flush with a solid, the older of the two is met first.
    bool operator<(const Meeting& other) const {
        return std::pair(gap.distance, proxy->serial) < std::pair(other.gap.distance, other.proxy->serial);
    }

    RayHit ToHit(const physics::Sweep& sweep) const {
        // The ray carries the sphere's centre, so the touched point lies one radius back along the
        // normal. A sphere of radius 0.5 cast down from a height of 3 onto a floor at 0 stops
        // after 2.5 with its centre at 0.5, which gives a point at height 0.
        const Vec3 point = sweep.ray.At(gap.distance) - gap.normal * sweep.radius;
        return {proxy->collider.Object(), proxy->collider, point, gap.normal, gap.distance};
    }
};

}  // namespace

struct Physics::Parts {
    /// Fills `meetings`. With `isFirstEnough`, those beyond the first may be missing.
    void Cast(physics::Sweep sweep, LayerMask layers, bool isFirstEnough) {
        meetings.clear();
        // Testing the far end catches a bad origin, direction or length at once. The list is
        // already empty by then, so callers see a plain miss.
        if (sweep.ray.direction == kZero || !IsFinite(sweep.ray.At(sweep.length))) return;
        space.Refresh(layers);
        space.Find(sweep, near);
        for (const Proxy* proxy : near) {
            std::optional<physics::Gap> gap =
                proxy->IsIn(layers) ? physics::Cast(sweep, proxy->volume) : std::nullopt;
            if (!gap) continue;
            gap->distance = std::round(gap->distance * kDistanceStepsPerMetre) / kDistanceStepsPerMetre;
            meetings.push_back({*gap, proxy});
            // Later proxies need only be tested up to the nearest hit so far. The extra step keeps
            // those that round to the same distance: after a hit at 2, one at 2.0001 also rounds
            // to 2, and may win by its serial.
            if (isFirstEnough)
                sweep.length = std::min(sweep.length, gap->distance + 1 / kDistanceStepsPerMetre);
        }
    }

    physics::Space space;
    physics::Solver solver;
    physics::Triggers triggers;
    std::vector<physics::Glider> gliders;
    std::vector<Proxy*> near;
    std::vector<Meeting> meetings;
};

Physics::Physics() : parts_(std::make_unique<Parts>()) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
Physics::~Physics() = default;

RayHit Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers) {
    // The minimum also brings an infinite distance down to kEndless, without which Cast would
    // refuse the sweep as not finite.
    return First({{origin, Direction(direction)}, radius, std::min(maxDistance, kEndless)}, layers);
}

RayHit Physics::SightLine(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return First({{origin, Direction(direction)}, 0, std::min(maxDistance, kEndless), true}, layers);
}

RayHit Physics::First(const physics::Sweep& sweep, LayerMask layers) {
    parts_->Cast(sweep, layers, true);
    const std::vector<Meeting>& meetings = parts_->meetings;
    return meetings.empty() ? RayHit{} : std::min_element(meetings.begin(), meetings.end())->ToHit(sweep);
}

std::vector<RayHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    const physics::Sweep sweep{{origin, Direction(direction)}, radius, std::min(maxDistance, kEndless)};
    parts_->Cast(sweep, layers, false);
    std::sort(parts_->meetings.begin(), parts_->meetings.end());
    std::vector<RayHit> hits;
    for (const Meeting& meeting : parts_->meetings) hits.push_back(meeting.ToHit(sweep));
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    physics::Volume sphere;
    sphere.SetSphere(centre, radius);
    parts_->space.Refresh(layers);
    parts_->space.Find(sphere.extent, physics::kAllGroups, parts_->near);
    std::ranges::sort(parts_->near, {}, &Proxy::serial);

    std::vector<Collider*> touched;
    for (const Proxy* proxy : parts_->near) {
        if (proxy->IsIn(layers) && Overlap(sphere, proxy->volume)) touched.push_back(&proxy->collider);
    }
    return touched;
}

void Physics::OnSolve() {
    physics::Space& space = parts_->space;
    std::vector<physics::Glider>& gliders = parts_->gliders;
    // Must come first, since the loop below dereferences the body of each glider that is left.
    std::erase_if(gliders, [](const physics::Glider& glider) { return !glider.IsGliding(); });

    // Skaters' sensors wait until the skaters have moved.
    space.Refresh(kCastLayers);
    // kCastLayers leaves out the skaters' layer, so the gliders' own bodies are brought up to date
    // one by one.
    for (const physics::Glider& glider : gliders) space.Refresh(*glider.Body());
    parts_->solver.BeginStep();
    for (physics::Glider& glider : gliders) glider.Step(space);
    parts_->solver.Step(space);
    parts_->triggers.Step(space);
}

physics::Space& Physics::GetSpace() const {
    return parts_->space;
}

void Physics::Enlist(RigidBody& body, bool glides) {
    std::vector<physics::Glider>& gliders = parts_->gliders;
    if (!glides) {
        parts_->solver.Enlist(body);
    } else if (std::ranges::find(gliders, &body, &physics::Glider::Body) == gliders.end()) {
        // A glider is listed once however often its body enlists. The solver weeds out its own
        // repeats when it admits bodies.
        gliders.emplace_back(body);
    }
}

}  // namespace tw
