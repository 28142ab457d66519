/*
 * Models the swinging pirate ship, its stand and a simpler solid of its deck. The hull parts are
 * placed by an angle along the hull and a drop below the axle, with the axle at the origin, so
 * turning the whole mesh about x swings it. The stand is modelled from the ground up instead, with
 * its axle along z and the jetty toward negative z, a quarter turn from the hull's own frame.
 * Whoever places the two must bring the hull's positive x side, the low one in the solid, to the
 * jetty.
 */
#include <utility>

#include "content/amusement/rides.hpp"

namespace tw::amusement {
namespace {

// The hull is bent round the axle, so that the deck by the jetty stays level as it swings past.
constexpr float kDeckEndDegrees = 36;
constexpr float kHullEndDegrees = 54;
// The step must divide both end angles, so that rows fall exactly on the deck's ends and on the
// tips. Whole degrees add up without rounding, so the loops that test with <= do reach their last
// row.
constexpr float kStationDegrees = 6;
// Drops are measured downward from the axle, so the smaller number is the higher place: the
// gunwale stands 0.7 above the deck.
constexpr float kGunwaleDrop = kShipDeckDrop - 0.7f;

/// A point at an angle along the hull, so far to the side and so far from the axle.
Vec3 OnHull(float degrees, float x, float drop) {
    return {x, -std::cos(Radians(degrees)) * drop, std::sin(Radians(degrees)) * drop};
}

/// A point of the hull's section (across, drop), which narrows and rises toward the bow and the stern.
Vec3 OnTaperedHull(float degrees, Vec2 point) {
    // Zero along the whole deck, rising to 1 at the tips. At 45 degrees it is 0.5, which leaves
    // 0.75 of the width and lifts the point by 0.375; at 54 the width is nothing and both sides
    // meet.
    const float end = Clamp01((std::abs(degrees) - kDeckEndDegrees) / (kHullEndDegrees - kDeckEndDegrees));
    return OnHull(degrees, point.x * kShipHalfWidth * (1 - end * end), point.y - 1.5f * end * end);
}

/// One plank from end to end, on both sides.
void Strake(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    std::vector<Polyline> rows;
    for (float angle = -kHullEndDegrees; angle <= kHullEndDegrees; angle += kStationDegrees)
        rows.push_back({OnTaperedHull(angle, from), OnTaperedHull(angle, to)});
    // Only the positive x side is worked out; the second sheet is its mirror image.
    mesh.Sheet(rows).Push(kZero, kZero, {-1, 1, 1}).Sheet(rows).Pop();
}

void Hull(MeshBuilder& mesh) {
    struct Plank {
        // The far edge of the plank, as a share of the half width and a drop. The near edge is the
        // one before it in the list, so the order of the planks is the shape of the hull.
        Vec2 upTo;
        Color color;
    };
    // From the keel up the side, over the gunwale and in across the deck.
    constexpr Plank kPlanks[] = {{{0.75f, 12}, kNavy},
                                 {{1, 11.2f}, kDarkWood},
                                 {{1, 10.55f}, kRed},
                                 {{1, kGunwaleDrop}, kGold},
                                 {{0.9f, kGunwaleDrop}, kGold},
                                 {{0.9f, kShipDeckDrop}, kDarkWood},
                                 {{0.3f, kShipDeckDrop}, kWood},
                                 {{0, kShipDeckDrop}, kWood.Shaded(0.88f)}};
    Vec2 edge(0, 12.4f);
    // The exchange hands over the old edge and keeps the new one for the next plank, so neighbours
    // share an edge and leave no gap.
    for (const Plank& plank : kPlanks)
        Strake(mesh.Paint(plank.color), std::exchange(edge, plank.upTo), plank.upTo);

    for (const float side : {-1.0f, 1.0f}) {
        // Six ports a side, all within the deck's 36 degrees, where the hull doesn't taper and
        // plain OnHull lies on its side. Their drop of 10.88 is the middle of the red plank.
        for (float angle = -30; angle <= 30; angle += 12) {
            const Vec3 port = OnHull(angle, side * kShipHalfWidth, 10.88f);
            mesh.Paint(kSoot).Cylinder(port, port + kRight * (side * 0.3f), 0.22f, 5);
        }
    }
}

void Bulkheads(MeshBuilder& mesh, float height) {
    for (const float end : {-kDeckEndDegrees, kDeckEndDegrees}) {
        // The wall is built upright under the axle, standing on the deck, and then swung out to
        // the deck's end. The angle is negated because a positive turn about x would carry it
        // toward negative z, while OnHull counts toward positive z.
        mesh.Push(kZero, {-end, 0, 0});
        mesh.Box(kUp * (height / 2 - kShipDeckDrop), {2 * kShipHalfWidth - 0.2f, height, 0.5f}).Pop();
    }
}

void Rigging(MeshBuilder& mesh) {
    for (const float x : {-kShipHalfWidth, kShipHalfWidth}) {
        for (const float end : {-kDeckEndDegrees, kDeckEndDegrees})
            Strut(mesh.Paint(kGold), kRight * x, OnHull(end, x * 0.95f, kGunwaleDrop), 0.2f);
    }
    // The sail hangs fore and aft, to be seen from the jetty.
    constexpr int kCloths = 7;
    // Seam i runs from -1 to 1 across the sail. The parabola holds the outer seams at x = 0 and
    // lets the middle belly out by nearly 0.9.
    const auto seam = [](int i, float y, float halfWidth) {
        const float across = 2.0f * i / kCloths - 1;
        return Vec3(0.9f * (1 - across * across), y, across * halfWidth);
    };
    for (int i = 0; i < kCloths; ++i) {
        Cloth(mesh.Paint(i % 2 == 0 ? kRed : kCream),
              {seam(i, -2.4f, 2), seam(i + 1, -2.4f, 2), seam(i + 1, -7, 4), seam(i, -7, 4)});
    }
    mesh.Paint(kDarkWood).Cylinder({0, -7.4f, 0}, kZero, 0.2f, 5);
    mesh.Cylinder({0, -2.4f, -2.4f}, {0, -2.4f, 2.4f}, 0.13f, 4)
        .Cylinder({0, -7, -4.4f}, {0, -7, 4.4f}, 0.13f, 4);
}

void Figurehead(MeshBuilder& mesh) {
    mesh.Push(OnHull(kHullEndDegrees - 3, 0, 9.7f));
    mesh.Paint(kGreen).Tube(Spline({kZero, {0, 1.4f, 0.9f}, {0, 2.7f, 0.7f}}, 2), 0.5f, 6);
    mesh.Ellipsoid({0, 2.9f, 1.3f}, {0.65f, 0.6f, 1.25f}, 8);
    for (const float x : {-0.5f, 0.5f}) {
        mesh.Paint(kCream).Sphere({x, 3.2f, 1.3f}, 0.24f, 5);
        mesh.Paint(kGold).Cone({x * 0.7f, 3.3f, 0.7f}, {x, 4.3f, 0.1f}, 0.2f, 0, 4);
    }
    mesh.Pop();
    Pennant(mesh, OnHull(3 - kHullEndDegrees, 0, 9.4f), 3, kNavy);
}

}  // namespace

// Two pairs of legs carry the axle at z = -3.6 and 3.6, leaving the ship to swing between them.
void ShipStand(MeshBuilder& mesh) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 axle(0, kShipAxle, side * 3.6f);
        for (const float x : {-7.5f, 7.5f}) {
            const Vec3 foot(x, 0, side * 5.2f);
            mesh.Paint(kTeal).Cone(foot, axle, 0.55f, 0.38f, 6);
            mesh.Paint(kCream).Cone(foot, foot + kUp, 1.2f, 0.9f, 6);
        }
        mesh.Paint(kNavy).Cylinder(axle, axle + kForward * (side * 0.5f), 1.4f, 10);
        Star(mesh.Paint(kGold), axle + kForward * (side * 0.55f), 1.25f);
        Pennant(mesh, axle + kUp, 2.6f, kRed);
    }
    Strut(mesh.Paint(kNavy), {0, kShipAxle, -3.6f}, {0, kShipAxle, 3.6f}, 0.45f, 6);

    // The jetty stops 0.35 short of the ship's side, so that the hull clears it.
    constexpr float kJetty = 2.4f, kEdge = -kShipHalfWidth - 0.35f;
    const Outline side{{-16, 0}, {-13.5f, 0.35f}, {-8, 2.15f}, {-6, kJetty}, {kEdge, kJetty}, {kEdge, 0}};
    for (int plank = 0; plank < 5; ++plank) {
        mesh.Paint(plank % 4 == 0 ? kTeal : kWood.Shaded(plank == 2 ? 0.9f : 1));
        constexpr float kEdges[] = {-3, -2.6f, -0.9f, 0.9f, 2.6f, 3};
        mesh.ExtrudeX(side, kEdges[plank], kEdges[plank + 1]);
    }
}

