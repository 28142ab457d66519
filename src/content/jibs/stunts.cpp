/*
 * Builds four special models on a Draft out of rings, lathed discs and swept strips. The warp gate
 * and the trampoline also push zones into the design, and the trampoline spring mats, while the
 * full pipe and the loop add only shapes. Curves are sampled over a parameter t and joined into
 * tubes or surfaces, and Stunts lists the builders with their numbers and titles.
 */
#include "content/jibs/families.hpp"

namespace tw::jibs {
namespace {

Polyline UprightRing(float radius, float height, float z, int sides) {
    return Sampled(sides, [=](float t) {
        // The row starts at the lowest point and sets off toward +x. AddFullPipe gives its outward
        // directions, up for the inside and down for the outside, as they are at that point.
        return Vec3(radius * std::sin(2 * kPi * t), height - radius * std::cos(2 * kPi * t), z);
    });
}

/// Nothing of it is solid: it is ridden through from any side.
void AddWarpGate(Draft& draft) {
    constexpr float kMiddle = 1.25f;
    draft.Painted(0x3a3560).Lathe({{1, 0}, {0.92f, 0.04f}, {0.8f, 0.04f}}, 24);
    draft.Glowing(0x6a4dff).Lathe({{0.8f, 0.04f}, {0.55f, 0.04f}}, 24);
    draft.Glowing(0x9ff4ff).Lathe({{0.55f, 0.04f}, {0, 0.04f}}, 24);
    draft.Glowing(0x45e3ff)
        .Push(kUp * kMiddle, kZero, {1, 1.3f, 1})
        .Tube(UprightRing(0.88f, 0, 0, 28), 0.07f)
        .Pop();
    for (const float arm : {0.0f, 120.0f, 240.0f}) {
        draft.Glowing(0xc86bff).Tube(Sampled(14,
                                             [arm](float t) {
                                                 // The spiral is worked out lying flat, then stood up
                                                 // by using z as height. The factor 1.3 matches the
                                                 // stretch pushed for the ring, so that the arms fit
                                                 // the same oval.
                                                 const Vec3 turn = OnCircle(0.05f + 0.75f * t, arm + 260 * t);
                                                 return Vec3(turn.x, kMiddle + turn.z * 1.3f, 0);
                                             }),
                                     0.03f, 5);
    }
    // The beads are 45 degrees apart, and the one at 180, at the foot of the ring, is left out.
    for (const float angle : Spread(-135, 135, 7)) {
        const Vec3 turn = OnCircle(0.88f, angle);
        draft.Painted(0x3a3560).Crease(0).Sphere({turn.x, kMiddle + turn.z * 1.3f, 0}, 0.13f, 6);
    }
    draft.design.zones.push_back({JibZone::Kind::Warp, {kUp * kMiddle, {1.6f, 2.4f, 0.8f}}});
}

void AddFullPipe(Draft& draft) {
    constexpr float kInner = 4, kOuter = 4.35f;
    constexpr int kSides = 60;
    const auto ring = [](float radius, float z) {
        Polyline points = UprightRing(radius, kInner + 0.004f, z, kSides);
        // The outer ring would reach 0.346 below the ground, so its underside is flattened at 0.
        // The inner ring is lowest at 0.004 and is not changed.
        for (Vec3& point : points) point.y = std::max(point.y, 0.0f);
        return points;
    };
    const std::vector<float> seams = Spread(-5, 5, 6);
    for (size_t i = 0; i + 1 < seams.size(); ++i) {
        const float from = seams[i], to = seams[i + 1];
        draft.Surface(draft.Painted(i % 2 ? 0xe3ded3 : kSnow), {ring(kInner, from), ring(kInner, to)}, kUp);
        draft.Surface(draft.Painted(i % 2 ? kConcrete : 0xdcd7cc), {ring(kOuter, from), ring(kOuter, to)},
                      -kUp);
    }
    for (const float end : {-1.0f, 1.0f}) {
        draft.Surface(draft.Painted(kOrange), {ring(kInner, 5 * end), ring(kOuter, 5 * end)}, kForward * end);
        for (const float side : {-1.0f, 1.0f}) {
            // The two upper corners lie about 4.25 and 4.21 from the pipe's axis, within the shell
            // between 4 and 4.35, so the chock meets the pipe without showing inside.
            const Outline chock{{side * 2, 0}, {side * 4.6f, 0}, {side * 3.85f, 2.2f}, {side * 3.1f, 1.15f}};
            draft.Prism(draft.Painted(kBlue), chock, end * 3 - 0.4f, end * 3 + 0.4f);
        }
    }
}

/// A straight lane wound round a slightly skewed drum. It takes no steering, of which there is none
/// to be had upside down.
void AddLoop(Draft& draft) {
    constexpr float kRadius = 3.4f, kHalfWidth = 1.6f, kFloor = 0.004f, kSkewDegrees = 9.5f;
    const Vec3 axis = AngleAxis(-kSkewDegrees, kUp) * kRight;
    // One turn moves the lane along the axis by 21.4 * tan(9.5 degrees), about 3.6 m. This cancels
    // the skew, so the lane keeps heading along z. In x the way in and the way out end up about
    // 3.5 m apart, enough to clear the lane's width of 3.2.
    const float shift = 2 * kPi * kRadius * std::tan(Radians(kSkewDegrees));
    struct Station {
        Vec3 middle, up;
    };
    std::vector<Station> track = Sampled(60, [&](float t) {
        const Vec3 up = AngleAxis(-360 * t, axis) * kUp;
        return Station{kUp * (kRadius + kFloor) - up * kRadius + axis * (shift * (t - 0.5f)), up};
    });
    // The straight runs take their x from the ends of the loop, so they can be added only once it
    // is sampled, and before any strip is drawn from the track.
    track.insert(track.begin(), {{track.front().middle.x, kFloor, -9.8f}, kUp});
    track.push_back({{track.back().middle.x, kFloor, 9.8f}, kUp});

    const auto line = [&](Vec2 across) {
        Polyline points;
        for (const Station& station : track)
            points.push_back(station.middle + axis * across.x + station.up * across.y);
        return points;
    };
    const auto strip = [&](std::uint32_t color, Vec2 from, Vec2 to, Vec3 outward) {
        draft.Surface(draft.Painted(color), {line(from), line(to)}, outward);
    };
    strip(kSnow, {-0.12f, 0}, {0.12f, 0}, kUp);
    strip(0xd9641a, {-kHalfWidth, -0.1f}, {kHalfWidth, -0.1f}, -kUp);
    for (const float side : {-1.0f, 1.0f}) {
        // The kerbs lean out, and nudge a rider back toward the middle.
        const Vec2 kerbFoot(side * (kHalfWidth - 0.3f), 0), kerbTop(side * kHalfWidth, 0.4f);
        strip(kOrange, {side * 0.12f, 0}, kerbFoot, kUp);
        strip(kSnow, kerbFoot, kerbTop, kUp);
        strip(kBlue, kerbTop, {side * kHalfWidth, -0.1f}, kRight * side);
        for (const float z : {-2.5f, 2.5f}) {
            draft.Post(draft.Painted(kBlue), {side * 4.2f, 0, z}, {side * 2, 2 * kRadius + 0.2f, 0}, 0.12f);
        }
    }
    draft.Painted(kBlue).Cylinder({-2.1f, 2 * kRadius + 0.22f, 0}, {2.1f, 2 * kRadius + 0.22f, 0}, 0.13f);
}

/// Its padded rim is a bank, so that it can be ridden on to.
void AddTrampoline(Draft& draft) {
    constexpr float kHeight = 0.6f;
    constexpr int kSides = 32;
    draft.Turned(draft.Bank(), {{5, 0}, {3.7f, kHeight}}, kSides);
    draft.Turned(draft.Edge(), {{3.7f, kHeight}, {3.25f, kHeight}}, kSides);
    const std::pair<std::uint32_t, Vec2> rings[]{{0x14161c, {3.25f, 2.9f}},
                                                 {kRubber, {2.9f, 1.7f}},
                                                 {kSnow, {1.7f, 1.5f}},
                                                 {kRubber, {1.5f, 0.6f}},
                                                 {kRed, {0.6f, 0}}};
    for (const auto& [color, radii] : rings)
        draft.Painted(color).Lathe({{radii.x, kHeight}, {radii.y, kHeight}}, kSides);
    for (const float angle : Spread(0, 350, 36)) {
        // The springs reach 0.02 past both edges of the dark ring from 2.9 to 3.25 that they
        // bridge.
        draft.Painted(kSteel).Cylinder(OnCircle(2.88f, angle, kHeight), OnCircle(3.27f, angle, kHeight),
                                       0.04f, 5);
    }
    // Three overlapping boxes stand in for a round mat: their corners lie about 3.67 from the
    // middle, just inside the 3.7 where the bank ends.
    for (const Vec2& mat : Outline{{6.6f, 3.2f}, {3.2f, 6.6f}, {5.2f, 5.2f}}) {
        draft.design.springMats.push_back({kUp * (kHeight / 2), {mat.x, kHeight, mat.y}});
    }
    // Deep enough that the fastest fall is inside it for a step before it meets the mat.
    draft.design.zones.push_back({JibZone::Kind::Jump, {kUp * (kHeight + 0.2f), {5.6f, 0.6f, 5.6f}}});
}

}  // namespace

Models Stunts() {
    return {
        {59, "Warp gate", AddWarpGate},
        {63, "Full pipe", AddFullPipe},
        {64, "Loop", AddLoop},
        {72, "Trampoline", AddTrampoline},
    };
}

}  // namespace tw::jibs
