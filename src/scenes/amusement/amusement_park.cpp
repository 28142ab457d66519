/*
 * Builds the amusement park under one root object, and sets the sun and the floor to go with it.
 * The functions of the inner namespace are shared tools for the parts: they place an object, give
 * it a model, make it solid or keep it turning. AddAmusementPark calls the builders of the parts
 * in turn and hands the root to the park scene.
 */
#include "scenes/amusement/amusement_park.hpp"

#include "content/surroundings/surroundings.hpp"
#include "engine/physics/collision_mesh.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "park/rides/scenery_motion.hpp"
#include "scenes/amusement/assembly.hpp"
#include "scenes/park_scene.hpp"

namespace tw {
namespace amusement {

SceneObject& Place(SceneObject& parent, std::string name, Vec3 position, float heading) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.SetLocalEulerAngles({0, heading, 0});
    return object;
}

MeshRenderer& Show(SceneObject& object, Modeller model, MaterialPtr material) {
    MeshRenderer& look =
        scenery::AddModel(object, "amusement/" + object.name, std::move(model), std::move(material));
    look.castsShadow = look.receivesShadow = true;
    return look;
}

void MakeSolid(SceneObject& object, const Modeller& model) {
    // The mesh is shared under the object's name, so objects of different shapes need different
    // names.
    AddSolid<MeshCollider>(object, Resources::Shared<CollisionMesh>("amusement/" + object.name, [&model] {
                               MeshBuilder builder;
                               model(builder);
                               const MeshPtr mesh = builder.Build();
                               return std::make_shared<CollisionMesh>(mesh->Positions(), mesh->indices);
                           }));
}

// One model makes both the look and the collision mesh, so what is seen is also what is hit.
void ShowSolid(SceneObject& object, const Modeller& model) {
    Show(object, model);
    MakeSolid(object, model);
}

void KeepTurning(SceneObject& object, int axis, float degreesPerStep) {
    auto& turning = object.Add<KanRot>();
    turning.jiku = axis;
    turning.speed = degreesPerStep;
}

}  // namespace amusement

void AddAmusementPark(ParkScene& park) {
    SceneObject& root = park.scene.Create("AmusementPark");
    amusement::AddIsland(root);
    amusement::AddFurniture(root);
    amusement::AddSeatedRides(root, *park.camera);
    amusement::AddCarryingRides(root);
    amusement::AddPlaythings(root);
    // The floor below is created outside this root, so hiding the root leaves the floor in place.
    park.rides = &root;

    // Visitors come in along -z, so the sun stands on the other side here to light their faces.
    park.scene.Get<Stage>().environment.sun.direction.x *= -1;

    // The trick draw hides the park and rolls far beyond it, on this.
    constexpr Vec3 kFloorSize{2 * kGroundHalfSize, 20, 2 * kGroundHalfSize};
    // The box is 20 high and its centre lies 10 below the origin, which puts its top at height 0.
    amusement::AddSolid<BoxCollider>(park.scene.Create("floor"), kFloorSize, -kUp * (kFloorSize.y / 2));
}

}  // namespace tw
