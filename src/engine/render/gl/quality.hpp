#pragma once

namespace tw::gl {

/// What the device can afford.
struct Quality {
    bool isSoftware = false;
    /// Of each pixel; with 0, a filter smooths the edges, at a sixth of the cost in software.
    int samples = 4;
    float anisotropy = 1;
    bool hasWideShadowFilter = true;

    static Quality OfCurrentContext();
};

}  // namespace tw::gl
