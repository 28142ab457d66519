/*
 * Models the kart, the coaster car and the biplane with its separate propeller, out of boxes,
 * cones, extrusions and the shared trimmings. The kart points along positive x and the others
 * along positive z, so they need different turns when they are placed on a track. A paint holds
 * until the next one is set, and several parts rely on the colour of the part before them, so
 * moving a line can recolour another.
 */
#include "content/amusement/rides.hpp"

namespace tw::amusement {
namespace {

void Tyre(MeshBuilder& mesh, Vec3 centre, float radius, float width) {
    const Vec3 half = kForward * (width / 2);
    mesh.Paint(kSoot).Cylinder(centre - half, centre + half, radius, 10);
    // The hub is a tenth wider than the tyre, so its faces stand proud instead of lying in the
    // same plane.
    mesh.Paint(kYellow).Cylinder(centre - half * 1.1f, centre + half * 1.1f, radius / 2, 6);
}

}  // namespace

void Kart(MeshBuilder& mesh) {
    mesh.Paint(kSoot).Box({0.05f, 0.09f, 0}, {2, 0.06f, 0.7f});
    mesh.BevelledBox({-0.48f, 0.36f, 0}, {0.1f, 0.52f, 0.5f}, 0.04f);
    mesh.Paint(kRed).ExtrudeZ(
        {{0.3f, 0.36f}, {0.3f, 0.48f}, {0.7f, 0.44f}, {1.3f, 0.2f}, {1.3f, 0.1f}, {0.7f, 0.1f}}, -0.28f,
        0.28f);
    // The stripe's upper edge follows the bonnet's points 0.01 higher, so that it shows above the
    // red.
    mesh.Paint(kCream).ExtrudeZ({{0.3f, 0.49f}, {0.7f, 0.45f}, {1.3f, 0.21f}, {0.7f, 0.3f}}, -0.08f, 0.08f);
    mesh.Paint(kYellow).BevelledBox({1.28f, 0.13f, 0}, {0.26f, 0.1f, 1.25f}, 0.04f);
    mesh.Paint(Rgb(0xaab3bf)).BevelledBox({-0.76f, 0.28f, 0}, {0.4f, 0.32f, 0.5f}, 0.05f);
    for (const float side : {-1.0f, 1.0f}) {
        // A tyre's centre is as high as its radius, here and for the larger rear pair, so all four
        // touch the ground at 0.
        Tyre(mesh, {0.8f, 0.2f, side * 0.5f}, 0.2f, 0.22f);
        Tyre(mesh, {-0.7f, 0.26f, side * 0.58f}, 0.26f, 0.32f);
        mesh.Paint(kRed).BevelledBox({0.05f, 0.2f, side * 0.46f}, {0.9f, 0.24f, 0.26f}, 0.07f);
        mesh.Box({-1.02f, 0.58f, side * 0.56f}, {0.38f, 0.22f, 0.04f});
        mesh.Paint(kGold).Cone({-0.9f, 0.26f, side * 0.14f}, {-1.2f, 0.34f, side * 0.16f}, 0.05f, 0.08f, 6);
        Strut(mesh.Paint(kSoot), {-0.85f, 0.4f, side * 0.2f}, {-1.02f, 0.6f, side * 0.2f}, 0.025f);
    }
    mesh.Paint(kYellow).Box({-1.02f, 0.61f, 0}, {0.32f, 0.04f, 1.1f});
    Strut(mesh.Paint(kSoot), {0.45f, 0.42f, 0}, {0.2f, 0.6f, 0}, 0.025f);
    // The steering wheel sits at the upper end of its column. A hoop faces along z, so 90 degrees
    // turns it to face along the kart, and 30 tilts it.
    Hoop(mesh.Push({0.2f, 0.6f, 0}, {30, 90, 0}), 0.16f, 0.025f, 10, 3);
    mesh.Pop();
}

void CoasterCar(MeshBuilder& mesh) {
    // A rocket, turned about its length.
    constexpr Color kPaints[] = {kGold, kCream, kCream, kRed, kRed};
    // The lathe's axis is up, and the quarter turn lays it along z with the nose forward. The
    // scale of 0.62 acts on what then becomes the height, so the body is 0.72 to either side but
    // only about 0.45 up and down.
    mesh.Push(kUp * 0.55f, {90, 0, 0}, {1, 1, 0.62f});
    // The body is made in two pieces, which end at -0.5 and 0.55 along its length to leave room
    // for the seat. Both profiles begin and end on the axis, so each piece is closed.
    Bands(mesh, {{0, -1.5f}, {0.45f, -1.5f}, {0.7f, -0.9f}, {0.72f, -0.5f}, {0, -0.5f}}, 12, kPaints);
    Bands(mesh, {{0, 0.55f}, {0.72f, 0.55f}, {0.66f, 1.1f}, {0.5f, 1.6f}, {0.27f, 2}, {0, 2.25f}}, 12,
          kPaints);
    mesh.Pop();
    mesh.Paint(kNavy)
        .Box({0, 0.3f, 0}, {1.2f, 0.3f, 2.2f})
        .BevelledBox({0, 0.75f, -0.38f}, {0.7f, 0.7f, 0.16f}, 0.06f);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kRed).BevelledBox({side * 0.64f, 0.52f, 0}, {0.18f, 0.5f, 1.3f}, 0.06f);
        // Each fin is tipped outward by 58 degrees; the sign of the side lets one outline serve
        // for both.
        mesh.Push({side * 0.5f, 0.6f, 0}, {0, 0, side * -58});
        mesh.ExtrudeX({{-0.7f, 0}, {-1.4f, 0.75f}, {-1.8f, 0.8f}, {-1.45f, -0.1f}}, -0.04f, 0.04f).Pop();
    }
    mesh.Paint(kGold).Tube({{-0.55f, 0.75f, 0.5f}, {-0.4f, 1, 0.35f}, {0.4f, 1, 0.35f}, {0.55f, 0.75f, 0.5f}},
                           0.035f, 4);
    mesh.Paint(kOrange).Cone({0, 0.55f, -1.5f}, {0, 0.55f, -2}, 0.22f, 0, 6);
}

