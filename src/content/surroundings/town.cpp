/*
 * Builds a town from a fixed model and scales it to the square that the caller asks for. `AddTown`
 * makes one turned object for each side, so `ModelStretch` lays out houses and towers as if its
 * side ran along x. The modellers run later, when their meshes are first needed, and those that
 * use chance seed it themselves, so a piece comes out the same in whatever order the pieces are
 * made. Lawn, hills and landmarks hang from the same scaled object; the balloons do not.
 */
#include "content/surroundings/scenery.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

using namespace scenery;

// The town is modelled round a square of this half size and scaled to fit. Round the whole ground
// it is thus three times life size, and from the middle looks near enough to belong to the park.
constexpr float kModelHalf = 160;
// In model units, so it grows with the town: at a half size of 500 the scale is 3.125 and the lawn
// lies 0.0625 down.
constexpr float kBelowGround = -0.02f;
/// Each side is cut into so many stretches, so that what is out of view is not drawn.
constexpr int kStretches = 3;
constexpr int kCountrySectors = 6;
constexpr Color kLawn = Rgb(0x86c95a);

/// Calls `place` along one stretch of a row; it answers with the width that it took.
template <class Place>
void Row(int stretch, float setBack, Place place) {
    // With a set-back of 7 the reach is 167 and a stretch about 111.3 long, so the first runs from
    // -167 to about -55.7. Nothing starts within the last 3 units, but the last piece may reach
    // over the end. `place` must answer with more than 0, or the loop never ends.
    const float reach = kModelHalf + setBack, length = 2 * reach / kStretches;
    const float end = -reach + length * (stretch + 1);
    for (float x = end - length; x < end - 3;) x += place(Vec3(x, 0, reach));
}

void ModelStretch(MeshBuilder& mesh, int side, int stretch) {
    // The seeds run from 40 to 51, one for each stretch. An extra draw anywhere changes all that
    // follows it in the stretch.
    Random random(40 + side * kStretches + stretch);
    Row(stretch, 7, [&](Vec3 at) {
        Tree(mesh, random, at + kForward * random.Range(-1.5f, 1.5f), random.Range(6.0f, 10.5f));
        return random.Range(5.0f, 13.0f);
    });
    Row(stretch, 18, [&](Vec3 at) {
        const auto width = static_cast<float>(4 * random.Range(2, 4));
        // `at` is the near edge of the plot, so the house moves half its width along to stay
        // within it.
        House(mesh.Push(at + kRight * (width / 2)), random, width);
        mesh.Pop();
        return width + random.Range(1.5f, 7.0f);
    });
    // Downtown lies on two sides; on the others the hills look over the roofs.
    const bool isDowntown = side % 2 == 0;
    for (const float setBack : {42.0f, 74.0f}) {
        Row(stretch, setBack, [&](Vec3 at) {
            // Measured along the whole side, not the stretch, so the skyline peaks at the middle
            // of a side. There the back row of downtown can reach 4 + 74 * 0.24, or 21 whole
            // storeys, which makes 84 units.
            const float centrality = Clamp01(1 - std::abs(at.x) / (kModelHalf + setBack));
            const float storeys =
                isDowntown ? 4 + centrality * setBack * random.Range(0.04f, 0.24f) : random.Range(3.0f, 7.0f);
            const Vec3 size(4 * random.Range(3, 6), 4 * std::floor(storeys), 4 * random.Range(3, 5));
            Tower(mesh.Push(at + kRight * (size.x / 2), {0, random.Range(-1, 2) * 18, 0}), random, size);
            mesh.Pop();
            return size.x + (isDowntown ? random.Range(3.0f, 14.0f) : random.Range(14.0f, 60.0f));
        });
    }
}

void ModelLawn(MeshBuilder& mesh) {
    Frame(mesh.Paint(kLawn), kModelHalf, 6 * kModelHalf, kBelowGround);
}

void ModelCountry(MeshBuilder& country, int sector) {
    constexpr Color kGreens[] = {Rgb(0x6fbf55), Rgb(0x8fd05e), Rgb(0x55ad60)};
    // Every sector draws the same numbers, and keeps what falls within it.
    MeshBuilder elsewhere;
    // A heading of 97 gives 97 * 6 / 360 = 1.6, hence sector 1. Headings must stay below 360, or
    // no sector would keep the piece. What goes to `elsewhere` is thrown away, but its draws keep
    // the sectors in step.
    const auto meshAt = [&](float heading) -> MeshBuilder& {
        return static_cast<int>(heading * kCountrySectors / 360) == sector ? country : elsewhere;
    };
    Random random(3);
    for (float heading = 0; heading < 360; heading += random.Range(14.0f, 24.0f)) {
        const Vec3 at = Bearing(heading, random.Range(430.0f, 480.0f));
        Hill(meshAt(heading), at - kUp, random.Range(110.0f, 150.0f), random.Range(40.0f, 78.0f),
             Pick(random, kGreens));
    }
    for (const float heading : {62.0f, 78.0f, 97.0f, 116.0f, 248.0f, 268.0f, 283.0f, 303.0f}) {
        Mountain(meshAt(heading), random, Bearing(heading, random.Range(590.0f, 650.0f)), 190,
                 random.Range(120.0f, 185.0f));
    }
}

