/*
 * Paints the advertisements for the billboards in code and offers them as shared textures. Each
 * painter function covers a whole picture of kSize, from the background up to the headline, and
 * kPictures lists them. BillboardPictures turns that list into textures in the same order, and
 * BillboardMaterial starts out with the last of them.
 */
#include "content/jibs/billboard.hpp"

#include <fmt/core.h>

#include "engine/image/painter.hpp"
#include "engine/scene/resources.hpp"

namespace tw {
namespace {

constexpr Vec2 kSize{768, 384};
constexpr Color kInk = Rgb(0x1d2440), kCream = Rgb(0xfff6e0), kSun = Rgb(0xffcf3d), kCoral = Rgb(0xf2614d);

void Rays(Painter& painter, Vec2 centre, Color color) {
    // Fifteen rays, each 12 degrees wide with an equal gap after it. The radius of 900 exceeds the
    // picture's diagonal of about 859, so they reach the edges from a centre anywhere inside.
    for (float angle = 0; angle < 360; angle += 24) {
        painter.MoveTo(centre).Arc(centre, 900, angle, angle + 12).Close().Fill(color);
    }
}

void Headline(Painter& painter, std::string_view text, Vec2 at, float size, Color color, float width = 440) {
    const Lettering lettering{.size = size, .maxWidth = width};
    // An ink copy a little lower gives the letters a solid shadow; at size 124 it drops by 7.75.
    // It has to go first, to lie under the coloured text.
    painter.Text(text, at + Vec2(0, size / 16), lettering).Fill(kInk, kInk, size / 14);
    painter.Text(text, at, lettering).Fill(color, kInk, size / 14);
}

/// A skateboard from the side, 300 long.
void Board(Painter& painter, Vec2 at, float angle, float scale, Color color) {
    painter.Save().Translate(at).Rotate(angle).Scale(scale);
    // Wheels and their mounts go first, so that the deck covers the upper ends of the mounts.
    for (const float x : {-80.0f, 80.0f}) {
        painter.Rect({x - 12, 0}, {24, 30}).Fill(kInk).Circle({x, 38}, 21).Fill(kCream, kInk, 5);
        painter.Circle({x, 38}, 6).Fill(kInk);
    }
    // The same line twice, ink at 26 and then colour at 15, leaves an outline of 5.5 on either
    // side.
    for (const auto& [paint, width] : {std::pair(kInk, 26.0f), std::pair(color, 15.0f)}) {
        painter.Line({{-150, -22}, {-112, 0}, {112, 0}, {150, -22}}).Stroke(paint, width);
    }
    painter.Restore();
}

void BuildYourPark(Painter& painter) {
    painter.Wash(Rgb(0x2a6fd0));
    // One loop gathers both directions of the grid. It runs to the width, so from 384 on the level
    // lines lie outside the picture and don't show.
    for (float at = 0; at < kSize.x; at += 32)
        painter.Line({{at, 0}, {at, kSize.y}}).Line({{0, at}, {kSize.x, at}});
    painter.Stroke(kWhite.WithAlpha(0.16f), 2);
    // The arc goes backwards from 90 to 0 degrees, from (60, 340) at the ground up to (260, 140)
    // at the lip, and so bulges to the lower right.
    painter.MoveTo({30, 340}).Arc({60, 140}, 200, 90, 0).LineTo({304, 140}).LineTo({304, 340}).Close();
    painter.Fill(Rgb(0xecc68c), kInk, 5);
    Board(painter, {170, 120}, -40, 0.6f, kCoral);
    Headline(painter, "BUILD", {535, 125}, 124, kSun, 400);
    Headline(painter, "YOUR PARK", {535, 255}, 76, kCream, 400);
}

void Battle(Painter& painter) {
    painter.Wash(Rgb(0x5b3fa8));
    Rays(painter, {150, 192}, Rgb(0x6f52c2));
    painter.Star({150, 200}, 130, 62).Fill(kSun, kInk, 7).Text("1", {150, 205}, {.size = 110}).Fill(kInk);
    Headline(painter, "TRICK", {520, 120}, 110, kCream);
    Headline(painter, "BATTLE", {520, 255}, 116, Rgb(0xff6fa5));
}

void Soda(Painter& painter) {
    painter.Wash(Paint::Linear({0, 0}, kSize, Rgb(0xc3ec4a), Rgb(0x23b58a)));
    // The remainders scatter the bubbles the same way each time. For i = 3 the centre is (411,
    // 267) and the radius 8 + 21 = 29; the radii run from 8 to 29 without repeating.
    for (int i = 0; i < 22; ++i)
        painter.Circle(Vec2(i * 137 % 768, i * 89 % 384), static_cast<float>(8 + i * 7 % 22))
            .Stroke(kWhite.WithAlpha(0.4f), 4);
    // Tilts the can and its lightning bolt together; the Restore that ends the bolt's chain keeps
    // the headlines level.
    painter.Save().Translate({615, 195}).Rotate(14);
    painter.Rect({-66, -152}, {132, 304}, 16).Fill(Rgb(0xd3dae3), kInk, 5);
    painter.Rect({-78, -132}, {156, 264}, 18).Fill(kCoral, kInk, 5);
    painter.Polygon({{28, -95}, {-44, 14}, {-6, 14}, {-28, 95}, {44, -18}, {6, -18}})
        .Fill(kSun, kInk, 4)
        .Restore();
    Headline(painter, "POP!", {260, 150}, 170, kSun);
    Headline(painter, "OLLIE SODA", {260, 295}, 66, kCream);
}

void Wheels(Painter& painter) {
    painter.Wash(kSun);
    for (int i = 0; i < 48; ++i) {
        // Two rows of 24 squares along the bottom, from y 320 to 384. Adding the row number i / 24
        // shifts the second row by one; as 24 is even, both rows would otherwise match.
        if ((i + i / 24) % 2) painter.Rect(Vec2(i % 24, 10 + i / 24) * 32.0f, Vec2(32)).Fill(kInk);
    }
    for (const float y : {95.0f, 160.0f, 225.0f}) painter.Line({{20, y}, {150, y}}).Stroke(kCoral, 16);
    painter.Circle({205, 160}, 122).Fill(kCream, kInk, 7).Circle({205, 160}, 80).Stroke(kCoral, 20);
    painter.Circle({205, 160}, 40).Fill(Rgb(0xaab3bf), kInk, 6).Circle({205, 160}, 12).Fill(kInk);
    Headline(painter, "ROLY", {550, 105}, 128, kCoral, 380);
    Headline(painter, "WHEELS", {550, 232}, 88, kCream, 380);
}

void Welcome(Painter& painter) {
    painter.Wash(Paint::Linear({0, 0}, {0, kSize.y}, Rgb(0xff9d4d), Rgb(0xf2557a)));
    Rays(painter, {384, 384}, kWhite.WithAlpha(0.13f));
    painter.Circle({384, 400}, 190).Fill(kSun);
    // Sixteen blocks of 48 fill the width. For these i the remainder equals 3 x i, so the tops
    // climb from 345 to 300, and a height of 100 carries each block past the lower edge.
    for (int i = 0; i < 16; ++i) painter.Rect(Vec2(i * 48, 345 - i * 53 % 50), {48, 100}).Fill(Rgb(0x6a3470));
    Headline(painter, "TARNWICK", {384, 105}, 124, kCream, 700);
    Board(painter, {384, 250}, -12, 0.95f, Rgb(0x1fb0b5));
}

// The order matters: a picture's position becomes part of its resource name, and the last one is
// the material's first texture.
constexpr void (*kPictures[])(Painter&){BuildYourPark, Battle, Soda, Wheels, Welcome};

}  // namespace

MaterialPtr BillboardMaterial() {
    return Resources::Shared<Material>("Material/jib/billboard", [] {
        // Asking for the last picture goes through BillboardPictures, so all five textures are
        // requested here.
        return MakeMaterial({.name = "billboard", .texture = BillboardPictures().back(), .isLit = false});
    });
}

std::vector<TexturePtr> BillboardPictures() {
    std::vector<TexturePtr> pictures;
    for (const auto paint : kPictures) {
        const auto image = [paint] {
            Painter painter(RoundToInt(kSize.x), RoundToInt(kSize.y));
            paint(painter);
            return painter.ToImage();
        };
        // The size is read before the push, so the names count from 0 to 4.
        pictures.push_back(Resources::Shared<Texture>(fmt::format("Texture/billboard/{}", pictures.size()),
                                                      [&] { return Texture::Painted(image, kDecal); }));
    }
    return pictures;
}

}  // namespace tw
