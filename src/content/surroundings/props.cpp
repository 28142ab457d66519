/*
 * Builds the towers, houses, trees, hills and other props from simple solids in the caller's
 * MeshBuilder. Choices are drawn from the caller's Random, so an added or dropped draw changes
 * everything made after it from the same source. Props undo the transforms they push and set the
 * crease to 40 when they have changed it, but leave their last paint behind, so each sets its own
 * colour before drawing. AddBalloons alone makes scene objects, and hands its modelling to
 * AddModel.
 */
#include "content/surroundings/scenery.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw::scenery {
namespace {

constexpr Color kWalls[] = {Rgb(0xfff3dc), Rgb(0xffd166), Rgb(0xff9e80), Rgb(0x9fdcf0), Rgb(0xa8e6c4),
                            Rgb(0xffffff), Rgb(0xf7b7c8), Rgb(0xc9bcf2), Rgb(0xf2c9a0), Rgb(0xe9f1f7)};
constexpr Color kRoofs[] = {Rgb(0xe4573d), Rgb(0xd9703a), Rgb(0x3f78b5), Rgb(0x2f9c95), Rgb(0xc2413f)};
constexpr Color kLeaves[] = {Rgb(0x58b947), Rgb(0x7ccb4a), Rgb(0x3fa45a),
                             Rgb(0x9ad24f), Rgb(0x4cb050), Rgb(0xffb3cd)};
constexpr Color kBark = Rgb(0x96683f);
constexpr Color kTrim = Rgb(0xfdfbf5);
constexpr Color kSignalRed = Rgb(0xef4b45);

/// Four walls, each with the windows' pattern starting at its corner.
void Walls(MeshBuilder& mesh, Finish finish, Vec3 size, float base) {
    mesh.Part(finish);
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 2 span x, the others z. For a size of 12 by 20, side 1 is 20 wide and stands
        // 6 from the middle.
        const float width = side % 2 == 0 ? size.x : size.z, depth = side % 2 == 0 ? size.z : size.x;
        mesh.Push(kUp * base, {0, 90 * side, 0}).Push({-width / 2, 0, -depth / 2});
        mesh.Quad({0, size.y, 0}, {width, size.y, 0}, {width, 0, 0}, kZero).Pop().Pop();
    }
    // Otherwise whatever the caller draws next, such as a cornice, would land in the windows'
    // sub-mesh.
    mesh.Part(kPlain);
}

void Cornice(MeshBuilder& mesh, Vec3 size, float top) {
    mesh.Box({0, top + 0.4f, 0}, {size.x + 1, 0.8f, size.z + 1});
}

}  // namespace

void Tower(MeshBuilder& mesh, Random& random, Vec3 size) {
    const Color wall = Pick(random, kWalls), roof = Pick(random, kRoofs);
    // The second test draws a number only for towers over 24 high, so a change of height across
    // that limit also changes the later choices.
    const Finish finish = size.y > 24 && random.Value() < 0.5f ? kGlassBands : kWindows;
    Walls(mesh.Paint(wall), finish, size, 0);
    Cornice(mesh.Paint(kTrim), size, size.y);

    // The upper face of the cornice, on which the roof pieces stand.
    const float top = size.y + 0.8f;
    // The upper bound is left out, so 3 and 4 both reach the default, which is thus twice as
    // likely as any other roof.
    switch (random.Range(0, 5)) {
        case 0: {
            const Vec3 storeys(size.x - 4, 8, size.z - 4);
            Walls(mesh.Paint(wall), finish, storeys, top);
            Cornice(mesh.Paint(roof), storeys, top + storeys.y);
            mesh.Paint(kTrim).Cone(kUp * (top + storeys.y), kUp * (top + 20), 0.6f, 0.2f, 4);
            break;
        }
        case 1:
            mesh.Paint(roof).Push(kUp * top, kZero, {size.x, 1, size.z}).Crease(0);
            // Four segments starting at 45 degrees put the corners on the diagonals. A radius of
            // 0.7 is about half the diagonal of a unit square, so the scale pushed before makes
            // the pyramid fit the tower's plan. Its height is not scaled: a width of 20 gives 9.
            mesh.Lathe({{0.7f, 0}, {0, size.x * 0.45f}}, 4, 45, 405).Crease(40).Pop();
            break;
        case 2:
            mesh.Paint(roof)
                .Push({size.x / 5, top, 0})
                .Lathe({{1, 0}, {1, 1.5f}, {2.2f, 1.5f}, {2.2f, 4.5f}, {0, 6}}, 10)
                .Pop();
            break;
        default:
            mesh.Paint(wall.Shaded(0.9f)).Box({-size.x / 6, top + 1.2f, 0}, {size.x / 3, 2.4f, size.z / 2});
    }
}

void House(MeshBuilder& mesh, Random& random, float width) {
    // One to three storeys of 4 metres, as the 4 is left out. The depth of 8 is what puts the
    // gable at z = -4 and the roof's ends 0.6 beyond the walls.
    const Vec3 size(width, 4 * random.Range(1, 4), 8);
    const float half = width / 2, ridge = size.y + width * 0.42f;
    Walls(mesh.Paint(Pick(random, kWalls)), kWindows, size, 0);
    mesh.Polygon({{-half, size.y, -4}, {0, ridge, -4}, {half, size.y, -4}});
    mesh.Paint(Pick(random, kRoofs));
    mesh.ExtrudeZ({{-half - 0.8f, size.y - 0.6f},
                   {-half - 0.8f, size.y + 0.3f},
                   {0, ridge + 1},
                   {half + 0.8f, size.y + 0.3f},
                   {half + 0.8f, size.y - 0.6f},
                   {0, ridge}},
                  -4.6f, 4.6f);
    if (random.Value() < 0.5f) mesh.Paint(kTrim).Box({half / 2, ridge, 0}, {1, 3, 1});
}

