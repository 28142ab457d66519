#pragma once

#include <memory>

#include "engine/widgets/widget.hpp"

namespace tw {

class Painter;
class Texture;

/// Paints within a square of 100 x 100. It is painted anew for each size, and so is always sharp.
using Icon = void (*)(Painter&);

/// Shows a texture; while it has none, its icon. Both take the widget's tint.
class Picture : public Widget {
public:
    enum class Fit {
        Cover,    ///< Fills the rectangle and loses what sticks out.
        Contain,  ///< Shows all of it.
        Stretch,
    };

    std::shared_ptr<Texture> texture;
    Fit fit = Fit::Cover;
    float radius = 0;  ///< Of the texture's corners.

    Icon icon = nullptr;
    float iconScale = 1;  ///< Its share of the rectangle's shorter side.

    void Draw(Brush& brush) const override;
};

}  // namespace tw
