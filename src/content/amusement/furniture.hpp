#pragma once

#include <string>

#include "content/amusement/trimmings.hpp"
#include "engine/render/material.hpp"

// What stands between the rides. Each stands on the origin and faces -z.
namespace tw::amusement {

inline constexpr float kGateHalfWidth = 7;
inline constexpr float kGateTowerRadius = 1.5f;
inline constexpr Vec3 kGateBoardCentre{0, 6.6f, 0};
inline constexpr float kGateBoardWidth = 9;
/// Two turrets and an arch, without its board.
void Gate(MeshBuilder& mesh);

inline constexpr Vec3 kSignBoardCentre{0, 3.3f, 0};
inline constexpr float kSignBoardWidth = 4.5f;
void SignPosts(MeshBuilder& mesh);

/// One metre wide, about the origin, and read from both sides.
void Board(MeshBuilder& mesh);
MaterialPtr BoardMaterial(std::string title, std::string hint, Color color);

/// Spans the circuit, along x.
void StartGantry(MeshBuilder& mesh);
void Lamp(MeshBuilder& mesh);
void FlowerBed(MeshBuilder& mesh);

enum class Wares { IceCream, Balloons, Doughnuts };
inline constexpr float kStallRadius = 1.7f;
void Stall(MeshBuilder& mesh, Wares wares);

}  // namespace tw::amusement
