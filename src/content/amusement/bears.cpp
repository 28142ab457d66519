/*
 * Models two bears and a boxing ring from simple solids added to the caller's mesh. Head and Body
 * are built about the origin, facing -z, and Push places and scales them, so each Push needs its
 * Pop before anything in the bear's own frame follows. Pieces without a Paint of their own take
 * the colour set before them.
 */
#include "content/amusement/rides.hpp"
#include "content/surroundings/scenery.hpp"

namespace tw::amusement {
namespace {

constexpr Color kMuzzle = Rgb(0xffe7c2);

/// A head of radius 1 about the origin.
void Head(MeshBuilder& mesh, Color fur) {
    mesh.Paint(fur).Ellipsoid(kZero, {1.12f, 0.98f, 1}, 12);
    mesh.Paint(kMuzzle).Ellipsoid({0, -0.26f, -0.8f}, {0.5f, 0.38f, 0.4f}, 8);
    mesh.Paint(kSoot).Ellipsoid({0, -0.1f, -1.16f}, {0.18f, 0.12f, 0.1f}, 6);
    mesh.Tube({{-0.2f, -0.36f, -1.14f}, {0, -0.45f, -1.15f}, {0.2f, -0.36f, -1.14f}}, 0.03f, 3);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(fur).Ellipsoid({side * 0.82f, 0.8f, 0}, {0.42f, 0.42f, 0.22f}, 8);
        mesh.Paint(kPink).Ellipsoid({side * 0.82f, 0.82f, -0.13f}, {0.25f, 0.25f, 0.12f}, 6);
        mesh.Paint(kSoot).Ellipsoid({side * 0.42f, 0.2f, -0.88f}, {0.11f, 0.15f, 0.08f}, 6);
    }
}

void Body(MeshBuilder& mesh, Vec3 centre, float radius, Color fur) {
    // The pieces below are in radii: at a radius of 1.85 the half height of 1.1 comes to about
    // 2.04.
    mesh.Push(centre, kZero, Vec3(radius));
    mesh.Paint(fur).Ellipsoid(kZero, {1, 1.1f, 0.9f}, 12);
    mesh.Paint(kMuzzle).Ellipsoid({0, -0.05f, -0.5f}, {0.66f, 0.76f, 0.48f}, 10);
    mesh.Sphere({0, -0.55f, 0.85f}, 0.24f, 6).Pop();
}

}  // namespace

void JumpingBear(MeshBuilder& mesh) {
    constexpr Color kFur = Rgb(0xe39a4c);
    Body(mesh, kUp * 1.9f, 1.85f, kFur);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kFur).Capsule({side * 1.1f, 0.72f, -0.5f}, {side * 1.8f, 0.72f, -2.1f}, 0.72f, 8);
        // The side term lifts one hand to 4.1 and drops the other to 2.5.
        mesh.Capsule({side * 1.4f, 2.9f, 0}, {side * 2.7f, 3.3f + side * 0.8f, -0.6f}, 0.56f, 8);
        mesh.Paint(kPink).Sphere({side * 1.95f, 0.75f, -2.45f}, 0.45f, 6);
        mesh.Paint(kRed).Cone({side * 0.95f, 3.5f, -1.15f}, {0, 3.5f, -1.25f}, 0.45f, 0.12f, 5);
    }
    // The frame stays open until after the hat, which thereby shares the head's tilt and scale.
    Head(mesh.Push(kUp * 4.9f, {0, 0, 6}, Vec3(1.5f)), kFur);
    constexpr Color kHat[] = {kBlue, kYellow};
    Bands(mesh, {{0.45f, 0.88f}, {0.3f, 1.25f}, {0.15f, 1.62f}, {0, 2}}, 8, kHat);
    mesh.Pop();
}

void BoxingBear(MeshBuilder& mesh) {
    constexpr Color kFur = Rgb(0x8f5b3a);
    Body(mesh, kUp * 1.85f, 1.1f, kFur);
    mesh.Paint(kBlue)
        .Lathe({{1, 0.65f}, {1.1f, 1.35f}}, 10)
        .Paint(kGold)
        .Lathe({{1.1f, 1.35f}, {1.12f, 1.55f}, {0.9f, 1.56f}}, 10);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kFur).Capsule({side * 0.55f, 0.42f, -0.1f}, {side * 0.5f, 1, 0}, 0.44f, 8);
        mesh.Capsule({side * 0.85f, 2.4f, 0}, {side * 1.9f, 1.7f, -0.4f}, 0.34f, 6);
        mesh.Paint(kRed)
            .Sphere({side * 2.3f, 1.45f, -0.55f}, 0.68f, 10)
            .Sphere({side * 2.05f, 1.75f, -1.05f}, 0.28f, 6);
    }
    Head(mesh.Push(kUp * 3.7f), kFur);
    // The brows are still in the head's frame. Their inner ends sit lower than the outer ones,
    // 0.36 against 0.52, which makes a frown.
    for (const float side : {-1.0f, 1.0f})
        mesh.Paint(kSoot).Beam({side * 0.22f, 0.36f, -0.92f}, {side * 0.6f, 0.52f, -0.74f}, Vec2(0.08f));
    mesh.Pop();
}

void BoxingRing(MeshBuilder& mesh) {
    constexpr Color kMat[] = {kRed, kCream, kBlue, kCream};
    // Five outline points make four bands, one for each colour.
    Bands(mesh, {{5.5f, 0.02f}, {4.9f, 0.02f}, {3.2f, 0.02f}, {2.8f, 0.02f}, {0, 0.02f}}, 20, kMat);
    for (const float heading : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec3 foot = scenery::Bearing(heading, 6);
        mesh.Paint(heading < 180 ? kRed : kBlue).Cylinder(foot, foot + kUp * 5.5f, 0.16f, 5);
        // Each string runs to the next post, and the last, from 315 to 405 degrees, closes the
        // square.
        Bunting(mesh, foot + kUp * 5.4f, scenery::Bearing(heading + 90, 6) + kUp * 5.4f);
    }
}

}  // namespace tw::amusement
