#pragma once

#include <string>

#include "content/surroundings/scenery.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
class CameraController;
}

// What the amusement park is put together with, and its pieces.
namespace tw::amusement {

using scenery::Modeller;

SceneObject& Place(SceneObject& parent, std::string name, Vec3 position, float heading = 0);

/// Objects of one name share their model, and so do their solids.
MeshRenderer& Show(SceneObject& object, Modeller model, MaterialPtr material = nullptr);
void MakeSolid(SceneObject& object, const Modeller& model);
/// A model that is as solid as it looks.
void ShowSolid(SceneObject& object, const Modeller& model);

/// A solid shape that counts as ground to a skater.
template <class Shape, class... Args>
void AddSolid(SceneObject& object, Args... args) {
    object.tag = "Ground";
    object.Add<Shape>(args...);
}

/// A child with a trigger, which a skater's look for the ground passes through.
template <class Shape, class... Args>
SceneObject& AddZone(SceneObject& parent, Args... args) {
    SceneObject& zone = parent.AddChild("zone");
    zone.layer = Layer::IgnoreCasts;
    zone.Add<Shape>(args...).SetTrigger(true);
    return zone;
}

/// By a `KanRot`.
void KeepTurning(SceneObject& object, int axis, float degreesPerStep);

void AddIsland(SceneObject& park);
void AddFurniture(SceneObject& park);
/// The cart and the roller coaster.
void AddSeatedRides(SceneObject& park, CameraController& camera);
/// The wheel, the ship, the roundabouts and the lifts.
void AddCarryingRides(SceneObject& park);
/// The globe, the tornado, the hill, the bears and the ball pool.
void AddPlaythings(SceneObject& park);

}  // namespace tw::amusement
