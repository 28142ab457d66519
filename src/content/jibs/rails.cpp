/*
 * Builds the things to slide along: square rails, pipes, boost rails, an arch, a coil and a wire,
 * each by a function that fills a Draft. The round ones take one curve twice, lowered by the
 * tube's radius for the part that is seen and at full height for the line that is ridden, so the
 * line lies on top of the tube. Apart from the spiral they run along z, centred on 0. Rails lists
 * the functions by number, and a model is built when its function is called with a draft.
 */
#include "content/jibs/families.hpp"

namespace tw::jibs {
namespace {

constexpr float kRailHeight = 1.5f;
constexpr float kBar = 0.14f;
/// Posts go on below the ground, for rails that are tilted or set on slopes.
constexpr float kPostFoot = -0.6f;
/// Low enough to be rolled on to: a pipe takes no skater who is falling.
constexpr float kPipeHeight = 0.28f;
constexpr float kPipeRadius = 0.11f;

// Keeps posts no more than about 4 m apart: 2 for a length of 4, 6 for 20.
int PostsFor(float length) {
    return 1 + static_cast<int>(std::ceil(length / 4));
}

void AddSquareRail(Draft& draft, float length) {
    const Vec3 end(0, kRailHeight, length / 2);
    draft.Rail().BevelledBox(kUp * (kRailHeight - kBar / 2), {kBar, kBar, length}, 0.02f);
    draft.Rideable(GrindKind::Rail, {end * Vec3(1, 1, -1), end});
    for (const float z : Spread(0.3f - end.z, end.z - 0.3f, PostsFor(length))) {
        const float top = kRailHeight - kBar;
        // The foot is negative, so taking it away adds to the height: 1.36 + 0.6 gives a post of
        // 1.96 about y = 0.38, from -0.6 up to the underside of the bar.
        draft.Block(draft.Rail(0.8f), {0, (top + kPostFoot) / 2, z}, {0.1f, top - kPostFoot, 0.1f});
        draft.Rail(0.6f).Box({0, top - 0.03f, z}, {0.16f, 0.06f, 0.24f});
    }
}

/// A round pipe under that top line, whose ends dive into the ground so that they can be ridden up.
void AddPipe(Draft& draft, Polyline top) {
    constexpr float kDive = 0.5f;
    MeshBuilder stilts;
    stilts.Paint(Rgb(kDarkSteel));
    // Taken before the line is shortened: the ground points stay at the old ends while the line
    // draws in by kDive, which leaves room for the slopes between. A pipe of 4 m gets a line from
    // -1.5 to 1.5 and ends at -2 and 2. The points must run from low z to high, as the front is
    // moved up in z and the back down.
    const Vec3 first = Flat(top.front()), last = Flat(top.back());
    top.front().z += kDive;
    top.back().z -= kDive;
    Polyline axis = Moved(top, -kUp * kPipeRadius);
    axis.insert(axis.begin(), first - kUp * kPipeRadius);
    axis.push_back(last - kUp * kPipeRadius);
    draft.Rail().Tube(axis, kPipeRadius, 10);
    draft.Solid().Beam(axis[0], axis[1], {0.56f, 2 * kPipeRadius});
    draft.Solid().Beam(axis[axis.size() - 2], axis.back(), {0.56f, 2 * kPipeRadius});
    draft.Rideable(GrindKind::Pipe, top, 0.56f);

    // Leaves out the two sloping ends. Adding to i, and not subtracting from the unsigned size,
    // cannot wrap round.
    for (size_t i = 1; i + 2 < axis.size(); ++i) {
        const Vec3 way = Direction(axis[i + 1] - axis[i]);
        for (const float t : Spread(0.12f, 0.88f, PostsFor(glm::distance(axis[i], axis[i + 1]) - 1))) {
            const Vec3 clamp = Lerp(axis[i], axis[i + 1], t);
            draft.Rail(0.55f).Cylinder(clamp - way * 0.09f, clamp + way * 0.09f, kPipeRadius + 0.012f, 10);
            draft.Rail(0.55f).Cylinder(Flat(clamp), clamp, 0.06f, 6).Box(Flat(clamp), {0.4f, 0.08f, 0.2f});
            stilts.Box(Flat(clamp) - kUp * (kStiltLength / 2), {0.14f, kStiltLength, 0.07f});
        }
    }
    draft.design.stilts = stilts.Build();
}

// AddPipe rides the shortened line, so both ends of grinds[0] are put back afterwards. This counts
// on the draft holding no other grind line before that one.
void AddStraightPipe(Draft& draft, float length) {
    AddPipe(draft, {{0, kPipeHeight, -length / 2}, {0, kPipeHeight, length / 2}});
    // Its grind line is as long as the object, like a rail's.
    draft.design.grinds[0].from.z = -length / 2;
    draft.design.grinds[0].to.z = length / 2;
}

void AddKinkedPipe(Draft& draft) {
    Polyline top;
    // Pairs of z and rise over kPipeHeight: {-5, 0.7} becomes a point at z = -5, 0.98 high.
    for (const Vec2& kink :
         Outline{{-17, 0}, {-10, 0}, {-5, 0.7f}, {1, 0.7f}, {5, 0.25f}, {9, 0.25f}, {12, 0}, {17, 0}}) {
        top.emplace_back(0, kPipeHeight + kink.y, kink.x);
    }
    AddPipe(draft, top);
}

void AddBoostRail(Draft& draft, float length) {
    constexpr float kHeight = 0.8f;
    const float half = length / 2;
    draft.In(Finish::Boost).BevelledBox(kUp * (kHeight - 0.08f), {0.2f, 0.16f, length}, 0.04f);
    draft.Rideable(GrindKind::Boost, {{0, kHeight, -half}, {0, kHeight, half}}, 0.2f);
    for (const float z : Spread(0.35f - half, half - 0.35f, PostsFor(length))) {
        draft.Block(draft.Painted(kRubber), {0, 0.32f, z}, {0.14f, 0.64f, 0.2f});
        draft.Painted(kRubber).BevelledBox({0, 0.04f, z}, {0.6f, 0.08f, 0.4f}, 0.03f);
    }
    const Outline bolt{{0.3f, 0.64f},   {-0.02f, 0.64f}, {-0.2f, 0.34f}, {-0.02f, 0.34f},
                       {-0.16f, 0.06f}, {0.26f, 0.44f},  {0.08f, 0.44f}};
    for (const float z : Spread(1.2f - half, half - 1.2f, RoundToInt(length / 2))) {
        draft.Glowing(0xe0a010).Push(kForward * z).ExtrudeX(bolt, -0.03f, 0.03f).Pop();
    }
}

void AddRainbow(Draft& draft) {
    const auto arch = [](int stretches, float sunk) {
        return Sampled(stretches, [sunk](float t) {
            const float along = 2 * t - 1;
            return Vec3(0, 1.7f * (1 - along * along) - sunk, 7 * along);
        });
    };
    draft.Rail().Tube(arch(28, 0.09f), 0.09f);
    draft.Rideable(GrindKind::Rail, arch(12, 0), 0.2f);
    float sunk = 0.24f;
    for (const std::uint32_t color : {kRed, kOrange, kYellow, kGreen, kBlue, 0x8655c9u}) {
        Polyline band = arch(56, sunk);
        // The lower bands would go on underground near the ends. An arch is above the cut in one
        // unbroken run, so what is left is still a single band.
        std::erase_if(band, [](Vec3 point) { return point.y < -0.08f; });
        draft.Painted(color).Sweep({{-0.04f, -0.06f}, {0.04f, -0.06f}, {0.04f, 0.06f}, {-0.04f, 0.06f}},
                                   band);
        // As much as a band is tall, so that each touches the one above.
        sunk += 0.12f;
    }
}

void AddSpiral(Draft& draft) {
    const auto coil = [](int stretches, float sunk) {
        return Sampled(stretches, [sunk](float t) {
            // One and a half turns. The radius stays at 8.9 for the first half and then narrows to
            // 5.5, so the second time round passes inside the first. The first 15 degrees add a
            // quick climb of 0.3.
            const float inward = glm::smoothstep(0.5f, 1.0f, t);
            return OnCircle(8.9f - 3.4f * inward, 90 + 540 * t,
                            0.3f * std::min(t * 36, 1.0f) + 2.3f * t - sunk);
        });
    };
    const Polyline axis = coil(108, 0.1f);
    draft.Rail().Tube(axis, 0.1f);
    draft.Rideable(GrindKind::Rail, coil(72, 0), 0.7f);
    for (size_t i = 6; i < axis.size(); i += 6) draft.Post(draft.Rail(0.7f), Flat(axis[i]), axis[i], 0.06f);
}

void AddSlackWire(Draft& draft) {
    constexpr float kAnchorHeight = 1.2f, kSpan = 5.4f;
    // Six stretches put wire[3] at the middle, the lowest point at 0.75, where the zone below is
    // hung: change the two together. kSpan counts from the middle, so the wire is 10.8 m long.
    const Polyline wire = Sampled(6, [](float t) {
        const float along = 2 * t - 1;
        return Vec3(0, kAnchorHeight - 0.45f * (1 - along * along), kSpan * along);
    });
    draft.Rail().Sweep({{-0.07f, -0.04f}, {0.07f, -0.04f}, {0.07f, 0}, {-0.07f, 0}}, wire);
    draft.Rideable(GrindKind::Rail, wire, 0.3f);
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 top(0, kAnchorHeight - 0.09f, end * kSpan);
        draft.Painted(kDarkSteel).Cylinder(top - kRight * 0.5f, top + kRight * 0.5f, 0.08f);
        for (const float side : {-1.0f, 1.0f}) {
            for (const float splay : {-0.52f, 0.52f}) {
                draft.Post(draft.Painted(kWood), {side * 0.7f, 0, top.z + splay},
                           top + kRight * (side * 0.4f), 0.08f);
            }
        }
    }
    // The wire gives as a skater passes. Only the top of the body touches this, so it gives once.
    draft.design.zones.push_back({JibZone::Kind::WireGap, {wire[3] + kUp * 1.37f, {0.3f, 0.05f, 0.3f}}});
}

}  // namespace

Models Rails() {
    Models models{
        {40, "Kinked pipe", AddKinkedPipe},
        {65, "Rainbow rail", AddRainbow},
        {66, "Spiral rail", AddSpiral},
        {71, "Slack wire", AddSlackWire},
    };
    for (int i = 0; i < 5; ++i) {
        // Lengths go from 4 to 20, and boost rails stop at 12. The lambdas copy `length`, since
        // they outlive the turn of the loop. A sixth length would take numbers 30 and 40, which
        // Stairs and the kinked pipe hold.
        const float length = 4.0f * static_cast<float>(i + 1);
        models.push_back({25 + i, "Rail", [length](Draft& d) { AddSquareRail(d, length); }});
        models.push_back({35 + i, "Pipe", [length](Draft& d) { AddStraightPipe(d, length); }});
        if (i < 3) models.push_back({60 + i, "Boost rail", [length](Draft& d) { AddBoostRail(d, length); }});
    }
    return models;
}

}  // namespace tw::jibs