void Tree(MeshBuilder& mesh, Random& random, Vec3 at, float height) {
    // The tree is modelled about one unit high and scaled. Round ones end at 1, pointed ones at
    // 1.1, so a height of 20 can give 22.
    mesh.Push(at, {0, random.Range(0.0f, 90.0f), 0}, Vec3(height)).Crease(180);
    mesh.Paint(kBark).Lathe({{0.05f, 0}, {0.04f, 0.35f}}, 4);
    if (random.Value() < 0.25f) {
        mesh.Paint(Rgb(0x2f9461))
            .Lathe({{0.27f, 0.17f}, {0.09f, 0.65f}}, 7)
            .Lathe({{0.19f, 0.56f}, {0, 1.1f}}, 7);
    } else {
        mesh.Paint(Pick(random, kLeaves)).Ellipsoid({0, 0.62f, 0}, {0.36f, 0.38f, 0.36f}, 10);
    }
    mesh.Crease(40).Pop();
}

void Hill(MeshBuilder& mesh, Vec3 at, float radius, float height, Color color) {
    Outline profile;
    for (const float out : {1.0f, 0.8f, 0.62f, 0.45f, 0.3f, 0.15f, 0.0f}) {
        // Half a cosine wave, level at both the rim and the top. With a height of 40, the point at
        // 0.45 of the radius is about 23 high.
        profile.emplace_back(out * radius, height * (0.5f + 0.5f * std::cos(out * kPi)));
    }
    mesh.Paint(color).Push(at).Crease(180).Lathe(profile, 12).Crease(40).Pop();
}

void Mountain(MeshBuilder& mesh, Random& random, Vec3 at, float radius, float height) {
    constexpr float kSnowLine = 0.7f;
    // A straight cone would have 0.3 of its radius left at this height. The 0.85 draws it in, so
    // the slope is steeper above the snow line than a plain cone's foot would suggest. A radius of
    // 420 and a height of 200 give 107 at 140.
    const Vec2 snow(radius * (1 - kSnowLine) * 0.85f, height * kSnowLine);
    mesh.Push(at, {0, random.Range(0.0f, 90.0f), 0}, {1, 1, random.Range(0.7f, 1.0f)}).Crease(0);
    mesh.Paint(Rgb(0x5b86b8))
        .Lathe({{radius, 0}, snow}, 7)
        .Paint(kWhite)
        .Lathe({snow, {0, height}}, 7)
        .Crease(40)
        .Pop();
}

void Lighthouse(MeshBuilder& mesh, Vec3 at, float height) {
    mesh.Push(at, kZero, Vec3(height));
    for (int band = 0; band < 5; ++band) {
        // Neighbouring bands share an edge, which leaves no gap. The fifth ends at 0.75, where the
        // gallery begins.
        const auto edge = [](int i) { return Vec2(0.13f - 0.011f * i, 0.15f * i); };
        mesh.Paint(band % 2 == 0 ? kSignalRed : kTrim).Lathe({edge(band), edge(band + 1)}, 12);
    }
    mesh.Paint(kTrim).Cylinder({0, 0.75f, 0}, {0, 0.78f, 0}, 0.12f);
    mesh.Paint(Rgb(0xffe680)).Cylinder({0, 0.78f, 0}, {0, 0.88f, 0}, 0.06f);
    mesh.Paint(kSignalRed).Cone({0, 0.88f, 0}, kUp, 0.1f, 0).Pop();
}

void Balloon(MeshBuilder& mesh, Vec3 at, float radius, Color first, Color second) {
    // Must be even, or two gores of the same colour would meet.
    constexpr int kGores = 12;
    Outline profile = ArcOutline({0, 0}, {1, 1}, -38, 90, 6);
    // The mouth goes in front because the outline runs from the bottom up.
    profile.insert(profile.begin(), {0.22f, -1.3f});
    mesh.Push(at, kZero, Vec3(radius));
    for (int gore = 0; gore < kGores; ++gore) {
        mesh.Paint(gore % 2 == 0 ? first : second)
            .Lathe(profile, 1, 360.0f * gore / kGores, 360.0f * (gore + 1) / kGores);
    }
    mesh.Paint(kBark).Box({0, -1.58f, 0}, {0.3f, 0.22f, 0.3f});
    for (const float side : {-1.0f, 1.0f})
        mesh.Beam({0.13f * side, -1.5f, 0}, {0.2f * side, -1.28f, 0}, Vec2(0.04f));
    mesh.Pop();
}

void AddBalloons(SceneObject& parent) {
    constexpr Color kColors[] = {kSignalRed,    Rgb(0xffc233), Rgb(0x22b8b0),
                                 Rgb(0xff7eb0), Rgb(0xff8a3c), Rgb(0x7a6cf0)};
    SceneObject& balloons = parent.AddChild("balloons");
    balloons.Add<Spinner>(Vec3(0, 0.35f, 0));
    // Captured by value, because the modeller runs at the first drawing, long after this function
    // has returned.
    AddModel(balloons, "balloons", [=](MeshBuilder& mesh) {
        Random random(8);
        for (float heading = 20; const Color& color : kColors) {
            const Vec3 at =
                Bearing(heading, random.Range(290.0f, 430.0f)) + kUp * random.Range(95.0f, 150.0f);
            Balloon(mesh, at, random.Range(11.0f, 16.0f), color, kTrim);
            // Six colours at 60 degrees make the full circle, so another colour needs a smaller
            // step.
            heading += 60;
        }
    });
}

}  // namespace tw::scenery
