#pragma once

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

namespace tw {

/// The sky, and the light and haze that come with it.
struct Sky {
    Color zenith = Rgb(0x2f7fe6);
    /// Also the colour of the haze.
    Color horizon = Rgb(0xcfe8fa);
    /// How solid the clouds are, from 0 to 1.
    float clouds = 1;
    /// What a surface in the shade gets when it faces up, and when it faces down.
    Color lightFromAbove = Rgb(0xa6b6da);
    Color lightFromBelow = Rgb(0xaea39f);
    /// The distance at which half of a thing's colour is lost in haze, in metres.
    float hazeDistance = 1500;

    bool operator==(const Sky&) const = default;
};

struct Sun {
    /// Toward the sun: behind a skater who sets off along -x, and on the side of their face.
    Vec3 direction{0.45f, 0.74f, 0.50f};
    /// What a surface in full sun gets, the sky's light included.
    Color color{1.09f, 1.06f, 1.0f};
    bool castsShadows = true;
};

struct Environment {
    Sky sky;
    Sun sun;
};

}  // namespace tw