void ModelWheel(MeshBuilder& mesh, float radius) {
    constexpr Color kCabins[] = {Rgb(0xef4b45), Rgb(0xffc233), Rgb(0x22b8b0), Rgb(0x4d8df0)};
    constexpr int kSpokes = 12;
    Polyline rim;
    for (const Vec2& point : ArcOutline({0, 0}, Vec2(radius), 0, 360, 2 * kSpokes))
        rim.emplace_back(point, 0);
    mesh.Paint(kWhite).Tube(rim, 0.6f, 4);
    // The rim has two steps to a spoke, so each spoke ends on a corner of it, with a cabin there.
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        mesh.Paint(kWhite).Beam(kZero, rim[2 * spoke], Vec2(0.6f));
        mesh.Paint(kCabins[spoke % std::size(kCabins)]).Sphere(rim[2 * spoke], 2.7f, 8);
    }
}

void AddLandmarks(SceneObject& town) {
    constexpr float kHub = 33;
    SceneObject& fair = town.AddChild("fair", {kModelHalf + 29, 0, 40});
    fair.SetLocalEulerAngles({0, 90, 0});
    AddModel(fair, "wheelStand", [](MeshBuilder& mesh) {
        // The stand stays behind the wheel's plane at z = 0. The hub's height leaves 33 - 24 - 2.7
        // = 6.3 units under the lowest cabin.
        for (const float foot : {-13.0f, 13.0f})
            mesh.Paint(Rgb(0xef4b45)).Beam({foot, 0, -2}, {0, kHub, -1}, Vec2(1.4f));
        mesh.Sphere({0, kHub, -1}, 2.2f, 8);
    });
    // A child of its own, with its origin at the hub, so that the wheel turns about its axle while
    // the stand keeps still.
    SceneObject& wheel = fair.AddChild("wheel", kUp * kHub);
    wheel.Add<Spinner>(Vec3(0, 0, 3));
    AddModel(wheel, "wheel", [](MeshBuilder& mesh) { ModelWheel(mesh, 24); });

    AddModel(town.AddChild("mast", {-kModelHalf - 56, 0, -30}), "mast", [](MeshBuilder& mesh) {
        mesh.Paint(kWhite).Lathe({{6, 0}, {2.6f, 22}, {1.8f, 56}}, 8);
        mesh.Paint(Rgb(0xef4b45))
            .Ellipsoid({0, 58, 0}, {9, 4.5f, 9})
            .Cone({0, 60, 0}, {0, 84, 0}, 1.2f, 0.3f, 6);
        // Slightly wider than the ellipsoid's 9, so that the band shows round its middle.
        mesh.Paint(Rgb(0x9fd6f7)).Cylinder({0, 57, 0}, {0, 59, 0}, 9.2f, 14);
    });
}

}  // namespace

SceneObject& AddTown(SceneObject& parent, float halfSize) {
    SceneObject& town = parent.AddChild("town");
    town.SetLocalScale(Vec3(halfSize / kModelHalf));
    for (int side = 0; side < 4; ++side) {
        SceneObject& row = town.AddChild("side");
        row.SetLocalEulerAngles({0, 90 * side, 0});
        for (int stretch = 0; stretch < kStretches; ++stretch) {
            // Side and stretch are captured by value, because the modeller runs after these loops
            // have ended.
            AddModel(row, "town" + std::to_string(side * kStretches + stretch),
                     [=](MeshBuilder& mesh) { ModelStretch(mesh, side, stretch); });
        }
    }
    AddModel(town, "lawn", ModelLawn);
    for (int sector = 0; sector < kCountrySectors; ++sector) {
        AddModel(town, "country" + std::to_string(sector),
                 [=](MeshBuilder& mesh) { ModelCountry(mesh, sector); });
    }
    AddLandmarks(town);
    // Added to the parent, so the town's scale does not touch them, nor does hiding the returned
    // object.
    AddBalloons(parent);
    return town;
}

}  // namespace tw
