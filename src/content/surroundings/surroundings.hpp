#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/material.hpp"

namespace tw {

class SceneObject;

/// The ground reaches so far from the origin along x and z, and there the walls stand.
inline constexpr float kGroundHalfSize = 500;

/// The city's square is open, with nothing in it, so far from its centre along x and z.
inline constexpr Vec3 kCityCentre{110, 0, 110};
inline constexpr float kCityHalfSize = 160;

inline constexpr float kSeaLevel = -1;

/// Nothing of the sea's or the white world's scenery stands nearer to the origin, unless far below.
inline constexpr float kOpenRadius = 260;

/// The gimmicks' round platforms have their tops here.
inline constexpr Vec3 kSweeperCentre{-60, 0, 0};
inline constexpr Vec3 kWindmillCentre{110, 0, 0};
inline constexpr float kGimmickRadius = 14;

/// What a park stands in. At first the town is shown: the first two pieces and the last two.
struct Surroundings {
    /// Named "ground", with the town round it. At a tiling of 100 a ground texture is ten metres wide.
    SceneObject& goGround;
    /// The pavement under the walls.
    SceneObject& goGroundBF;
    /// Its square wears the material of `goGroundBF`.
    SceneObject& goCity;
    /// Has the child "splash".
    SceneObject& goSea;
    SceneObject& goWhite;
    /// A low bar that sweeps round a platform, and a windmill whose sails cross another.
    /// Both are children of `goWhite`.
    SceneObject& goWhiteGimA;
    SceneObject& goWhiteGimB;
    /// The unseen walls, named "wallguard", and what is solid of the ground. Both are tagged "Ground".
    SceneObject& goFallguard;
    SceneObject& goFloor;
};

/// Adds the pieces as children. Their meshes are made when they are first drawn.
Surroundings AddSurroundings(SceneObject& parent);

/// The town alone, round a square that reaches so far from the parent's origin. It is not solid.
SceneObject& AddTown(SceneObject& parent, float halfSize);

/// For texture coordinates in metres. It ripples when its two offsets move.
MaterialPtr MakeWaterMaterial();

Sky SunnySky();
Sky WhiteSky();

inline constexpr int kGroundTextureCount = 15;
inline constexpr int kDefaultGroundTexture = 2;

/// Offers "Texture/jib/floor_00" and those that follow it. Each is named as its path ends.
void RegisterGroundTextures();

/// Null when there is none of that number.
TexturePtr GroundTexture(int number);

}  // namespace tw
