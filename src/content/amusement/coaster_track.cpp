/*
 * Turns a short list of knots into a roller coaster: its drawn track, its solid shape and the
 * motion of its car. Track() lays the points once, on first use, with a pose, a distance and a
 * time for each, and everything else reads that table. PoseAt looks a pose up by seconds for the
 * clip and by metres for ties and pillars. Sections thins the points for the meshes and leaves out
 * the leap, which the clip still flies through.
 */
#include "content/amusement/coaster_track.hpp"

#include "content/amusement/site.hpp"
#include "content/amusement/trimmings.hpp"

namespace tw::amusement {
namespace {

// up gives the banking, and at the top of the loop it points straight down. Its length need not be
// 1.
struct Knot {
    Vec3 position;
    Vec3 up = kUp;
};

constexpr float kGroundLevel = 0.02f;
constexpr Vec3 kStation{42, kGroundLevel, 8};

// The seat knows the leap and the landing by where they are: keep those knots where they stand.
constexpr Knot kKnots[] = {
    {kStation},
    {{42, kGroundLevel, 1}},
    {{42, 0.6f, -6}},
    {{42, 3.4f, -15}},  // The lift hill.
    {{42, 25, -76}},
    {{42, 27.5f, -90}},
    {{45, 27, -104}, {0.3f, 1, 0.2f}},
    {{54, 26.5f, -110}, {0, 1, 0.35f}},
    {{63, 26, -104}, {-0.3f, 1, 0.1f}},
    {{64.5f, 21.5f, -95}},  // The drop.
    {{64, 7.5f, -83}},
    {{63, 2.5f, -69}},  // The loop.
    {{62, 9.5f, -61}, {0, 0, -1}},
    {{60.5f, 16.5f, -68}, {0, -1, 0}},
    {{59, 9.5f, -75}, {0, 0, 1}},
    {{58, 2.5f, -67}},
    {{58.5f, 2.5f, -53}, {0.2f, 1, 0}},
    {{61.5f, 5, -42}},
    {{65.6f, 9.5f, -32}},  // The leap.
    {{71, 12.3f, -20}},
    {{76.5f, 9.5f, -8}},  // The landing.
    {{79.5f, 6.8f, -1}},
    {{82, 4.5f, 12}, {-0.6f, 1, 0}},
    {{76, 6, 28}, {-0.5f, 1, -0.6f}},
    {{60, 9, 35}, {0, 1, -0.7f}},
    {{46, 4.5f, 30}, {0.5f, 1, -0.4f}},
    {{42, 0.7f, 20}},
    {{42, kGroundLevel, 13}},
    {kStation},
};
constexpr int kStepsPerKnot = 32;
// Indices into the laid points, 578 and 638. They count from knots 18 and 20, so a knot added or
// removed before the landing has to shift these numbers too. The two steps carry the rails just
// past the take-off knot and start them just before the landing one.
constexpr size_t kLeapFrom = 18 * kStepsPerKnot + 2, kLeapTo = 20 * kStepsPerKnot - 2;

constexpr float kChainSpeed = 10;
constexpr float kLaunchAcceleration = 4;
constexpr float kBraking = 8;
constexpr float kFallAcceleration = 8;  // Gravity, less what the wheels take.
/// The last of the run is stretched over three times its time, so that the car creeps to rest and falls
/// silent.
constexpr float kCreepSeconds = 0.5f;

constexpr float kHalfGauge = 0.62f;
constexpr float kTieSpacing = 1.6f;
constexpr float kPillarSpacing = 9;
constexpr float kLongestSection = 12;
constexpr float kSharpestBend = 9;

struct TrackPoint {
    BonePose pose;
    float metres = 0;
    float seconds = 0;

