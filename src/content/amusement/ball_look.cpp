/*
 * Draws a ball as a half sphere that turns to face the camera, using one of three shared meshes by
 * distance.
 */
#include "content/amusement/ball_look.hpp"

#include "content/shapes/mesh_builder.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw::amusement {
namespace {

// In radii.
constexpr float kNear = 20;
constexpr float kFar = 90;

/// Half a ball of radius 1, toward -z.
MeshPtr Dome(int rings, int sides) {
    MeshBuilder mesh;
    mesh.Push(kZero, {-90, 0, 0}).Crease(180).Lathe(ArcOutline({0, 0}, {1, 1}, 0, 90, rings), sides);
    // On a ball of radius 1 the position is also the normal, which makes the few flat faces shade
    // as round.
    return mesh.Edit([](Vertex& vertex) { vertex.normal = vertex.position; }).Build();
}

}  // namespace

struct BallLook::Shapes {
    MeshPtr near = Dome(2, 16), middle = Dome(1, 10), far = Dome(1, 5);
    MaterialPtr plastic = MakeMaterial({.emission = Rgb(0x101010)});
};

BallLook::BallLook(float radius, Color color)
    : shapes_(Resources::Shared<Shapes>("amusement/balls", [] { return std::make_shared<Shapes>(); })),
      radius_(radius) {
    materials = {shapes_->plastic};
    tint = color;
    castsShadow = receivesShadow = false;
}

void BallLook::Collect(DrawList& list) {
    const Vec3 centre = Object().DrawnPosition(), away = centre - list.view.position;
    // Measured in radii, so that small balls turn coarse sooner: at 15 units a radius of 0.5 gives
    // 30 and the middle mesh.
    const float distance = glm::length(away) / radius_;
    const MeshPtr& shape = distance < kNear  ? shapes_->near
                           : distance < kFar ? shapes_->middle
                                             : shapes_->far;
    if (mesh != shape) mesh = shape;
    // Forward points away from the camera, so the dome's -z side faces it.
    AddPieces(list, Transform{centre, LookRotation(away), Vec3(radius_)}.Matrix(),
              {centre - radius_, centre + radius_}, -1);
}

}  // namespace tw::amusement
