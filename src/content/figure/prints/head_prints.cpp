/*
 * Paints the textures for hair and headwear. HairPrint and HeadwearPrint choose by name and answer
 * with a function that holds its own copy of the colour and paints when called. Hair is a gradient
 * with strands over it. Headwear starts as a square in the cloth's colour, gets its design, and
 * last a swatch at the bottom right. Left and right edges meet at the back of the head, so
 * patterns have to carry on across them.
 */
#include "content/figure/palette.hpp"
#include "content/figure/prints/prints.hpp"
#include "engine/image/painter.hpp"

namespace tw::figure {
namespace {

constexpr float kWidth = 256, kCrownHeight = 102, kOtherCrownTop = 113;
constexpr Color kBadge = Rgb(0xff8a3c);

/// `shine` is the strength of the band of light that runs round the head.
Image PaintHair(Color color, float shine, int strands) {
    const Color light = Mix(color, kCream, shine);
    Painter hair(128, 64);
    hair.Wash(
        Paint::Linear({0, 0}, {0, 64},
                      {{0, color}, {0.14f, color}, {0.22f, light}, {0.32f, color}, {1, color.Shaded(0.8f)}}));
    // With no strands the loop never runs, so the division by `strands` is not reached. The
    // remainder staggers the upper ends between 4 and 15.
    for (int i = 0; i < strands; ++i) {
        const float x = 128.0f * (i + 0.5f) / strands;
        hair.Line({{x, 4.0f + i * 7 % 12}, {x, 64}}).Stroke(color.Shaded(0.7f).WithAlpha(0.35f), 0.8f);
    }
    return hair.ToImage();
}

void PaintRibs(Painter& cloth, Color color, float top, float bottom) {
    // 5.33 goes into 256 about 48 times, so the ribs keep their rhythm across the seam.
    for (float x = 0; x < kWidth; x += 5.33f) cloth.Line({{x, top}, {x, bottom}});
    cloth.Stroke(color.Shaded(0.84f), 1.6f);
}

void PaintCaps(Painter& cloth, Color color) {
    // Six seams, with half a gap at either edge.
    for (float x = 21; x < kWidth; x += 42.7f)
        cloth.Line({{x, 0}, {x, kCrownHeight}}).Stroke(color.Shaded(0.8f), 1);
    cloth.Save()
        .Translate({128, 64})
        .Scale({0.42f, 1})
        .Star({0, 2}, 27, 11)
        .Fill(Contrasting(color))
        .Restore();

    cloth.Rect({88, kOtherCrownTop}, {80, 106}).Fill(IsPale(color) ? Rgb(0x22b3ac) : kCream);
    // The lower crown has its own front panel. Scaled by 0.55, the bolt spans y = 144 to 202,
    // inside it.
    PaintBolt(cloth.Save().Translate({128, kOtherCrownTop + 60}).Scale({0.3f, 0.55f}), kBadge, kInk);
    cloth.Restore();
    // The opening over the strap, at the back.
    for (const float top : {0.0f, kOtherCrownTop}) {
        // Half of the hole is drawn at each edge, and the two halves meet at the back.
        for (const float x : {0.0f, kWidth}) cloth.Ellipse({x, top + 82}, {11, 11}).Fill(color.Shaded(0.4f));
    }
}

void PaintKnit(Painter& cloth, Color color) {
    cloth.Rect({0, 68}, {kWidth, 38}).Fill(color.Shaded(0.92f));
    // Ribs come after the folded band so that they cross it, and before the tag and stripes so
    // that those stay whole.
    PaintRibs(cloth, color, 0, 216);
    cloth.Rect({121, 75}, {14, 20}, 2).Fill(kBadge);
    for (const float y : {172.0f, 186.0f}) cloth.Rect({0, y}, {kWidth, 6}).Fill(Contrasting(color));
}

void PaintPatternedKnit(Painter& cloth, Color color) {
    const Color yarn = Contrasting(color);
    cloth.Rect({0, 68}, {kWidth, 38}).Fill(yarn);
    PaintRibs(cloth, yarn, 70, 104);
    // The end is included: the diamond at 256 supplies the half that the one at 0 loses.
    for (float x = 0; x <= kWidth; x += 16) {
        cloth.Polygon({{x, 38}, {x + 6, 49}, {x, 60}, {x - 6, 49}}).Fill(yarn);
        cloth.Line({{x, 20}, {x + 8, 30}, {x + 16, 20}}).Stroke(kBadge, 3.5f);
    }
}

void PaintHat(Painter& cloth, Color color) {
    cloth.Rect({0, 52}, {kWidth, 18}).Fill(Contrasting(color));
    cloth.Ellipse({128, 33}, {6, 12}).Fill(kBadge);
    for (const float y : {80.0f, 87.0f, 94.0f})
        cloth.Line({{0, y}, {kWidth, y}}).Stroke(color.Shaded(0.8f), 1);
}

}  // namespace

Print HairPrint(std::string_view design, Color color) {
    if (design == "hair_boz") return [=] { return PaintHair(Mix(color, kSkinColors[5], 0.15f), 0.04f, 0); };
    if (design == "hair_spo") return [=] { return PaintHair(color, 0.12f, 42); };
    if (design == "hair_mid") return [=] { return PaintHair(color, 0.2f, 28); };
    if (design == "hair_mbn") return [=] { return PaintHair(color, 0.26f, 36); };
    return {};
}

Print HeadwearPrint(std::string_view design, Color color) {
    struct Design {
        std::string_view name;
        void (*paint)(Painter&, Color);
    };
    constexpr Design kDesigns[] = {
        {"cap", PaintCaps}, {"knit", PaintKnit}, {"knitC", PaintPatternedKnit}, {"hat", PaintHat}};
    const auto found = std::ranges::find(kDesigns, design, &Design::name);
    if (found == std::end(kDesigns)) return {};
    // Takes the painter's address, not `found`: this table is local and gone once the function
    // returns.
    return [color, paint = found->paint] {
        Painter cloth(256, 256, color);
        paint(cloth, color);
        // Comes last so that no design can cover it. On black cloth it is red, on the others the
        // contrasting colour.
        return cloth.Rect({128, 226}, {128, 30})
            .Fill(color == kClothColors[2] ? kClothColors[6] : Contrasting(color))
            .ToImage();
    };
}

}  // namespace tw::figure
