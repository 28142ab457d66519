#pragma once

#include "engine/math/math.hpp"

namespace tw {

/// Where frames go: something with an OpenGL ES 3 context.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Vec2 PixelSize() const = 0;
    /// Makes its context the current one; throws if there is none to be had.
    virtual void MakeCurrent() = 0;
    /// Shows the frame that was drawn.
    virtual void Present() = 0;
};

}  // namespace tw