    Vec3 At(float right, float up, float ahead = 0) const {
        return pose.position + pose.rotation * Vec3(right, up, ahead);
    }
};
using Points = std::vector<TrackPoint>;

void TimeTheRun(Points& track) {
    const auto height = [](const TrackPoint& point) { return point.pose.position.y; };
    const TrackPoint& crest = *std::ranges::max_element(track, {}, height);
    for (size_t i = 1; i < track.size(); ++i) {
        // Speed is taken at the middle of the step, where neither the launch nor the braking term
        // is 0, so the division below holds at both ends of the run.
        const float step = track[i].metres - track[i - 1].metres, along = track[i].metres - step / 2;
        const float fallen = along < crest.metres ? 0 : height(crest) - height(track[i]);
        // The lowest of three limits wins: chain speed plus the height lost since the crest, the
        // launch, and the braking. After a fall of 20 the first is 100 + 2 * 8 * 20 = 420, a speed
        // of about 20.5. The launch term reaches 100 after 12.5 along.
        const float speedSquared =
            std::min({kChainSpeed * kChainSpeed + 2 * kFallAcceleration * fallen,
                      2 * kLaunchAcceleration * along, 2 * kBraking * (track.back().metres - along)});
        track[i].seconds = track[i - 1].seconds + step / std::sqrt(speedSquared);
    }
}

Points LayTrack() {
    Polyline knots;
    for (const Knot& knot : kKnots) knots.push_back(knot.position);
    Polyline line = Spline(knots, kStepsPerKnot);
    // A spline can dip below its knots, so the line is held at ground level.
    for (Vec3& point : line) point.y = std::max(point.y, kGroundLevel);

    Points track;
    const size_t last = line.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The last point is counted with the segment before it, because knot + 1 would otherwise
        // run past the table. Index 896 gives knot 27 and a share of 1.
        const size_t knot = std::min(i, last - 1) / kStepsPerKnot;
        const float share = static_cast<float>(i - knot * kStepsPerKnot) / kStepsPerKnot;
        const Vec3 before = line[i > 0 ? i - 1 : 0], ahead = line[std::min(i + 1, last)] - before;
        const float metres = i > 0 ? track.back().metres + glm::distance(before, line[i]) : 0;
        track.push_back(
            {{line[i], LookRotation(ahead, Lerp(kKnots[knot].up, kKnots[knot + 1].up, share))}, metres});
    }
    TimeTheRun(track);
    return track;
}

const Points& Track() {
    static const Points track = LayTrack();
    return track;
}

/// The pose at which a measure of the track, its metres or its seconds, has a value.
BonePose PoseAt(float TrackPoint::*measure, float value) {
    // Searching only between the first and last points keeps both next[-1] and *next inside the
    // table, whatever the value.
    const auto next = std::ranges::lower_bound(Track().begin() + 1, Track().end() - 1, value, {}, measure);
    const TrackPoint &from = next[-1], &to = *next;
    const float share = (value - from.*measure) / (to.*measure - from.*measure);
    return {Lerp(from.pose.position, to.pose.position, share),
            Nlerp(from.pose.rotation, to.pose.rotation, share)};
}

/// As few of a stretch's points as show its shape. The last stretch begins after the leap.
Points Sections(int stretch) {
    constexpr int kBeforeLeap = kCoasterStretches - 1;
    const bool isLast = stretch == kBeforeLeap;
    const size_t from = isLast ? kLeapTo : kLeapFrom * stretch / kBeforeLeap;
    // Neighbouring stretches before the leap share their boundary point, so they join without a
    // gap.
    const size_t to = isLast ? Track().size() - 1 : kLeapFrom * (stretch + 1) / kBeforeLeap;
    Points sections{Track()[from]};
    for (size_t i = from + 1; i <= to; ++i) {
        const TrackPoint& point = Track()[i];
        // Straights get a point after more than 12 units and bends one after more than 9 degrees,
        // while the last is kept in any case so that the stretch reaches its end.
        if (i == to || point.metres - sections.back().metres > kLongestSection ||
            AngleBetween(point.pose.rotation, sections.back().pose.rotation) > kSharpestBend) {
            sections.push_back(point);
        }
    }
    return sections;
}

void Run(MeshBuilder& mesh, const Points& sections, const Outline& shape) {
    std::vector<Polyline> rings;
    for (const TrackPoint& section : sections) {
        Polyline& ring = rings.emplace_back();
        for (const Vec2& corner : shape) ring.push_back(section.At(corner.x, corner.y));
    }
    mesh.Crease(180).Loft(rings).Crease(40);
}

/// Calls `place` at every multiple of the spacing along the sections.
template <class Place>
void Every(float spacing, const Points& sections, Place place) {
    // Places count from the start of the whole track and the end is left out, so one on a shared
    // boundary is not filled twice. From 3.5 to 7 at a spacing of 1.6 they are 4.8 and 6.4.
    for (float at = std::ceil(sections.front().metres / spacing) * spacing; at < sections.back().metres;
         at += spacing)
        place(TrackPoint{PoseAt(&TrackPoint::metres, at)});
}

void Pillars(MeshBuilder& mesh, const Points& sections) {
    Every(kPillarSpacing, sections, [&mesh](const TrackPoint& point) {
        const Vec3 top = point.At(0, -0.4f), aside = Direction(Flat(point.pose.rotation * kRight));
        // Pillars are left out where the track is low, tilted more than 60 degrees or upside down,
        // or above a path.
        if (top.y < 1 || (point.pose.rotation * kUp).y < 0.5f || IsOnPath(top)) return;
        const Vec3 spread = aside * (0.3f + top.y * 0.09f);
        for (const Vec3& foot : {Flat(top) - spread, Flat(top) + spread}) Strut(mesh, foot, top, 0.22f);
        if (top.y > 10)
            Strut(mesh, Lerp(Flat(top) - spread, top, 0.4f), Lerp(Flat(top) + spread, top, 0.4f), 0.14f, 3);
    });
}

}  // namespace

