/*
 * Paints the textures for trousers and shoes. PantsPrint puts four kinds of leg side by side in
 * one picture, each painter working in a strip of its own that is 128 by 256 units. ShoesPrint
 * finds a row in a table of colours and painters, and PaintShoe lays the pattern, the sole and a
 * swatch over the upper's colour. Both answer with a function that paints when called, or with an
 * empty one for an unknown name.
 */
#include "content/figure/palette.hpp"
#include "content/figure/prints/prints.hpp"
#include "engine/image/painter.hpp"

namespace tw::figure {
namespace {

// In a leg's strip the back is at x = 0, the outer seam at 32 and the front at 64.

void PaintBoardShorts(Painter& cloth, Color color) {
    const Color print = Contrasting(color);
    for (int i = 0; i < 20; ++i) {
        const int row = i / 4;
        // Four flowers to a row, with odd rows moved by half a gap: i = 5 lands at (56, 46),
        // turned by 185 degrees.
        cloth.Save().Translate({i % 4 * 32 + row % 2 * 16 + 8, 24 + row * 22}).Rotate(i * 37.0f);
        // The turns add up, so five petals of 72 degrees close the circle.
        for (int petal = 0; petal < 5; ++petal)
            cloth.Rotate(72).Ellipse({0, 5}, {2.8f, 4}).Fill(print.WithAlpha(0.9f));
        cloth.Circle({0, 0}, 2.2f).Fill(Rgb(0xffa53c)).Restore();
    }
    cloth.Rect({0, 0}, {128, 10}).Fill(print);
}

void PaintJeans(Painter& cloth, Color color) {
    const Color faded = Mix(color, kWhite, 0.2f), thread = Mix(color, Rgb(0xf5c069), 0.6f);
    // The circle is stretched to a worn patch down the front of the leg, from about y = 23 to 187.
    // The gradient is filled before Restore so that it stretches too, and it ends in full
    // transparency, which hides the edge.
    cloth.Save().Translate({62, 105}).Scale({1, 3.4f}).Circle({0, 0}, 24);
    cloth.Fill(Paint::Radial({0, 0}, 24, faded, faded.WithAlpha(0))).Restore();
    cloth.Line({{32, 10}, {32, 256}}).Line({{96, 50}, {96, 256}}).Stroke(color.Shaded(0.72f), 1.4f);
    cloth.Polygon({{5, 24}, {21, 24}, {20, 45}, {11, 51}, {2, 45}}).Fill(color.Shaded(0.88f), thread, 0.7f);
    cloth.MoveTo({52, 11}).CurveTo({50, 27}, {33, 28}).Stroke(thread, 0.9f);
    // The belt comes last, over the upper ends of the seam and the pocket.
    cloth.Rect({0, 0}, {128, 11}).Fill(Rgb(0x4d3324)).Rect({60, 2}, {10, 9}).Fill(Rgb(0xe8c878));
}

void PaintTurnedUpJeans(Painter& cloth, Color color) {
    PaintJeans(cloth, color);
    // The turn-up simply covers the lower end of the finished jeans, seams included.
    cloth.Rect({0, 210}, {128, 46}).Fill(Mix(color, kWhite, 0.5f));
}

void PaintCamouflage(Painter& cloth, Color color) {
    for (int i = 0; i < 54; ++i) {
        const Color blotch = i % 2 == 0 ? color.Shaded(0.76f) : Mix(color, Rgb(0xe8dcb0), 0.25f);
        // Steps of 47, wrapped at 128, scatter the blotches the same way each time: i = 3 gives
        // (13, 26.5). Dark and light ones alternate down the leg.
        const Vec2 at(i * 47 % 128, 16 + i * 3.5f);
        cloth.Ellipse(at, {11, 4.5f}).Ellipse(at + Vec2(7, 4), {7, 4}).Fill(blotch);
    }
    // Painted last, to give the blotches a clean edge at the waist and the cuff.
    cloth.Rect({0, 0}, {128, 11}).Rect({0, 209}, {128, 24}).Fill(color.Shaded(0.62f));
}

// A shoe is seen from the side, with the heel at x = 8, the toe at 250 and the ground at y = 160.

void PaintSwoop(Painter& shoe, Color trim) {
    shoe.Line({{40, 116}, {76, 92}, {98, 118}, {140, 100}}).Stroke(trim, 11);
}

void PaintBars(Painter& shoe, Color trim) {
    shoe.Rect({196, 60}, {60, 80}).Rect({0, 40}, {32, 100}).Rect({32, 104}, {170, 9}).Fill(trim);
}

void PaintStar(Painter& shoe, Color trim) {
    shoe.Star({88, 106}, 24, 10).Rect({0, 40}, {24, 100}).Fill(trim);
}

void PaintToeCap(Painter& shoe, Color trim) {
    shoe.Rect({202, 90}, {54, 50})
        .Fill(kCream)
        .Circle({76, 76}, 17)
        .Fill(kCream)
        .Circle({76, 76}, 9)
        .Fill(trim);
}

void PaintChecks(Painter& shoe, Color trim) {
    // One index runs over 7 rows of 16 squares, and those with an even sum of column and row are
    // taken: i = 17 is column 1, row 1, at (16, 48). They are gathered first and filled together.
    for (int i = 0; i < 16 * 7; ++i) {
        if ((i % 16 + i / 16) % 2 == 0) shoe.Rect({i % 16 * 16, 32 + i / 16 * 16}, {16, 16});
    }
    shoe.Fill(trim);
}

// `trim` colours the pattern and, on a pale upper, the swatch as well.
struct ShoeDesign {
    std::string_view name;
    Color upper, trim, sole;
    void (*paint)(Painter&, Color);
};

constexpr Color kGum = Rgb(0xcf914e);

constexpr ShoeDesign kShoes[] = {
    {"shoes0_white", Rgb(0xf7f4ec), Rgb(0xe8503e), kGum, PaintSwoop},
    {"shoes0_black", Rgb(0x33353f), kCream, kCream, PaintStar},
    {"shoes0_brown", Rgb(0xa8703f), Rgb(0x5e3b22), kGum, PaintBars},
    {"shoes0_blue", Rgb(0x3572cc), Rgb(0xffcf40), kCream, PaintSwoop},
    {"shoes0_red", Rgb(0xdc3c34), kInk, kCream, PaintBars},
    {"shoes1_gray", Rgb(0x9aa0aa), Rgb(0xe8503e), kCream, PaintToeCap},
    {"shoes1_mnkr", kCream, kInk, kCream, PaintChecks},
    {"shoes1_blbr", Rgb(0x2f4f8f), Rgb(0xa8703f), kGum, PaintBars},
    {"shoes1_grape", Rgb(0x7d46b5), Rgb(0x6ff0d8), kCream, PaintStar},
    {"shoes1_green", Rgb(0x3d9c58), Rgb(0xffcf40), kCream, PaintToeCap},
};

Image PaintShoe(const ShoeDesign& design) {
    Painter shoe(256, 160, design.upper);
    design.paint(shoe, design.trim);
    // Must follow the pattern, since some patterns run down to 140 or 144 and the band from 134
    // hides their lower ends. The sole then covers the band from 146 on.
    shoe.Rect({0, 134}, {256, 26}).Fill(kCream).Rect({0, 146}, {256, 14}).Fill(design.sole);
    shoe.Rect({0, 132}, {256, 3}).Fill(kInk.WithAlpha(0.45f));
    // Also after the pattern: the checks start at y = 32 and would reach into this swatch, which
    // ends at 36.
    return shoe.Rect({200, 0}, {56, 36}).Fill(IsPale(design.upper) ? design.trim : kCream).ToImage();
}

}  // namespace

Print PantsPrint(std::string_view design, Color color) {
    if (design != "pants") return {};
    return [color] {
        Painter cloth(1024, 512, color);
        // The painters' units are half pixels of the picture: four strips of 128 make 512 units,
        // or 1024 pixels.
        cloth.Scale(2);
        for (const auto paint : {PaintBoardShorts, PaintTurnedUpJeans, PaintJeans, PaintCamouflage}) {
            // Clipping keeps shapes that cross a strip's edge, such as blotches, out of the next
            // leg.
            paint(cloth.Save().Rect({0, 0}, {128, 256}).Clip(), color);
            // The shift is made after Restore, so it stays and adds up from strip to strip. Before
            // it, it would be undone.
            cloth.Restore().Translate({128, 0});
        }
        return cloth.ToImage();
    };
}

Print ShoesPrint(std::string_view design) {
    const auto found = std::ranges::find(kShoes, design, &ShoeDesign::name);
    if (found == std::end(kShoes)) return {};
    // Holding the iterator is enough, because kShoes lasts as long as the program.
    return [found] { return PaintShoe(*found); };
}

}  // namespace tw::figure
