/*
 * Paints the textures for shirts, flannels and hoodies. TopsPrint finds the design by name and
 * answers with a function that fills a square with the cloth's colour, lays swatches along the
 * bottom, and lets the design paint over it. The front's middle is at kMiddle, while the back is
 * split between the left and right edges. The body lies at the top, the sleeves from kSleeveTop
 * down, and the swatches from kSwatchTop.
 */
#include "content/figure/clothes/patterns.hpp"
#include "content/figure/palette.hpp"
#include "content/figure/prints/prints.hpp"
#include "engine/image/painter.hpp"

namespace tw::figure {
namespace {

using pattern::tops::kSize;

constexpr float kMiddle = kSize / 2, kChestY = 112, kSleeveTop = 306, kSwatchTop = 472;
constexpr Color kOrange = Rgb(0xff7a38), kSun = Rgb(0xffcf40), kTeal = Rgb(0x1fb8b0), kPink = Rgb(0xff4f8b);

/// The camera mostly sees a skater's back, so a motif goes on both sides. The back lies on the seam.
template <class Motif>
void PrintBothSides(Painter& cloth, float frontScale, Motif paint) {
    // The back is painted twice, once on each edge, and each time half of it falls outside the
    // cloth. The motif therefore runs three times.
    for (const float x : {0.0f, kMiddle, kSize}) {
        // Save and Restore stand round each run, so a motif may turn or scale the painter and
        // leave it so.
        cloth.Save().Translate({x, kChestY}).Scale(x == kMiddle ? frontScale : 1.08f);
        paint();
        cloth.Restore();
    }
}

// TopsPrint sets a darker shade of the cloth before the design runs, so a design calls this only
// to replace it.
void SetRib(Painter& cloth, Color color) {
    cloth.Rect({128, kSwatchTop}, {128, 40}).Fill(color);
}

void PaintPlain(Painter& cloth, Color color) {
    // Shading a pale cloth would give a faint trim, so it gets orange instead.
    const Color trim = IsPale(color) ? kOrange : color.Shaded(0.75f);
    SetRib(cloth, trim);
    cloth.Rect({0, kSleeveTop + 63}, {kSize, 9}).Fill(trim);
    cloth.Rect({kMiddle + 18, 88}, {28, 30}, 4)
        .Fill(color.Shaded(0.92f))
        .Rect({kMiddle + 18, 88}, {28, 6})
        .Fill(trim);
}

void PaintLogo(Painter& cloth, Color color) {
    PrintBothSides(cloth, 0.9f, [&] {
        cloth.Circle({0, 0}, 44).Fill(kOrange, Contrasting(color), 5);
        // The clip keeps sun and sea within the badge. The teal is painted over the sun from y =
        // 10 down, so the sun seems to sink into it.
        cloth.Save()
            .Circle({0, 0}, 44)
            .Clip()
            .Circle({0, 6}, 22)
            .Fill(kSun)
            .Rect({-50, 10}, {100, 40})
            .Fill(kTeal)
            .Restore();
        cloth.Text("TARNWICK", {0, 64}, {.size = 20}).Fill(Contrasting(color));
    });
}

void PaintRide(Painter& cloth, Color color) {
    // The stripes start at y = 132, 146 and 160, and run right round the body.
    for (float y = 132; const Color& stripe : {kSun, kOrange, kPink}) {
        cloth.Rect({0, y}, {kSize, 11}).Fill(stripe);
        y += 14;
    }
    PrintBothSides(cloth, 1, [&] {
        cloth.Text("RIDE", {0, -8}, {.size = 46}).Fill(Contrasting(color), Contrasting(color), 1);
    });
}

void PaintExtreme(Painter& cloth, Color color) {
    PrintBothSides(cloth, 0.95f, [&] {
        cloth.Star({0, 6}, 58, 36, 11).Fill(kPink);
        PaintBolt(cloth, kSun, kInk);
        // The rim in the cloth's colour parts the letters from the star and bolt behind them.
        cloth.Rotate(-10).Text("XTRM", {-6, 62}, {.size = 30}).Fill(Contrasting(color), color, 3);
    });
}

/// A pale body between sleeves in the colour.
void PaintRaglan(Painter& cloth, Color color) {
    // On white cloth a cream body would hardly differ from the sleeves, so it becomes a dull blue.
    const Color body = color == kClothColors[0] ? Rgb(0x46588a) : kCream;
    cloth.Rect({0, 0}, {kSize, 300}).Fill(body);
    // The body has just covered the whole width, so the shoulders get the sleeves' colour back
    // here, midway between front and back.
    for (const float x : {128.0f, 384.0f})
        cloth.Polygon({{x - 100, 0}, {x + 100, 0}, {x + 62, 50}, {x, 112}, {x - 62, 50}}).Fill(color);
    PrintBothSides(cloth, 0.7f, [&] { cloth.Text("08", {0, 14}, {.size = 76}).Fill(color, kInk, 2); });
}

void PaintSkullShirt(Painter& cloth, Color color) {
    // The hollows take the cloth's colour and look like holes in the print.
    PrintBothSides(cloth, 0.9f, [&] { PaintSkull(cloth, Contrasting(color), color); });
}

void PaintFlannel(Painter& cloth, Color color) {
    constexpr float kCheck = 42.67f;
    // Ink would not show on black cloth, so grey takes its place. Both colours let the cloth
    // through, and crossing bands grow stronger, which makes the check.
    const Color dark = (color == kClothColors[2] ? kClothColors[1] : kInk).WithAlpha(0.3f),
                light = kCream.WithAlpha(0.45f);
    for (float at = 0; at < kSize; at += kCheck) {
        // Upright bands pass through body and sleeves but stop at kSwatchTop, to leave the
        // swatches plain.
        cloth.Rect({at + 12, 0}, {19, kSwatchTop}).Fill(dark).Rect({at - 1, 0}, {2, kSwatchTop}).Fill(light);
    }
    for (float y = 0; y < 290; y += kCheck)
        cloth.Rect({0, y + 12}, {kSize, 19}).Fill(dark).Rect({0, y}, {kSize, 2}).Fill(light);
    // The sleeves have a closer check, 20 apart instead of 42.67.
    for (float y = kSleeveTop; y < 460; y += 20)
        cloth.Rect({0, y + 5}, {kSize, 9}).Fill(dark).Rect({0, y}, {kSize, 1}).Fill(light);
    // The button strip covers the check down the front, and six buttons follow from y = 56 to 256.
    cloth.Rect({kMiddle - 7, 0}, {14, 300}).Fill(color.Shaded(0.8f));
    for (float y = 56; y < 270; y += 40) cloth.Circle({kMiddle, y}, 3.5f).Fill(kCream);
    SetRib(cloth, color.Shaded(0.72f));
}

void PaintHoodie(Painter& cloth, Color color) {
    cloth.Save().Translate({kMiddle, 0});
    cloth.Polygon({{-36, 172}, {36, 172}, {60, 214}, {60, 238}, {-60, 238}, {-60, 214}})
        .Fill(color.Shaded(0.93f), color.Shaded(0.74f), 2);
    cloth.Restore();
    // Only the back gets the letters, half on each edge, as the front has the pocket.
    for (const float x : {0.0f, kSize})
        cloth.Text("TWK", {x, 150}, {.size = 50}).Fill(Contrasting(color), kOrange, 3);
    for (const float y : {58.0f, 68.0f}) cloth.Rect({0, kSleeveTop + y}, {kSize, 5}).Fill(Contrasting(color));
}

struct Design {
    std::string_view name;
    void (*paint)(Painter&, Color);
};

constexpr Design kDesigns[] = {{"t_muji", PaintPlain},    {"t_logo", PaintLogo},
                               {"t_ride", PaintRide},     {"t_xtrm", PaintExtreme},
                               {"t_raglan", PaintRaglan}, {"t_skl", PaintSkullShirt},
                               {"flannel", PaintFlannel}, {"hoodie", PaintHoodie}};

}  // namespace

Print TopsPrint(std::string_view design, Color color) {
    const auto found = std::ranges::find(kDesigns, design, &Design::name);
    if (found == std::end(kDesigns)) return {};
    // Colour and painter are copied, so the answer doesn't depend on the arguments living on.
    return [color, paint = found->paint] {
        Painter cloth(kSize, kSize, color);
        SetRib(cloth, color.Shaded(0.8f));
        cloth.Rect({256, kSwatchTop}, {128, 40})
            .Fill(kCream)
            .Rect({384, kSwatchTop}, {128, 40})
            .Fill(Contrasting(color));
        // Runs after the swatches, so that a design can replace the rib. For the same reason it
        // must keep off the others.
        paint(cloth, color);
        return cloth.ToImage();
    };
}

}  // namespace tw::figure
