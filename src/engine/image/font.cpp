/*
 * Looks characters up in fonts read by FreeType and gives their widths, bitmaps and outlines.
 * These all go through Faces::Find, which picks the main face or the fallback and caches its
 * choice, so a lookup may write even through a const Font. Advances and outlines are read in the
 * font's own units and divided into ems, so they hold at any size, while Rasterize first sets the
 * face to a size in pixels.
 */
#include "engine/image/font.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace tw {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/";
constexpr const char* kFallbackFile = "truetype/vlgothic/VL-PGothic-Regular.ttf";
constexpr float kSubpixels = 64;  // FreeType counts in 26.6 fixed point.

/// FreeType's objects of one font. Closing the library closes its faces.
using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    return {library, &FT_Done_FreeType};
}

FT_Face OpenFace(const Library& library, const char* fileName) {
    const std::string path = std::string(kFontFolder) + fileName;
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + path);
    }
    return face;
}

// Swaps the glyph for its outer border, pushed out by the given pixels, and frees the old outline.
// With no stroker the glyph stays as thin as it was.
void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& from = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(from.width), static_cast<int>(from.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie pitch bytes apart, which may be more than the width, so they are copied one by
        // one.
        const std::uint8_t* row = from.buffer + y * from.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

/// Collects what FT_Outline_Decompose reports.
struct Tracer {
    using Kind = GlyphSegment::Kind;
    using Point = const FT_Vector*;

    float unitsPerEm;
    std::vector<GlyphSegment> segments;

    // Turns y to point down: in a font of 1000 units, (500, 700) becomes (0.5, -0.7).
    Vec2 ToEms(Point point) const { return Vec2(point->x, -point->y) / unitsPerEm; }

    template <Kind kKind>
    static int Straight(Point to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.segments.push_back({kKind, self.ToEms(to), {}, {}});
        return 0;
    }

    static int Conic(Point control, Point to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        // A contour opens with a move, so there is a segment to start from.
        const Vec2 from = self.segments.back().to, middle = self.ToEms(control), end = self.ToEms(to);
        // The same curve as a cubic: each control point lies two thirds of the way from its end to
        // the single one, so ends at 0 and a control at 3 give 2 and 2.
        self.segments.push_back({Kind::Curve, end, Lerp(from, middle, 2.f / 3), Lerp(end, middle, 2.f / 3)});
        return 0;
    }

    static int Cubic(Point first, Point second, Point to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.segments.push_back({Kind::Curve, self.ToEms(to), self.ToEms(first), self.ToEms(second)});
        return 0;
    }
};

}  // namespace

struct Font::Faces {
    struct Glyph {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    explicit Faces(const char* fileName)
        : main(OpenFace(library, fileName)), fallback(OpenFace(library, kFallbackFile)) {}

    const Glyph& Find(char32_t character) {
        if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
        // A character that neither face has gets the fallback's glyph 0, which Has reports as
        // missing.
        FT_Face face = FT_Get_Char_Index(main, character) != 0 ? main : fallback;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // An advance of 600 units in 1000 is 0.6. References into the map hold as it grows, so
        // callers may keep them.
        return glyphs[character] = {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    // Declared before the faces, as they are opened with it in the initialiser list.
    Library library = OpenLibrary();
    FT_Face main, fallback;
    std::unordered_map<char32_t, Glyph> glyphs;
};

const Font& Font::Of(Weight weight) {
    // Loaded at the first call and kept to the end of the run; the order must follow the values of
    // Weight.
    static const Font fonts[] = {Font("opentype/mplus/Mplus1-Medium.otf"),
                                 Font("opentype/mplus/Mplus1-Bold.otf"),
                                 Font("opentype/mplus/Mplus1-Black.otf")};
    return fonts[static_cast<int>(weight)];
}

Font::Font(const char* fileName) : faces_(std::make_unique<Faces>(fileName)) {}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return faces_->Find(character).index != 0;
}

float Font::Advance(char32_t character) const {
    return faces_->Find(character).advance;
}

float Font::Width(std::u32string_view line) const {
    float width = 0;
    for (const char32_t character : line) width += Advance(character);
    return width;
}

GlyphBitmap Font::Rasterize(char32_t character, float pixelsPerEm, float spread, float shift) const {
    const Faces::Glyph& found = faces_->Find(character);
    FT_Glyph glyph = nullptr;
    // With resolution 0 FreeType counts 72 dots to the inch, so a point is a pixel and the size
    // can be given in pixels.
    if (FT_Set_Char_Size(found.face, 0, std::lround(pixelsPerEm * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(found.face->glyph, &glyph) != 0) {
        return {};
    }
    // Done while the glyph is still an outline, as a bitmap cannot be stroked.
    if (spread > 0) Fatten(faces_->library.get(), glyph, spread);
    GlyphBitmap bitmap;
    // A shift of 0.25 pixels is 16 of the 64 parts.
    FT_Vector origin{std::lround(shift * kSubpixels), 0};
    // On success the outline is freed and glyph points to the bitmap, so the one FT_Done_Glyph
    // below fits both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

std::vector<GlyphSegment> Font::Outline(char32_t character) const {
    const Faces::Glyph& found = faces_->Find(character);
    // Unscaled, so the points come in the units that ToEms divides by.
    if (FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Outline_Funcs steps{&Tracer::Straight<Tracer::Kind::Move>,
                                 &Tracer::Straight<Tracer::Kind::Line>,
                                 &Tracer::Conic,
                                 &Tracer::Cubic,
                                 0,
                                 0};
    Tracer tracer{static_cast<float>(found.face->units_per_EM), {}};
    FT_Outline_Decompose(&found.face->glyph->outline, &steps, &tracer);
    return std::move(tracer.segments);
}

}  // namespace tw
