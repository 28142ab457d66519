/*
 * Builds the scenery of the white world and its two moving gimmicks. The pillars and floating
 * shapes are only drawn, while the platforms and striped bars also get colliders. Both gimmicks
 * start from `AddPlatform`, which moves their object to the platform's top, so heights in them
 * count from the surface one stands on. Motion comes from a Spinner on a child object, which
 * carries the drawn shape and the collider round together.
 */
#include "content/surroundings/scenery.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw::scenery {
namespace {

// Entry 1 also colours the platforms' rings and entry 2 the windmill's hub, so a new order changes
// those too.
constexpr Color kPastels[] = {Rgb(0xffb8cf), Rgb(0xa5e3f7), Rgb(0xffe49a), Rgb(0xb5f0cf), Rgb(0xcfc2ff)};
constexpr Color kDanger = Rgb(0xff5470);
constexpr float kAbyss = -420;

/// Pillars that rise out of the mist: far below the park, and towering round it.
void ModelPillars(MeshBuilder& mesh) {
    constexpr float kSpacing = 95;
    constexpr int kReach = 7;
    Random random(9);
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            // The shift is at most half a cell, so neighbours keep at least 47.5 between their
            // centres. The widest cap measures 46, so pillars never run into each other.
            const Vec3 at = Vec3{column + random.Value() / 2, 0, row + random.Value() / 2} * kSpacing;
            const float beyond = glm::length(at) - kOpenRadius - 30, width = random.Range(22.0f, 44.0f);
            // Within 290 of the origin the tops stay at -70 or lower. Farther out they may rise
            // with distance: at 590, `beyond` is 300 and adds up to 230, for a top of 160 at most.
            const float top =
                random.Range(-170.0f, -70.0f) + (beyond > 0 ? random.Range(0.0f, 130 + beyond / 3) : 0);
            // The box spans from the abyss to the top: for a top of -70 its centre is at -245 and
            // its height 350.
            mesh.Paint(kWhite).Box(at + kUp * ((top + kAbyss) / 2), {width, top - kAbyss, width});
            if (random.Value() < 0.5f)
                mesh.Paint(Pick(random, kPastels)).Box(at + kUp * top, {width + 2, 4, width + 2});
        }
    }
}

void ModelFloatingShapes(MeshBuilder& mesh) {
    Random random(4);
    for (float heading = 0; heading < 360; heading += random.Range(8.0f, 18.0f)) {
        const Vec3 at = Bearing(heading, kOpenRadius + random.Range(30.0f, 120.0f));
        // Shapes are modelled about one unit large and scaled here. The ring reaches 1.3, so at
        // scale 15 it comes 19.5 nearer than its centre and still stays outside the open radius.
        mesh.Push(at + kUp * random.Range(20.0f, 150.0f), Vec3{random.Value(), random.Value(), 0} * 90.0f,
                  Vec3(random.Range(6.0f, 15.0f)));
        mesh.Paint(Pick(random, kPastels));
        switch (random.Range(0, 3)) {
            case 0: mesh.Sphere(kZero, 0.8f); break;
            case 1: mesh.Lathe(ArcOutline({1, 0}, Vec2(0.3f), 0, 360, 10), 16); break;
            default: mesh.BevelledBox(kZero, Vec3(1.3f), 0.1f);
        }
        mesh.Pop();
    }
}

void ShowNear(SceneObject& object, const std::string& key, Modeller model) {
    object.tag = "Ground";
    MeshRenderer& renderer = AddModel(object, key, std::move(model));
    renderer.castsShadow = true;
    renderer.receivesShadow = true;
}

void AddPlatform(SceneObject& gimmick, Vec3 centre) {
    constexpr int kSides = 32;
    constexpr float kThickness = 2;
    gimmick.SetLocalPosition(centre);
    // The solid is built at once, apart from the drawn mesh, and is a plain disc 2 thick; the
    // drawn cone below it is not solid. Both have the same number of sides, so that their edges
    // agree.
    const MeshPtr solid = MeshBuilder().Cylinder(-kUp * kThickness, kZero, kGimmickRadius, kSides).Build();
    gimmick.Add<MeshCollider>(std::make_shared<CollisionMesh>(solid->Positions(), solid->indices));
    ShowNear(gimmick, "gimmickPlatform", [](MeshBuilder& mesh) {
        constexpr int kRings = 4;
        for (int ring = 0; ring < kRings; ++ring) {
            mesh.Paint(ring % 2 == 0 ? Rgb(0xeceaf4) : kPastels[1]);
            // The radii step by 3.5 up to 14, where the body's outline ends at the same height, so
            // no gap shows at the rim.
            mesh.Lathe({{kGimmickRadius * (ring + 1) / kRings, 0}, {kGimmickRadius * ring / kRings, 0}},
                       kSides);
        }
        mesh.Lathe({{0, -8}, {kGimmickRadius, -kThickness}, {kGimmickRadius, 0}}, kSides);
    });
}

/// A solid bar through its object's origin, in stripes along x.
void AddStripedBar(SceneObject& object, const std::string& key, Vec3 size) {
    object.Add<BoxCollider>(size);
    ShowNear(object, key, [size](MeshBuilder& mesh) {
        // An odd number gives both ends the danger colour and centres the middle stripe on the
        // origin.
        constexpr int kStripes = 13;
        constexpr Color kDarkStripe = Rgb(0x3a3660);  // A white one would be lost against this sky.
        const float width = size.x / kStripes;
        for (int i = 0; i < kStripes; ++i) {
            mesh.Paint(i % 2 == 0 ? kDanger : kDarkStripe)
                .Box(kRight * (width * (i + 0.5f) - size.x / 2), {width, size.y, size.z});
        }
    });
}

}  // namespace

void BuildWhiteWorld(SceneObject& white) {
    AddModel(white, "pillars", ModelPillars);
    SceneObject& shapes = white.AddChild("shapes");
    shapes.Add<Spinner>(Vec3(0, 0.6f, 0));
    AddModel(shapes, "floatingShapes", ModelFloatingShapes);
}

void BuildSweeper(SceneObject& gimmick) {
    AddPlatform(gimmick, kSweeperCentre);
    // At 0.35 up and 0.6 thick, the bar clears the platform by 0.05. It ends half a unit inside
    // the rim.
    SceneObject& bar = gimmick.AddChild("bar", kUp * 0.35f);
    bar.Add<Spinner>(Vec3(0, 24, 0));
    AddStripedBar(bar, "sweeperBar", {2 * kGimmickRadius - 1, 0.6f, 0.6f});
}

void BuildWindmill(SceneObject& gimmick) {
    constexpr float kHub = 13;
    AddPlatform(gimmick, kWindmillCentre);
    SceneObject& hub = gimmick.AddChild("hub", kUp * kHub);
    hub.SetLocalEulerAngles({0, 90, 0});
    hub.Add<Spinner>(Vec3(0, 0, 20));
    ShowNear(hub, "windmillHub", [](MeshBuilder& mesh) { mesh.Paint(kPastels[2]).Sphere(kZero, 2.2f); });
    // Each bar runs through the hub, so two of them make four sails. Their tips reach 12.7 from a
    // hub 13 up and their corners about 12.76, so they just miss the platform. A longer or broader
    // sail needs a higher hub.
    for (const float angle : {0.0f, 90.0f}) {
        SceneObject& sails = hub.AddChild("sails");
        sails.SetLocalEulerAngles({0, 0, angle});
        AddStripedBar(sails, "windmillSails", {2 * kHub - 0.6f, 2.4f, 0.6f});
    }
}

}  // namespace tw::scenery
