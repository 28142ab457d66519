#pragma once

#include <span>

#include "content/shapes/mesh_builder.hpp"
#include "engine/render/material.hpp"

// The plan of the park: an island, entered from +z.
namespace tw::amusement {

inline constexpr Vec3 kIslandCentre{0, 0, -37};
inline constexpr Vec2 kIslandSize{186, 172};

inline constexpr Vec3 kGateSite{0, 0, 14};
inline constexpr Vec3 kFountainSite{0, 0, -12};
inline constexpr Vec3 kJumpingBearSite{0, 0, -52};
inline constexpr Vec3 kBoxingBearSite{18, 0, 3};
inline constexpr Vec3 kWheelSite{0, 0, -90};
inline constexpr Vec3 kCarouselSite{24, 0, -36};
inline constexpr Vec3 kShipSite{-26, 0, -42};
inline constexpr Vec3 kTornadoSite{26, 0, -70};
inline constexpr Vec3 kHillSite{-21, 0, 4};
inline constexpr Vec3 kPoolSite{-50, 0, 9};
inline constexpr Vec3 kSlideLiftSite{-50, 0, -32};
inline constexpr Vec3 kGlobeLiftSite{-76, 0, -40};
inline constexpr Vec3 kGlobeSite{-76, 0, -22};
inline constexpr Vec3 kTeaPartySite{63, 0, 12};
inline constexpr Vec3 kKartSite{-40, 0, -71};

/// The middle lines of the paths.
const std::vector<Polyline>& Paths();
inline constexpr float kPathHalfWidth = 4;

/// The middle line of the karts' circuit, in the order in which it is driven.
const Polyline& Circuit();

bool IsOnPath(Vec3 point);
/// How far a point is from all that is not grass; negative on it.
float DistanceToPaving(Vec3 point);

/// The paths and the squares. They are drawn just under the ground, each kind at its own depth.
void Paving(MeshBuilder& mesh);
MaterialPtr PavingMaterial();
void CircuitTrack(MeshBuilder& mesh);
/// All that is not grass, level with the ground.
void PavingSolid(MeshBuilder& mesh);

void Lawn(MeshBuilder& mesh);
/// The wall round the island, and its beach.
void Shore(MeshBuilder& mesh);
void Bay(MeshBuilder& mesh);
/// The land across the bay.
void Mainland(MeshBuilder& mesh);
/// Along z, so far from the origin to either side, the mainland begins.
inline constexpr float kMainlandDistance = 200;

}  // namespace tw::amusement
