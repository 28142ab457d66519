#pragma once

#include "content/amusement/trimmings.hpp"
#include "engine/render/material.hpp"

// Each ride stands on the origin and is entered from -z. What is named Solid is only collided with.
namespace tw::amusement {

// --- The big wheel (wheel.cpp)

inline constexpr float kWheelRadius = 18;
inline constexpr float kWheelHub = 21.6f;
inline constexpr int kGondolas = 12;
inline constexpr float kGondolaDrop = 3.5f;  ///< From where it hangs to its floor.
inline constexpr float kGondolaWidth = 3.6f;

void WheelStand(MeshBuilder& mesh);
/// About its hub.
void Wheel(MeshBuilder& mesh);
/// Hanging from the origin, open toward -z.
void Gondola(MeshBuilder& mesh, Color color);

// --- The swinging ship (ship.cpp)

inline constexpr float kShipAxle = 12.6f;
inline constexpr float kShipDeckDrop = 11;
inline constexpr float kShipHalfWidth = 2.9f;

void ShipStand(MeshBuilder& mesh);
/// Hanging from the origin, with its bow toward +z and the jetty on +x.
void PirateShip(MeshBuilder& mesh);
void PirateShipSolid(MeshBuilder& mesh);

// --- Rides that go round (roundabouts.cpp)

inline constexpr float kCarouselRadius = 10.5f;
inline constexpr int kHorses = 8;
inline constexpr float kHorseCircle = 7.5f;
inline constexpr float kSaucerRadius = 3.2f;

void Carousel(MeshBuilder& mesh);
void CarouselSolid(MeshBuilder& mesh);
/// About its middle, galloping toward +x.
void Horse(MeshBuilder& mesh, Color harness);
void Teapot(MeshBuilder& mesh);
void Saucer(MeshBuilder& mesh, Color color);

// --- Lifts (lifts.cpp). They rise at the origin, and let out on to a deck toward +z.

inline constexpr float kLiftWidth = 4.4f;

void LiftTower(MeshBuilder& mesh, float height, Color color);
void LiftTowerSolid(MeshBuilder& mesh, float height);
/// With its top at the origin.
void LiftPlatform(MeshBuilder& mesh);
/// From the deck down to the ground.
void Slide(MeshBuilder& mesh, float height);
/// From the deck out into the air.
void Gangway(MeshBuilder& mesh, float height);

// --- Things to skate on and in (playthings.cpp)

inline constexpr float kGlobeRadius = 6;
inline constexpr float kGlobeHeight = 13;  ///< Of its centre.
inline constexpr float kTornadoHeight = 24;
inline constexpr float kHillRadius = 9;
inline constexpr float kPoolRimRadius = 11;

/// About its centre.
void Globe(MeshBuilder& mesh);
MaterialPtr GlobeMaterial();
void GlobeStand(MeshBuilder& mesh);
/// A moon and stars, about the globe's centre.
void GlobeOrbit(MeshBuilder& mesh);
void TornadoFan(MeshBuilder& mesh);
/// For a transparent, double-sided material.
void TornadoFunnel(MeshBuilder& mesh);
void TornadoLitter(MeshBuilder& mesh);
void JellyHill(MeshBuilder& mesh);
void PoolBasin(MeshBuilder& mesh);

// --- The bears (bears.cpp)

/// Sitting, six and a half metres tall.
void JumpingBear(MeshBuilder& mesh);
/// Standing, with its gloves held out.
void BoxingBear(MeshBuilder& mesh);
void BoxingRing(MeshBuilder& mesh);

// --- Vehicles (vehicles.cpp)

/// Facing +x, with the driver 0.2 behind the origin.
void Kart(MeshBuilder& mesh);

inline constexpr float kCoasterSeatHeight = 0.45f;
/// Facing +z, with the track at the origin.
void CoasterCar(MeshBuilder& mesh);
/// Facing +z.
void Biplane(MeshBuilder& mesh, Color color);
/// About z.
void Propeller(MeshBuilder& mesh);

}  // namespace tw::amusement
