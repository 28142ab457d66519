/*
 * Models the big wheel in three parts that move separately. The stand is measured from the ground,
 * the wheel is centred on its hub, and a gondola hangs below its own pivot at the origin, so a
 * turn about z rotates the wheel or rocks a gondola without shifting it. Spokes, rims and
 * crossbars are all spaced by kGondolas.
 */
#include "content/amusement/rides.hpp"

namespace tw::amusement {
namespace {

constexpr float kRimOffset = 2.3f;
constexpr float kInnerRadius = 11;

// Spoke 0 is at the top, and the count goes toward positive x. Fractions are allowed: 0.5 lies
// midway between two spokes.
Vec3 OnWheel(float spoke, float radius, float z) {
    const float angle = 2 * kPi * spoke / kGondolas;
    return {std::sin(angle) * radius, std::cos(angle) * radius, z};
}

}  // namespace

void WheelStand(MeshBuilder& mesh) {
    for (const float side : {-1.0f, 1.0f}) {
        // The hubs stand at 3.1, outside the rims at 2.3, so that the wheel turns between the two
        // supports.
        const Vec3 hub(0, kWheelHub, side * 3.1f);
        const Vec3 left(-11, 0, side * 5.5f), right(11, 0, side * 5.5f);
        for (const Vec3& foot : {left, right}) {
            mesh.Paint(kCream).Cone(foot, hub, 0.7f, 0.45f, 6);
            mesh.Paint(kRed).Cone(foot, foot + kUp * 1.2f, 1.6f, 1.1f, 6);
        }
        for (const float share : {0.45f, 0.7f})
            Strut(mesh.Paint(kRed), Lerp(left, hub, share), Lerp(right, hub, share), 0.28f);
        mesh.Paint(kRed).Cylinder(hub, hub + kForward * (side * 0.6f), 2.9f, 14);
        Star(mesh.Paint(kYellow), hub + kForward * (side * 0.7f), 2.6f);
    }
    Strut(mesh.Paint(kNavy), {0, kWheelHub, -3.1f}, {0, kWheelHub, 3.1f}, 0.9f, 6);

    // The boarding stage lies a little above a gondola's floor, so that one drops in.
    constexpr float kEdge = -kGondolaWidth / 2 - 0.1f;
    mesh.Paint(kWood).ExtrudeX({{-10, 0}, {-5.5f, 0.6f}, {kEdge - 0.4f, 0.6f}, {kEdge - 0.4f, 0}}, -5, 5);
    mesh.Paint(kYellow).Box({0, 0.3f, kEdge - 0.2f}, {10, 0.6f, 0.4f});
}

void Wheel(MeshBuilder& mesh) {
    for (const float z : {-kRimOffset, kRimOffset}) {
        mesh.Push(kForward * z);
        // The segments are a multiple of the spokes, here and on the inner ring, so each spoke
        // meets the facets in the same way.
        Hoop(mesh.Paint(kPink), kWheelRadius, 0.38f, 3 * kGondolas, 3);
        Hoop(mesh.Paint(kYellow), kInnerRadius, 0.26f, 2 * kGondolas, 3);
        mesh.Pop();
        for (int spoke = 0; spoke < kGondolas; ++spoke) {
            const Vec3 tip = OnWheel(spoke, kWheelRadius, z);
            Strut(mesh.Paint(kCream), kForward * z, tip, 0.2f, 3);
            // The braces start halfway to the next spoke on the inner ring, so those of
            // neighbouring spokes share a foot and make a zigzag.
            for (const float aside : {-0.5f, 0.5f})
                Strut(mesh.Paint(kTeal), OnWheel(spoke + aside, kInnerRadius, z), tip, 0.15f, 3);
        }
    }
    for (int spoke = 0; spoke < kGondolas; ++spoke) {
        Strut(mesh.Paint(kCream), OnWheel(spoke, kWheelRadius, -kRimOffset),
              OnWheel(spoke, kWheelRadius, kRimOffset), 0.16f, 3);
    }
}

void Gondola(MeshBuilder& mesh, Color color) {
    constexpr float kHalf = kGondolaWidth / 2, kEaves = -0.9f, kWall = 1;
    mesh.Paint(kWood).Box(kUp * (-kGondolaDrop - 0.1f), {kGondolaWidth, 0.2f, kGondolaWidth});
    // Three walls only: the side toward negative z stays open, facing the boarding stage.
    for (const float turn : {-90.0f, 0.0f, 90.0f}) {
        mesh.Push(kUp * -kGondolaDrop, {0, turn, 0});
        // The wall reaches 0.2 below the floor's surface, covering the edge of the floor, and 1
        // above it.
        mesh.Paint(color)
            .Box({0, kWall / 2 - 0.1f, kHalf}, {kGondolaWidth + 0.1f, kWall + 0.2f, 0.16f})
            .Pop();
    }
    // The posts lean from the floor's corners to 1.4 each way, about 1.98 from the middle, which
    // keeps their tops under the roof's radius of 2.2 even at its flat sides.
    for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)})
        Strut(mesh.Paint(kCream), corner * kHalf - kUp * kGondolaDrop, corner * 1.4f + kUp * kEaves, 0.08f,
              3);
    Gores(mesh, {{2.2f, kEaves}, {1.3f, -0.3f}, {0, 0}}, 8, {color, kCream});
    // Closes the roof from below, where riders look up at it.
    mesh.Paint(color).Lathe({{0, kEaves}, {2.2f, kEaves}}, 8);
}

}  // namespace tw::amusement