void PirateShip(MeshBuilder& mesh) {
    Hull(mesh);
    Bulkheads(mesh.Paint(kRed), 1.3f);
    Rigging(mesh);
    Figurehead(mesh);
}

void PirateShipSolid(MeshBuilder& mesh) {
    constexpr float kInside = 0.9f * kShipHalfWidth, kNetHeight = 3.5f;
    // The far side is higher than it looks, to catch those who come off the jetty at speed.
    const Outline section{{kShipHalfWidth, 12},
                          {kShipHalfWidth, kGunwaleDrop},
                          {kInside, kGunwaleDrop},
                          {kInside, kShipDeckDrop},
                          {-kInside, kShipDeckDrop},
                          {-kInside, kShipDeckDrop - kNetHeight},
                          {-kShipHalfWidth, kShipDeckDrop - kNetHeight},
                          {-kShipHalfWidth, 12}};
    std::vector<Polyline> rings;
    for (float angle = -kDeckEndDegrees; angle <= kDeckEndDegrees; angle += kStationDegrees) {
        // The reference is good only until the next emplace_back, which may move the rings.
        Polyline& ring = rings.emplace_back();
        for (const Vec2& point : section) ring.push_back(OnHull(angle, point.x, point.y));
        // Repeating the first point closes the section, so the sheet runs all the way round.
        ring.push_back(ring.front());
    }
    // The sheet is open at both ends; bulkheads as tall as the net shut them.
    Bulkheads(mesh.Sheet(rings), kNetHeight);
}

}  // namespace tw::amusement
