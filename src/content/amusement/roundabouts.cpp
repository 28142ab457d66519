/*
 * Builds the carousel with its horse, and the teapot and saucer, mostly by turning profiles of
 * radius and height about the upright axis. The carousel has poles for its horses but not the
 * horses, which are modelled apart about their own middles. The visible carousel and its collision
 * shape are drawn from the same constants, so a change to floor, drum or roof reaches both.
 */
#include "content/amusement/rides.hpp"
#include "content/surroundings/scenery.hpp"

namespace tw::amusement {
namespace {

using scenery::Bearing;

constexpr float kFloor = 0.25f;
constexpr float kApron = kCarouselRadius + 1.6f;
constexpr float kRoofRadius = kCarouselRadius + 0.6f;
constexpr float kEaves = 5.8f, kRoofTop = 10.5f;
constexpr float kDrumRadius = 2.2f;
// Apron, floor, roof and collision shape all use this count, so their facets line up.
constexpr int kGores = 24;

}  // namespace

void Carousel(MeshBuilder& mesh) {
    Gores(mesh, {{kApron, 0}, {kCarouselRadius, kFloor}}, kGores, {kRed, kCream});
    Gores(mesh, {{kCarouselRadius, kFloor}, {0, kFloor}}, kGores, {kWood, kWood.Shaded(1.1f)});
    Gores(mesh, {{kDrumRadius, 1}, {kDrumRadius, 5}}, 12, {kTeal, Rgb(0xcdf1fb)});
    mesh.Paint(kGold).Lathe({{kDrumRadius + 0.4f, kFloor}, {kDrumRadius, 1}}, 12);
    // Still gold from the flare at the drum's foot: no paint is set between the two.
    mesh.Lathe({{kDrumRadius, 5}, {kDrumRadius + 1.5f, 7}}, 12);

    Canopy(mesh, kRoofRadius, kEaves, kRoofTop, kGores, kRed, kCream);
    mesh.Paint(kGold).Lathe({{kRoofRadius + 0.1f, kEaves - 0.1f}, {kRoofRadius + 0.2f, kEaves + 0.4f}},
                            kGores);
    Pennant(mesh, kUp * kRoofTop, 3, kBlue);
    for (int i = 0; i < kHorses; ++i) {
        // Eight horses stand 45 degrees apart. The poles rise 0.6 above the eaves, so their tops
        // are hidden behind the roof's edge.
        const float heading = 360.0f * i / kHorses;
        const Vec3 foot = Bearing(heading, kHorseCircle);
        Strut(mesh.Paint(kGold), foot, foot + kUp * (kEaves + 0.6f), 0.07f);
        mesh.Push(kZero, {0, heading, 0});
        Star(mesh.Paint(kYellow), {0, kEaves + 0.9f, kRoofRadius}, 0.8f);
        mesh.Pop();
    }
}

void CarouselSolid(MeshBuilder& mesh) {
    // One unbroken profile: in over apron and floor, up the drum, out along the flat underside of
    // the roof, then over the top to the peak. The roof's bend is at 40 percent of its radius and
    // 45 percent of its rise, about 4.4 out and 7.9 up. Poles and stars are left out, so nothing
    // collides with them.
    mesh.Lathe({{kApron, 0},
                {kCarouselRadius, kFloor},
                {kDrumRadius, kFloor},
                {kDrumRadius, kEaves},
                {kRoofRadius, kEaves},
                {kRoofRadius * 0.4f, Lerp(kEaves, kRoofTop, 0.45f)},
                {0, kRoofTop}},
               kGores);
}

void Horse(MeshBuilder& mesh, Color harness) {
    mesh.Paint(kWhite).Ellipsoid(kZero, {1, 0.48f, 0.42f}, 8);
    mesh.Cone({0.55f, 0.05f, 0}, {0.98f, 0.98f, 0}, 0.36f, 0.2f, 6)
        .Cone({0.85f, 1, 0}, {1.5f, 0.68f, 0}, 0.26f, 0.14f, 6);
    for (const float z : {-0.22f, 0.22f}) {
        // White is set again on each pass, because the eye at the end of the first leaves the
        // paint navy. The ears rely on it too, and stand half as far apart as the legs.
        mesh.Paint(kWhite).Tube({{0.6f, -0.2f, z}, {1.15f, -0.42f, z}, {1.05f, -0.92f, z}}, 0.11f, 3);
        mesh.Tube({{-0.6f, -0.15f, z}, {-0.8f, -0.68f, z}, {-1.3f, -0.98f, z}}, 0.12f, 3);
        mesh.Cone({0.9f, 1.15f, z / 2}, {0.86f, 1.45f, z / 2}, 0.08f, 0, 3);
        Cloth(mesh.Paint(kNavy),
              {{1.03f, 1.03f, z * 1.02f}, {1.14f, 1, z * 0.96f}, {1.07f, 0.91f, z * 1.02f}});
    }
    // Wider than the body, 0.47 against 0.42, and raised by 0.17, so that the saddle shows on the
    // back and sides while its underside stays buried. Mane and tail keep the harness colour.
    mesh.Paint(harness).Ellipsoid({-0.05f, 0.17f, 0}, {0.46f, 0.39f, 0.47f}, 6);
    mesh.ExtrudeZ({{0.95f, 1.3f}, {0.55f, 1.05f}, {0.25f, 0.4f}, {0.8f, 0.7f}}, -0.07f, 0.07f);
    mesh.Cone({-0.9f, 0.22f, 0}, {-1.55f, -0.25f, 0}, 0.07f, 0.22f, 4);
}

void Teapot(MeshBuilder& mesh) {
    constexpr Color kGlazes[] = {kGold, kCream, kTeal, kCream, kCream, kGold, kTeal, kTeal};
    Bands(mesh,
          {{1.9f, 0},
           {1.7f, 0.4f},
           {2.7f, 1.6f},
           {2.8f, 2.6f},
           {2.3f, 3.7f},
           {1.4f, 4.3f},
           {1.6f, 4.45f},
           {0.9f, 4.95f},
           {0, 5.1f}},
          14, kGlazes);
    mesh.Paint(kPink).Sphere(kUp * 5.4f, 0.45f, 6);
    // The spout starts at 2.4, inside the wall, which is about 2.8 out at that height, so the
    // joint is closed.
    mesh.Paint(kCream).Tube(Spline({{2.4f, 2.2f, 0}, {3.6f, 3.1f, 0}, {4.3f, 4.5f, 0}}, 2), 0.42f, 6);
    mesh.Paint(kGold).Push({-2.9f, 3.1f, 0});
    // A whole ring serves as the handle: its inner side reaches x = -1.75, inside the pot, and
    // what sticks out is the grip.
    Hoop(mesh, 1.15f, 0.25f, 10);
    mesh.Pop();
}

void Saucer(MeshBuilder& mesh, Color color) {
    const Color glazes[] = {color, kGold, kCream, color, kCream};
    // The last three points share one height. The extra one at 0.8 bends nothing and is there to
    // give the centre a colour of its own.
    Bands(mesh, {{kSaucerRadius, 0}, {2.5f, 0.14f}, {2.3f, 0.14f}, {1.2f, 0.06f}, {0.8f, 0.06f}, {0, 0.06f}},
          14, glazes);
}

}  // namespace tw::amusement
