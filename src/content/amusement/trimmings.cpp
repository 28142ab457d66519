/*
 * Small shapes that other models are put together from, most of them lathes and polygons drawn
 * through the MeshBuilder they are given. They paint only where they take or own a colour; Strut,
 * Cloth, Hoop and Star use the paint already set. Those that change the crease angle leave it at
 * 40 rather than at the caller's former value. Spline alone draws nothing: it turns a few points
 * into the polyline that ribbons and tubes follow.
 */
#include "content/amusement/trimmings.hpp"

#include "content/surroundings/scenery.hpp"

namespace tw::amusement {

using scenery::Bearing;

// Joins the points with cubic Bezier spans. Neighbouring spans share the heading at their common
// point, so there is no kink. The list mustn't be empty.
Polyline Spline(const Polyline& points, int steps) {
    const size_t last = points.size() - 1;
    const bool isLoop = points.front() == points.back();
    const auto heading = [&](size_t i) {
        // A loop looks past its join, to the last point but one or to the second. The end of an
        // open line stands in for its missing neighbour, so Direction gets a zero vector there,
        // and only the real neighbour should count.
        const Vec3 before = points[i > 0 ? i - 1 : isLoop ? last - 1 : 0];
        const Vec3 after = points[i < last ? i + 1 : isLoop ? 1 : last];
        return Direction(Direction(points[i] - before) + Direction(after - points[i]));
    };

    Polyline curve;
    for (size_t i = 0; i < last; ++i) {
        const Vec3 from = points[i], to = points[i + 1], out = heading(i), in = heading(i + 1);
        // Handles of this length make an even bend an arc of a circle.
        const float bend = std::cos(Radians(AngleBetween(out, in) / 4));
        // On a straight run bend is 1 and the handle a third of the distance. For a quarter turn
        // the cosine of 22.5 degrees is about 0.924, and the handle grows to about 0.39 of the
        // distance.
        const float handle = glm::distance(from, to) / (3 * bend * bend);
        // Stops short of t = 1, where the next span begins, so that no point comes twice. The very
        // last point is added after the loop, exactly as given, so a loop still ends precisely
        // where it began.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, u = 1 - t;
            curve.push_back(from * (u * u * u) + (from + out * handle) * (3 * u * u * t) +
                            (to - in * handle) * (3 * u * t * t) + to * (t * t * t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

void Gores(MeshBuilder& mesh, const Outline& profile, int gores, std::initializer_list<Color> colors) {
    const float width = 360.0f / gores;
    for (int i = 0; i < gores; ++i)
        mesh.Paint(std::data(colors)[i % colors.size()]).Lathe(profile, 1, width * i, width * (i + 1));
}

void Bands(MeshBuilder& mesh, const Outline& profile, int sides, std::span<const Color> colors) {
    mesh.Crease(80);
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        mesh.Paint(colors[i % colors.size()]).Lathe({profile[i], profile[i + 1]}, sides);
    mesh.Crease(40);
}

void Strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, int sides) {
    mesh.Push(Transform{from, FromToRotation(kUp, to - from)}.Matrix()).Crease(180);
    mesh.Lathe({{radius, 0}, {radius, glm::distance(from, to)}}, sides).Crease(40).Pop();
}

// The corners are taken by value because they are reversed here for the second side.
void Cloth(MeshBuilder& mesh, Polyline corners) {
    mesh.Polygon(corners);
    std::ranges::reverse(corners);
    mesh.Polygon(corners);
}

void Hoop(MeshBuilder& mesh, float radius, float thickness, int segments, int sides) {
    // The lathe turns about y, so its ring lies flat; the quarter turn stands it up.
    mesh.Push(kZero, {90, 0, 0}).Crease(180);
    mesh.Lathe(ArcOutline({radius, 0}, Vec2(thickness), 0, 360, sides), segments).Crease(40).Pop();
}

void Star(MeshBuilder& mesh, Vec3 at, float radius) {
    constexpr int kCorners = 10;
    const auto corner = [=](int i) {
        // Even corners are the tips and odd ones the notches. Bearing answers in the ground plane,
        // so its z becomes the star's height.
        const Vec3 way = Bearing(360.0f * i / kCorners, i % 2 == 0 ? radius : radius * 0.48f);
        return at + Vec3(way.x, way.z, 0);
    };
    const Vec3 bulge = kForward * (radius * 0.28f);
    for (int i = 0; i < kCorners; ++i)
        mesh.Polygon({at - bulge, corner(i), corner(i + 1)}).Polygon({at + bulge, corner(i + 1), corner(i)});
}

void Pennant(MeshBuilder& mesh, Vec3 foot, float height, Color color) {
    const Vec3 top = foot + kUp * height;
    Strut(mesh.Paint(kCream), foot, top, height * 0.025f, 3);
    Cloth(mesh.Paint(color), {top, top + Vec3(0.7f, -0.2f, 0.15f) * height, top - kUp * (0.4f * height)});
}

void Bunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    constexpr float kFlagWidth = 0.8f, kSagPerMetre = 0.07f;
    const float length = glm::distance(from, to);
    // Rounded down: a length of 10 gives 12 flags and sags by 0.7 in the middle. Under 0.8 there
    // are none, and knot, which divides by the count, is never called.
    const int flags = static_cast<int>(length / kFlagWidth);
    const auto knot = [&](int i) {
        const float t = static_cast<float>(i) / flags;
        return Lerp(from, to, t) - kUp * (4 * t * (1 - t) * length * kSagPerMetre);
    };
    for (int i = 0; i < flags; ++i)
        Cloth(mesh.Paint(Rainbow(i)), {knot(i), knot(i + 1), (knot(i) + knot(i + 1)) / 2.0f - kUp * 0.75f});
}

void Canopy(MeshBuilder& mesh, float radius, float eaves, float top, int gores, Color first, Color second) {
    const float rise = top - eaves, width = 360.0f / gores;
    Gores(mesh, {{radius, eaves}, {radius * 0.4f, eaves + rise * 0.45f}, {0, top}}, gores, {first, second});
    Gores(mesh, {{0, eaves + rise * 0.3f}, {radius, eaves}}, gores, {first, second});
    // A fifth of the radius, but at most 0.9: a radius of 3 gives 0.6, one of 5 gives 0.9.
    const Vec3 hem = kUp * std::min(0.9f, radius * 0.2f);
    for (int i = 0; i < gores; ++i) {
        const Vec3 a = Bearing(width * i, radius) + kUp * eaves,
                   b = Bearing(width * (i + 1), radius) + kUp * eaves;
        mesh.Paint(i % 2 == 0 ? first : second);
        mesh.Polygon({b, a, Lerp(a, b, 0.25f) - hem, Lerp(a, b, 0.75f) - hem});
    }
    mesh.Paint(kGold).Sphere(kUp * top, 0.12f + radius * 0.04f, 5);
}

}  // namespace tw::amusement
