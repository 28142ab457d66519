#pragma once

#include <memory>

#include "content/shapes/mesh_builder.hpp"
#include "engine/anim/clip.hpp"

// The roller coaster, where it stands in the park: a lift hill, a drop, a loop, a leap and a sweep home.
namespace tw::amusement {

/// Where the car waits.
BonePose CoasterStart();
/// Takes one bone, the car, round once.
std::shared_ptr<const Clip> CoasterClip();

/// The track is shown in stretches, so that what is out of view is not drawn.
inline constexpr int kCoasterStretches = 6;
void CoasterStretch(MeshBuilder& mesh, int stretch);
/// The station, and the hoops of the leap.
void CoasterScenery(MeshBuilder& mesh);
void CoasterSolid(MeshBuilder& mesh);

/// How far the track is from a point, as seen from above.
float DistanceToCoaster(Vec3 point);

}  // namespace tw::amusement