void Biplane(MeshBuilder& mesh, Color color) {
    mesh.Paint(color)
        .Cone({0, 0.2f, -3.6f}, {0, 0, 0.4f}, 0.2f, 0.8f, 6)
        .Cone({0, 0, 0.4f}, {0, 0, 2.3f}, 0.8f, 0.65f, 6);
    mesh.ExtrudeX({{-2.5f, 0.3f}, {-3.3f, 1.6f}, {-3.9f, 1.5f}, {-3.7f, 0.2f}}, -0.06f, 0.06f);
    mesh.Paint(kCream).Box({0, 0.25f, -3.2f}, {3, 0.1f, 0.9f});
    mesh.ExtrudeY(RoundedRectOutline({8.4f, 1.7f}, 0.7f, 2), -0.5f, -0.35f);
    mesh.Paint(color).ExtrudeY(RoundedRectOutline({9, 1.7f}, 0.7f, 2), 1.35f, 1.5f);
    for (const float side : {-1.0f, 1.0f}) {
        // The struts have no ends of their own, so they run a little way into both wings.
        Strut(mesh.Paint(kSoot), {side * 3, -0.4f, 0}, {side * 3, 1.4f, 0}, 0.08f, 3);
        mesh.Cylinder({side * 0.7f, -1, 1}, {side * 0.95f, -1, 1}, 0.4f, 6);
    }
    // It tows a streamer.
    for (size_t i = 0; i < std::size(kRainbow); ++i) {
        // Neighbouring pieces ask for the same edge, i + 1 of one being i of the next, so the
        // waving streamer has no gaps. It starts at z = -5, behind the tail.
        const auto edge = [](size_t at, float y) {
            return Vec3(0, y + 0.3f * std::sin(1.1f * at), -5 - 1.3f * at);
        };
        Cloth(mesh.Paint(kRainbow[i]),
              {edge(i, 0.8f), edge(i + 1, 0.8f), edge(i + 1, -0.8f), edge(i, -0.8f)});
    }
}

// Centred on the origin and built round z, so that a turn about z spins it.
void Propeller(MeshBuilder& mesh) {
    mesh.Paint(kDarkWood)
        .Box(kZero, {2.8f, 0.28f, 0.08f})
        .Paint(kGold)
        .Cone(kZero, kForward * 0.5f, 0.3f, 0, 5);
}

}  // namespace tw::amusement
