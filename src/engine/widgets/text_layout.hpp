#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/image/font.hpp"
#include "engine/math/color.hpp"

namespace tw {

/// Sizes are canvas units.
struct TextStyle {
    float size = 36;  ///< The height of an em.
    Weight weight = Weight::Bold;
    Color color = kWhite;
    Vec2 align{0.5f, 0.5f};  ///< Within its rectangle: x 0 is left, y 0 is top.
    bool wraps = false;
    float lineHeight = 1.3f;  ///< In ems.
    float leastScale = 0.5f;  ///< It shrinks this far to fit; then a line that is too long ends in "…".
    float slant = 0;          ///< Leans to the right by this share of its height.
    Color outline = kClear;
    float outlineWidth = 0;
    Color shadow = kClear;
    float shadowDrop = 0;
};

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    std::vector<Line> lines;
    float size = 0;  ///< The em after shrinking.
    Vec2 extent;
};

/// Breaks at line feeds and, if the style wraps, between words and Japanese characters.
TextLayout BreakText(std::u32string_view text, const TextStyle& style, float size, float width);

/// The same, made small enough for the room.
TextLayout FitText(std::u32string_view text, const TextStyle& style, Vec2 room);

}  // namespace tw
