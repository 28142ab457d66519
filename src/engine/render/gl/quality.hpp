#pragma once

namespace tw::gl {

/// What the device can afford.
struct Quality {
    bool isSoftware = false;
    /// Of each pixel; with 0, a filter smooths the edges, at a sixth of the cost in software.
    int samples = 4;
    float anisotropy = 1;
    bool hasWideShadowFilter = true;
    /// Beyond this, textures that have not been seen for the longest are let go.
    int textureBytes = 128 << 20;

    static Quality OfCurrentContext();
};

}  // namespace tw::gl
