/*
 * Builds the ground, the invisible walls around it and the view beyond: bay, mainland, towers and
 * circling planes. The top of the ground is at height 0, which the other pieces of the park build
 * on. Distant things are shown without shadows and, apart from the guard walls, have no solids.
 * The order in which the ground is added matters to casts.
 */
#include "content/amusement/rides.hpp"
#include "content/amusement/site.hpp"
#include "content/surroundings/surroundings.hpp"
#include "park/rides/scenery_motion.hpp"
#include "scenes/amusement/assembly.hpp"

namespace tw::amusement {
namespace {

// Serves both as the depth of the ground and as the thickness of the walls.
constexpr float kThickness = 20;
constexpr float kGuardHeight = 400;

void ShowFar(SceneObject& object, Modeller model, MaterialPtr material = nullptr) {
    MeshRenderer& look = Show(object, std::move(model), std::move(material));
    look.castsShadow = look.receivesShadow = false;
}

void AddGround(SceneObject& park) {
    // The paving comes first: it lies flush with the grass, and a cast meets the older of the two.
    SceneObject& paving = park.AddChild("paving");
    Show(paving, Paving, PavingMaterial()).castsShadow = false;
    MakeSolid(paving, PavingSolid);
    Show(park.AddChild("circuit"), CircuitTrack).castsShadow = false;

    SceneObject& grass = park.AddChild("grass");
    Show(grass, Lawn).castsShadow = false;
    // Centred half its depth down, so the top is at 0. It is 10 wider than the island on every
    // side and so runs on beneath the walls.
    AddSolid<BoxCollider>(grass, Vec3(kIslandSize.x + kThickness, kThickness, kIslandSize.y + kThickness),
                          kIslandCentre - kUp * (kThickness / 2));
}

void AddShore(SceneObject& park) {
    ShowFar(park.AddChild("shore"), Shore);
    // The centre is at 200 - 20 = 180, so the walls reach from -20, the underside of the ground,
    // up to 380.
    SceneObject& guard = park.AddChild("wallguard", kIslandCentre + kUp * (kGuardHeight / 2 - kThickness));
    // To the middle of a wall. Taking off half the thickness puts its inner face 0.4 inside the
    // island's edge.
    const Vec2 reach = (kIslandSize + kThickness) / 2.0f - 0.4f;
    for (const float side : {-1.0f, 1.0f}) {
        AddSolid<BoxCollider>(guard, Vec3(kThickness, kGuardHeight, 2 * reach.y), kRight * (side * reach.x));
        AddSolid<BoxCollider>(guard, Vec3(2 * reach.x, kGuardHeight, kThickness),
                              kForward * (side * reach.y));
    }

    SceneObject& bay = park.AddChild("bay");
    ShowFar(bay, Bay, MakeWaterMaterial());
    bay.Add<WaterScroll>();
}

// Lines up 30 towers on each of two sides, from x = -360 to 336. They repeat nine designs, so the
// 60 towers need only nine models.
void AddSkyline(SceneObject& park) {
    constexpr int kTowers = 30, kDesigns = 9;
    constexpr float kSpacing = 24;
    ShowFar(park.AddChild("mainland"), Mainland);
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < kTowers; ++i) {
            const int design = i % kDesigns;
            const int place = i - kTowers / 2;
            const Vec3 at(place * kSpacing, 0, side * (kMainlandDistance + 25));
            SceneObject& tower = park.AddChild("tower" + std::to_string(design), at);
            tower.Add<RdmBldPSR>();
            ShowFar(tower, [design](MeshBuilder& mesh) {
                // The seed depends on the design alone, so it does not matter which tower of that
                // name is built first.
                Random random(30 + design);
                scenery::Tower(mesh, random, {4 * random.Range(4, 7), 4 * random.Range(7, 20), 16});
            });
        }
    }
}

// The planes are fixed to one object above the island's centre that turns 0.25 degrees a step, so
// a round takes 1440 steps.
void AddPlanes(SceneObject& park) {
    struct Flight {
        float heading, radius, height;
        Color color;
    };
    constexpr Flight kFlights[] = {{200, 48, 46, kRed}, {320, 66, 38, kYellow}, {80, 84, 44, kBlue}};

    SceneObject& sky = park.AddChild("planes", kIslandCentre);
    KeepTurning(sky, KanRot::kAboutY, 0.25f);
    for (int number = 0; const Flight& flight : kFlights) {
        SceneObject& plane =
            sky.AddChild("plane" + std::to_string(number++),
                         scenery::Bearing(flight.heading, flight.radius) + kUp * flight.height);
        // A quarter turn on from its bearing points a plane along its circle instead of outward;
        // the last angle banks it.
        plane.SetLocalEulerAngles({0, flight.heading + 90, -18});
        plane.Add<Plane>().rf = Radians(flight.heading);
        ShowFar(plane, [flight](MeshBuilder& mesh) { Biplane(mesh, flight.color); });

        SceneObject& propeller = plane.AddChild("propeller", kForward * 2.4f);
        KeepTurning(propeller, KanRot::kAboutZ, 37);
        ShowFar(propeller, Propeller);
    }
}

}  // namespace

void AddIsland(SceneObject& park) {
    AddGround(park);
    AddShore(park);
    AddSkyline(park);
    AddPlanes(park);
}

}  // namespace tw::amusement
