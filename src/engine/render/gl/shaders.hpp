#pragma once

#include "engine/math/math.hpp"

namespace tw::gl {

/// The inputs of the vertex shaders, by location.
enum Input : unsigned {
    kPosition,
    kNormal,
    kUv,
    kColor,
    kUAxes,
    kVAxes,
    kBones,
    kWeights,
    kRow0,
    kRow1,
    kRow2,
    kTint
};

enum TextureUnit : int { kMainUnit, kSecondUnit, kShadowUnit };

/// The shaders' block `View`.
struct ViewUniforms {
    Mat4 toClip;
    /// Into the near shadow box, from -1 to 1 across and from 0 to 1 deep.
    Mat4 toShadow;
    /// Scale and offset from there into the far box.
    Vec4 nearToFar;
    /// The same into the close box.
    Vec4 nearToClose;
    /// Its place, and the least radius of a wire for each metre from it.
    Vec4 eye;
    Vec4 sunDirection;
    Vec4 sunColor;
    Vec4 lightFromAbove;
    Vec4 lightFromBelow;
    /// Its colour, and the inverse of its distance.
    Vec4 haze;
};

/// One source for both stages of every program; what is defined before it picks the parts.
extern const char* const kShaderSource;

}  // namespace tw::gl
