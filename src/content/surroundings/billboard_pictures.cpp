/*
 * Paints the advertising posters and hands them out as textures, in the order of kPosters. Each
 * entry there joins its words and colour to a function that draws an emblem. Print lays down the
 * background and its rays, then the emblem and the two lines of text, so later parts cover earlier
 * ones.
 */
#include "content/surroundings/surroundings.hpp"
#include "engine/image/painter.hpp"

namespace tw {
namespace {

constexpr Vec2 kSize{512, 256};
constexpr Color kInk = Rgb(0x1b2444);

// The wheels go first so that the board hides their upper part: they reach down to 38 and the
// board only to 24.
void Deck(Painter& p) {
    p.Rotate(-35).Rect({-52, 12}, {18, 26}, 6).Rect({34, 12}, {18, 26}, 6).Fill(kWhite, kInk, 4);
    p.Rect({-82, -24}, {164, 48}, 24).Fill(Rgb(0xffd23c), kInk, 4).Star({0, 0}, 19, 8).Fill(Rgb(0xef4b45));
}

void Wheel(Painter& p) {
    p.Circle({0, 0}, 70).Fill(kWhite, kInk, 4).Circle({0, 0}, 46).Stroke(Rgb(0x22b8b0), 12).Circle({0, 0}, 18).Fill(kInk);
}

void Soda(Painter& p) {
    p.Rotate(12).Rect({-40, -72}, {80, 144}, 14).Fill(kWhite, kInk, 4).Rect({-40, -44}, {80, 88}).Fill(Rgb(0xff8a3c));
    p.Circle({-8, 8}, 18).Circle({17, -18}, 9).Fill(Rgb(0xfff0a8));
}

void IceCream(Painter& p) {
    p.Polygon({{-36, -4}, {36, -4}, {0, 88}}).Fill(Rgb(0xe8b06a), kInk, 4);
    p.Circle({-22, -20}, 30).Circle({22, -20}, 30).Fill(Rgb(0xa8e6c4), kInk, 4).Circle({0, -54}, 30).Fill(kWhite, kInk, 4);
}

struct Poster {
    const char *headline, *slogan;
    Color color;
    /// Drawn round the origin.
    void (*emblem)(Painter&);
};

constexpr Poster kPosters[] = {
    {"ROLL ON", "WHEELS & BEARINGS", Rgb(0x7a6cf0), Wheel},  {"FIZZ!", "ICE-COLD SODA", Rgb(0x2fb866), Soda},
    {"SCOOPS", "BY THE BIG WHEEL", Rgb(0xff6f9f), IceCream}, {"GO BIG", "NEW DECKS ARE IN", Rgb(0xff7a3c), Deck},
    {"TARNWICK", "SKATE PARK", Rgb(0x1fa6e0), Deck},
};

Image Print(const Poster& poster) {
    constexpr Vec2 kEmblem{104, 128};
    Painter painter(kSize.x, kSize.y, poster.color);
    // Twelve rays of 15 degrees with equal gaps between them. Their radius of 512 passes the
    // farthest corner, about 428 from the emblem, so no ray ends within the picture.
    for (float angle = 0; angle < 360; angle += 30) painter.MoveTo(kEmblem).Arc(kEmblem, kSize.x, angle, angle + 15).Close();
    painter.Fill(kWhite.WithAlpha(0.16f));
    // Deck and Soda turn the painter as well, so the restoring must come before the text, or that
    // would be shifted and tilted.
    poster.emblem(painter.Save().Translate(kEmblem));
    painter.Restore();
    painter.Text(poster.headline, {346, 104}, {.size = 76, .weight = Weight::Black, .maxWidth = 290}).Fill(kWhite, kInk, 6);
    painter.Text(poster.slogan, {346, 174}, {.size = 30, .weight = Weight::Black, .maxWidth = 280}).Fill(Rgb(0xffe680), kInk, 4);
    return painter.ToImage();
}

}  // namespace

std::vector<TexturePtr> BillboardPictures() {
    std::vector<TexturePtr> pictures;
    // The reference may be kept by the callback, as kPosters lasts for the whole run.
    for (const Poster& poster : kPosters) pictures.push_back(Texture::Painted([&poster] { return Print(poster); }, kDecal));
    return pictures;
}

}  // namespace tw
