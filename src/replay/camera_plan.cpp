/*
 * Chooses up to two places for a replay's fixed camera from the recorded tricks, motions and
 * falls. Make clears the plan, then WatchTricks matches tricks with the landing clips that follow
 * them and turns to WatchFall while a stand is still empty. A zero point marks an empty stand
 * throughout, and Make ends by filling the gaps.
 */
#include "replay/camera_plan.hpp"

#include <string_view>

#include "replay/recording.hpp"

namespace tw {
namespace {

using Stand = CameraPlan::Stand;

// In samples.
constexpr int kEarliestTrick = 10;
constexpr int kRunUp = 50, kShortRunUp = 10;
constexpr int kRideAway = 50;
constexpr int kLatestBeforeCut = 399;
constexpr int kMiddle = Recording::fmax / 2;

bool IsZero(Vec3 v) {
    return glm::dot(v, v) < 1e-10f;
}

bool IsLanding(std::string_view clip) {
    return clip == "Rand" || clip == "RandShort" || clip == "RandCoffin" || clip == "RunRand";
}

Vec3 Exchanged(Vec3 d) {
    return Direction({d.z, 0, d.x});
}

/// A stamp may lie outside the window; the nearest sample stands in.
Vec3 Sample(const Recording& recording, int n) {
    return recording.positions[std::clamp(n, 0, static_cast<int>(recording.positions.size()) - 1)];
}

// The point lies runUp samples back on the path, raised by kUp, and the side is the level way
// turned by a quarter: travel along +z gives +x.
Stand Before(const Recording& recording, int stamp, int runUp) {
    const Vec3 from = Sample(recording, stamp - runUp);
    const Vec3 way = Direction(Flat(Sample(recording, stamp) - from));
    return {from + kUp, {way.z, 0, -way.x}};
}

void CutAfter(CameraPlan& plan, int stamp) {
    // A stamp of 300 puts the cut at 350. For a stamp after 399, fCamMove keeps the value it had.
    if (stamp <= kLatestBeforeCut) plan.fCamMove = stamp + kRideAway;
}

void WatchFall(CameraPlan& plan, const Recording& recording) {
    const auto& falls = recording.rgds.events;
    if (falls.size() < 2 || falls[1].stamp <= kRunUp) return;
    plan.b = Before(recording, falls[1].stamp, kRunUp);
    CutAfter(plan, falls[1].stamp);
    if (!IsZero(plan.a.point)) return;
    plan.a = plan.b;
    plan.b.point = kZero;
}

void WatchTricks(CameraPlan& plan, const Recording& recording) {
    const auto& motions = recording.mots.events;
    auto searchFrom = motions.begin();
    for (const auto& trick : recording.tricks.events) {
        if (trick.stamp < kEarliestTrick) continue;
        const auto landing = std::find_if(searchFrom, motions.end(), [&trick](const auto& motion) {
            return motion.stamp > trick.stamp && IsLanding(motion.value.clip);
        });
        if (landing != motions.end() && IsZero(plan.a.point)) {
            // The landing follows a trick stamped 10 or later, so it comes at 11 at the earliest,
            // and even then the short run-up starts inside the window, at sample 1.
            plan.a = Before(recording, landing->stamp, landing->stamp > kRunUp ? kRunUp : kShortRunUp);
            searchFrom = landing + 1;
            CutAfter(plan, landing->stamp);
        } else if (landing != motions.end()) {
            // A further landing replaces b, so the last trick that has one decides the second
            // stand.
            plan.b = Before(recording, landing->stamp, kRunUp);
        }
        if (IsZero(plan.a.point) || IsZero(plan.b.point)) WatchFall(plan, recording);
    }
}

}  // namespace

void CameraPlan::Make(const Recording& recording, Vec3 forward) {
    a.point = b.point = kZero;
    fCamMove = -1;
    WatchTricks(*this, recording);

    if (IsZero(a.point)) {
        a = {Sample(recording, kMiddle) + kUp,
             Exchanged(Sample(recording, kMiddle + kRunUp) - Sample(recording, kMiddle - kRunUp))};
    }
    // Without a second stand, a cut would make At return the empty b.
    if (IsZero(b.point)) fCamMove = -1;
    if (IsZero(a.side)) a.side = Exchanged(forward);
    if (IsZero(b.side)) b.side = a.side;
}

}  // namespace tw
