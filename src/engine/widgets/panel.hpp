#pragma once

#include <optional>

#include "engine/widgets/widget.hpp"

namespace tw {

/// The look of a rounded rectangle, in canvas units.
struct Skin {
    /// A radius that makes a pill or a disc of any rectangle.
    static constexpr float kRound = 1e4f;

    Color fill = kClear;
    std::optional<Color> fillBottom;  ///< Makes the fill a gradient.
    float radius = 0;
    Color border = kClear;
    float borderWidth = 0;
    Color shadow = kClear;
    float shadowBlur = 0;
    float shadowDrop = 0;
    float slant = 0;  ///< Leans to the right by this share of its height.
};

class Panel : public Widget {
public:
    Skin skin;

    void Draw(Brush& brush) const override;
};

}  // namespace tw
