#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"

namespace tw {

enum class Weight { Medium, Bold, Black };

/// How much of each pixel a character covers, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the bitmap's left edge.
    int top = 0;   ///< From the baseline up to its top edge.
    std::vector<std::uint8_t> coverage;
};

/// A piece of a character's outline, in ems from the pen, y down.
struct GlyphSegment {
    enum class Kind { Move, Line, Curve };

    Kind kind;
    Vec2 to;
    Vec2 control1, control2;
};

/// The game's typeface in one weight: M PLUS, and VL Gothic for what that lacks. Main thread only.
class Font {
public:
    /// From the baseline up to the middle of capitals and of Japanese characters, in ems.
    static constexpr float kMiddle = 0.37f;

    /// Throws when the typefaces are not installed.
    static const Font& Of(Weight weight);

    ~Font();

    bool Has(char32_t character) const;

    /// How far the pen moves, in ems.
    float Advance(char32_t character) const;
    float Width(std::u32string_view line) const;

    /// With `spread`, the character is fattened by so many pixels all round. `shift` moves it
    /// to the right by part of a pixel.
    GlyphBitmap Rasterize(char32_t character, float pixelsPerEm, float spread = 0, float shift = 0) const;
    std::vector<GlyphSegment> Outline(char32_t character) const;

private:
    struct Faces;

    explicit Font(const char* fileName);

    std::unique_ptr<Faces> faces_;
};

}  // namespace tw
