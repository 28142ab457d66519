#pragma once

#include <cstdint>

namespace tw {

/// What kind of thing an object is to cameras and casts.
enum class Layer : std::uint8_t {
    Default = 0,
    TransparentFX = 1,  ///< Drawn highlighted: the editor's selection.
    IgnoreCasts = 2,
    Skater = 8,   ///< Never hit by casts.
    Preview = 9,  ///< Seen only by the cameras that draw into a screen's picture.
    Glow = 10,
};

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

}  // namespace tw