BonePose CoasterStart() {
    return Track().front().pose;
}

std::shared_ptr<const Clip> CoasterClip() {
    const float run = Track().back().seconds, whole = run + 2 * kCreepSeconds;
    const auto sample = [=](float time, std::span<BonePose> bones) {
        const float left = (1 - time) * whole;
        // The last 1.5 seconds of the clip play the last 0.5 of the run. At left = 1.5 both
        // branches give 0.5 and change at the same rate, so the car does not jerk; at 0.75 the
        // cube leaves 0.0625.
        const float runLeft = left < 3 * kCreepSeconds
                                  ? kCreepSeconds * std::pow(left / (3 * kCreepSeconds), 3.0f)
                                  : left - 2 * kCreepSeconds;
        bones[0] = PoseAt(&TrackPoint::seconds, run - runLeft);
    };
    return std::make_shared<Clip>(Clip{.seconds = whole, .sample = sample});
}

void CoasterStretch(MeshBuilder& mesh, int stretch) {
    const Points sections = Sections(stretch);
    for (const float x : {-kHalfGauge, kHalfGauge})
        Run(mesh.Paint(kRed), sections, {{x - 0.13f, -0.05f}, {x, 0.14f}, {x + 0.13f, -0.05f}});
    Run(mesh.Paint(kOrange), sections, {{-0.4f, -0.08f}, {0.4f, -0.08f}, {0, -0.7f}});
    Every(kTieSpacing, sections, [&mesh](const TrackPoint& tie) {
        constexpr float kReach = kHalfGauge + 0.3f;
        Cloth(mesh.Paint(kYellow), {tie.At(-kReach, 0, 0.2f), tie.At(kReach, 0, 0.2f),
                                    tie.At(kReach, 0, -0.2f), tie.At(-kReach, 0, -0.2f)});
    });
    Pillars(mesh.Paint(kCream), sections);
}

void CoasterScenery(MeshBuilder& mesh) {
    for (size_t i = 0; i < 3; ++i) {
        // The quarter points of the gap, 593, 608 and 623, so the hoops mark the flight where
        // there is no track.
        const TrackPoint& point = Track()[kLeapFrom + (kLeapTo - kLeapFrom) * (i + 1) / 4];
        const Vec3 foot = point.At(0, -2.2f);
        Strut(mesh.Paint(kCream), Flat(foot), foot, 0.2f);
        mesh.Push(Transform{point.At(0, 1.2f), point.pose.rotation}.Matrix());
        Hoop(mesh.Paint(Rainbow(2 * i + 2)), 3.4f, 0.28f, 16);
        Star(mesh.Paint(kYellow), kUp * 4.4f, 0.9f);
        mesh.Pop();
    }
    // The station is open to the sky, because riders leave by a leap.
    for (size_t i = 0; i < 4; ++i) {
        constexpr float kAlong[] = {7.5f, 4.5f, -4.5f, -7.5f};
        Polyline arch;
        for (const Vec2& point : ArcOutline({0, -0.2f}, {3.4f, 5.6f}, 0, 180, 9))
            arch.push_back(kStation + Vec3(point, kAlong[i]));
        mesh.Paint(i % 2 == 0 ? kRed : kYellow).Tube(arch, 0.26f, 4);
    }
    for (const float x : {-2.4f, 2.4f})
        Bunting(mesh, kStation + Vec3(x, 3.8f, 4.5f), kStation + Vec3(x, 3.8f, -4.5f));
}

void CoasterSolid(MeshBuilder& mesh) {
    constexpr float kHalfWidth = kHalfGauge + 0.3f;
    for (int stretch = 0; stretch < kCoasterStretches; ++stretch) {
        const Points sections = Sections(stretch);
        // One slab as wide as the ties stands in for both rails. Its top lies kGroundLevel under
        // the track line, which is height 0 in the station.
        Run(mesh, sections, {{-kHalfWidth, -kGroundLevel}, {kHalfWidth, -kGroundLevel}, {0, -0.7f}});
        Pillars(mesh, sections);
    }
}

// Only level distance counts, so a point under a high stretch is near, and the points of the leap
// count too.
float DistanceToCoaster(Vec3 point) {
    float nearest = HUGE_VALF;
    for (const TrackPoint& each : Track())
        nearest = std::min(nearest, glm::length(Flat(each.pose.position - point)));
    return nearest;
}

}  // namespace tw::amusement
