#pragma once

#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/render/drawable.hpp"

namespace tw {

/// A flat band through points of the world, which always faces the camera.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points{kZero, kZero};
    float width = 0.2f;
    Color color = kWhite;
    bool isOnTop = false;

    void Collect(DrawList& list) override;
};

}  // namespace tw
