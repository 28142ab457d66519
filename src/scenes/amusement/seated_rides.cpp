/*
 * Builds the two rides a skater sits in, the cart and the roller coaster, each with a trigger to
 * get in by and viewpoints for the camera. The cart is a single object that carries its own
 * trigger. The coaster is a chain in which an animation moves a bone, the bone moves the car, and
 * the car takes the seat's zone and viewpoint along.
 */
#include "content/amusement/coaster_track.hpp"
#include "content/amusement/rides.hpp"
#include "content/amusement/site.hpp"
#include "engine/anim/animation_player.hpp"
#include "park/rides/cart.hpp"
#include "park/rides/jet_coaster.hpp"
#include "replay/camera_controller.hpp"
#include "scenes/amusement/assembly.hpp"

namespace tw::amusement {
namespace {

// An empty object whose pose, relative to its parent, is all that matters.
SceneObject& AddViewpoint(SceneObject& parent, std::string name, Vec3 position, Vec3 angles) {
    SceneObject& viewpoint = parent.AddChild(std::move(name), position);
    viewpoint.SetLocalEulerAngles(angles);
    return viewpoint;
}

void AddCart(SceneObject& park) {
    // Both viewpoints share this place and look along the cart's x axis; they differ only in
    // pitch, 11 and 32 degrees.
    constexpr Vec3 kCameraPlace{-3.6f, 1.8f, 0};
    SceneObject& object = Place(park, "cart", kKartSite, 180);
    object.layer = Layer::IgnoreCasts;
    object.Add<BoxCollider>(Vec3(2.6f, 1, 1.8f), kUp * 0.5f).SetTrigger(true);
    Show(object, Kart);

    auto& cart = object.Add<Cart>();
    cart.locator = AddViewpoint(object, "locator", kCameraPlace, {11, 90, 0});
    cart.underLocator = AddViewpoint(object, "underLocator", kCameraPlace, {32, 90, 0});
}

// Shows the track in stretches, each with a name and model of its own, and gathers the solids in
// one object. Just that one is returned, so they can be handled apart from the picture.
SceneObject& AddTrack(SceneObject& coaster) {
    for (int stretch = 0; stretch < kCoasterStretches; ++stretch) {
        Show(coaster.AddChild("track" + std::to_string(stretch)),
             [stretch](MeshBuilder& mesh) { CoasterStretch(mesh, stretch); });
    }
    Show(coaster.AddChild("coasterScenery"), CoasterScenery);
    SceneObject& solids = coaster.AddChild("coasterSolids");
    MakeSolid(solids, CoasterSolid);
    return solids;
}

void AddCoaster(SceneObject& park, CameraController& camera) {
    SceneObject& root = park.AddChild("coaster");
    SceneObject& jet = root.AddChild("Jet");
    SceneObject& bone = jet.AddChild("Cube");
    // Puts the car at the start of the track before any clip has played.
    bone.SetLocal({CoasterStart().position, CoasterStart().rotation});
    SceneObject& car = bone.AddChild("coasterCar");
    Show(car, CoasterCar);

    auto& coaster = jet.Add<JetCoaster>();
    // Comes after JetCoaster, whose clip name is captured here. A request for any other name gets
    // null.
    jet.Add<AnimationPlayer>(std::vector{&bone}, [name = coaster.nameAnm](std::string_view asked) {
        return asked == name ? CoasterClip() : nullptr;
    });

    SceneObject& zone = AddZone<BoxCollider>(car, Vec3(1.8f, 1.6f, 3.2f), kUp * 0.35f);
    zone.SetLocalPosition(kUp * kCoasterSeatHeight);
    auto& seat = zone.Add<JetCollider>();
    seat.jc = coaster;
    seat.cam = camera;
    seat.locator = AddViewpoint(car, "locator", {0, 2.3f, -2.7f}, {12, 0, 0});
    seat.goColliders = AddTrack(root);
}

}  // namespace

void AddSeatedRides(SceneObject& park, CameraController& camera) {
    AddCart(park);
    AddCoaster(park, camera);
}

}  // namespace tw::amusement
