#pragma once

namespace tw::gl {

/// What the device can afford.
struct Quality {
    bool isSoftware = false;
    /// Of each pixel; 0 for no multisampling.
    int samples = 4;
    float anisotropy = 1;
    bool blendsMipmaps = true;
    bool hasWideShadowFilter = true;

    static Quality OfCurrentContext();
};

}  // namespace tw::gl
