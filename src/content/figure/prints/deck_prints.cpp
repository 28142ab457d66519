/*
 * Paints the pictures for skateboards, one for each design in a table of name, painter and accent
 * colour. DeckPrint looks a name up and answers with a function; the painting happens when that is
 * called. PaintDeck then makes a picture with the art on the left, the grip tape in the middle and
 * a narrow strip of plain colours on the right. A design's painter draws round the origin in a
 * clipped frame, and may leave the painter turned or scaled, since PaintDeck restores it
 * afterwards.
 */
#include "content/figure/palette.hpp"
#include "content/figure/prints/prints.hpp"
#include "engine/image/painter.hpp"

// A deck's art is 128 by 480 pixels round the origin, nose up. The trucks cover it at y = -132 and 132.
namespace tw::figure {
namespace {

constexpr Color kRed = Rgb(0xe8412f), kSun = Rgb(0xffcf40), kTeal = Rgb(0x1fb8b0), kPink = Rgb(0xff5c9a);
constexpr Color kNavy = Rgb(0x1f2f5c), kLime = Rgb(0x86d13c), kOrange = Rgb(0xff7a38),
                kViolet = Rgb(0x7a48c4);

// All sizes follow the radius: at 42, the pupil has radius 21 and sits 7 low, and the glint has
// radius 7 and sits 7 up and to the left.
void PaintEyeball(Painter& art, Vec2 centre, float radius) {
    art.Circle(centre, radius)
        .Fill(kWhite, kInk, 2.5f)
        .Circle(centre + Vec2(0, radius / 6), radius / 2)
        .Fill(kInk);
    art.Circle(centre - radius / 6, radius / 6).Fill(kWhite);
}

void PaintMaple(Painter& art) {
    art.Wash(Rgb(0xeec992));
    for (float x = -60; x < 64; x += 11)
        art.MoveTo({x, -240}).CurveTo({x + 16, -80}, {x - 16, 80}, {x + 4, 240}).Stroke(Rgb(0xd4a566), 1.5f);
    // A fill takes the shapes added since the last one, so the first rectangle becomes orange and
    // the next two teal.
    art.Rect({-64, -52}, {128, 104})
        .Fill(kOrange)
        .Rect({-64, -68}, {128, 8})
        .Rect({-64, 60}, {128, 8})
        .Fill(kTeal);
    art.Circle({0, 0}, 36).Fill(kCream).Text("T", {0, 0}, {.size = 54}).Fill(kNavy);
}

void PaintWings(Painter& art) {
    art.Wash(Paint::Linear({0, -240}, {0, 240}, Rgb(0x1d5fd0), Rgb(0x9be4ff)));
    // The scale of -1 mirrors the whole wing, turns included.
    for (const float side : {-1.0f, 1.0f}) {
        for (float feather = 0; feather < 6; ++feather) {
            // Feathers shrink from 84 to 34. Each ellipse is centred its own half length above the
            // origin, so its root stays on the origin and Rotate fans it out from there. The
            // shorter feathers come later and lie on top.
            const float length = 84 - 10 * feather;
            art.Save().Scale({side, 1}).Translate({6, 40 + 7 * feather}).Rotate(7 + 5.5f * feather);
            art.Ellipse({0, -length}, {9, length}).Fill(kWhite, kNavy, 2).Restore();
        }
    }
    art.Star({0, 72}, 28, 13).Star({0, -196}, 18, 8).Fill(kSun, kNavy, 2.5f);
}

void PaintHazard(Painter& art) {
    art.Wash(kSun);
    // Stripes are 28 high and 56 apart, so ink and yellow are equally wide. They start above the
    // deck because each one drops by 60 towards the left edge.
    for (float y = -300; y < 260; y += 56)
        art.Polygon({{-64, y + 60}, {64, y}, {64, y + 28}, {-64, y + 88}}).Fill(kInk);
    art.Rect({-38, -92}, {76, 184}, 10).Fill(kRed, kCream, 5);
    // Turned to run along the board. The limit of 168 keeps the word inside the panel, which is
    // 184 long.
    art.Rotate(90).Text("GARAGE", {0, 0}, {.size = 46, .maxWidth = 168}).Fill(kCream);
}

void PaintKeys(Painter& art) {
    art.Wash(Rgb(0x2b2350));
    // One loop serves both directions. Upright lines beyond x = -64 and 64 fall outside the art.
    for (float at = -240; at < 240; at += 24)
        art.Line({{-64, at}, {64, at}}).Line({{at, -240}, {at, 240}}).Stroke(kViolet, 1.5f);
    const std::pair<const char*, Color> keys[] = {{"Z", kPink}, {"X", kSun}, {"C", kTeal}, {"V", kLime}};
    // The four keys stand at y = -81, -27, 27 and 81, evenly about the middle.
    for (float y = -81; const auto& [letter, color] : keys) {
        // The dark base reaches down to y + 26 but the bright cap only to y + 17, which makes the
        // key look raised.
        art.Rect({-30, y - 24}, {60, 50}, 9)
            .Fill(color.Shaded(0.65f))
            .Rect({-25, y - 23}, {50, 40}, 7)
            .Fill(color);
        art.Text(letter, {0, y - 3}, {.size = 34}).Fill(kInk);
        y += 54;
    }
}

/// Gus is an octopus.
void PaintGus(Painter& art) {
    art.Wash(Paint::Linear({0, -240}, {0, 240}, Rgb(0x7ff0dc), Rgb(0x0f6f96)));
    for (const float x : {-36.0f, -12.0f, 12.0f, 36.0f}) {
        // The second control point lies across the middle, which gives the arm its S shape. For x
        // = 36 the arm starts at 28.8, is pulled to 72 and then -10.8, and ends at (43.2, 151).
        art.MoveTo({x * 0.8f, -10})
            .CurveTo({x * 2, 60}, {x * -0.3f, 110}, {x * 1.2f, 205 - std::abs(x) * 1.5f})
            .Stroke(kPink, 17);
    }
    // Painted after the arms, to cover their upper ends.
    art.Ellipse({0, -44}, {50, 56}).Fill(kPink);
    for (const float x : {-20.0f, 20.0f}) PaintEyeball(art, {x, -38}, 15);
    art.MoveTo({-12, -12})
        .CurveTo({0, 0}, {12, -12})
        .Stroke(kInk, 4)
        .Text("GUS", {0, -190}, {.size = 40})
        .Fill(kNavy);
}

void PaintMonster(Painter& art) {
    art.Wash(kLime);
    // Remainders scatter the spots the same way each time. For i = 1 the spot is at (-11, -221)
    // with radius 8; the radii go round 5, 8 and 11.
    for (int i = 0; i < 26; ++i)
        art.Circle({i * 53 % 128 - 64, i * 19 - 240}, 5.0f + i % 3 * 3).Fill(kLime.Shaded(0.78f));
    PaintEyeball(art, {0, -62}, 42);
    // The mouth's outline is given twice: the first is used up by the fill, the second becomes the
    // clip that holds the tongue and teeth inside.
    art.Save()
        .Rect({-54, 4}, {108, 98}, 34)
        .Fill(Rgb(0x5a1430), kInk, 3)
        .Rect({-54, 4}, {108, 98}, 34)
        .Clip();
    art.Ellipse({0, 98}, {34, 34}).Fill(kPink);
    for (float x = -54; x < 54; x += 27) art.Polygon({{x, 4}, {x + 27, 4}, {x + 13, 38}}).Fill(kWhite);
    art.Restore();
}

void PaintFlames(Painter& art) {
    art.Wash(Rgb(0x20182a));
    // The layers start at -200, -108 and -16. Each is painted over the one before, so the yellow
    // ends up lowest and in front.
    for (float top = -200; const Color& color : {kRed, kOrange, kSun}) {
        art.MoveTo({-70, 240}).LineTo({-70, top + 120});
        for (const Vec2& tip : {Vec2(-42, top + 50), Vec2(2, top), Vec2(46, top + 70)}) {
            art.CurveTo(tip + Vec2(-34, 50), tip + Vec2(10, 50), tip)
                .CurveTo(tip + Vec2(34, 60), tip + Vec2(0, 110), tip + Vec2(24, 150));
        }
        art.LineTo({70, 240}).Close().Fill(color);
        top += 92;
    }
}

void PaintTestCard(Painter& art) {
    // Bars are 19 wide but only 18.3 apart, and the overlap of 0.7 leaves no seam. Seven steps
    // make 128.1, the width of the deck.
    for (float x = -64; const Color& bar : {kCream, kSun, kTeal, kLime, kPink, kRed, Rgb(0x2f5fd0)}) {
        art.Rect({x, -240}, {19, 480}).Fill(bar);
        x += 18.3f;
    }
    art.Rect({-30, -100}, {60, 200}, 30).Fill(kInk, kCream, 4);
    art.Rotate(90).Text("SAMPLE", {0, 0}, {.size = 40, .maxWidth = 170}).Fill(kCream);
}

void PaintClown(Painter& art) {
    art.Wash(kViolet);
    for (int i = 0; i < 32; ++i) {
        // Whole-number division gives the row: i = 5 is column 1, row 1, at (-21, -172). Rows are
        // 68 apart, twice a diamond's half height, so the tips meet.
        const Vec2 at(i % 4 * 43 - 64, i / 4 * 68 - 240);
        art.Polygon({at - Vec2(0, 34), at + Vec2(21, 0), at + Vec2(0, 34), at - Vec2(21, 0)}).Fill(kSun);
    }
    art.Circle({-42, -8}, 21)
        .Circle({42, -8}, 21)
        .Fill(kOrange, kInk, 2.5f)
        .Ellipse({0, 20}, {44, 52})
        .Fill(kWhite, kInk, 2.5f);
    art.Polygon({{-28, -22}, {0, -98}, {28, -22}}).Fill(kTeal, kInk, 2.5f);
    art.Star({-18, 4}, 13, 5, 4).Star({18, 4}, 13, 5, 4).Fill(kNavy).Circle({0, 24}, 11).Fill(kRed);
    art.MoveTo({-26, 38}).CurveTo({0, 72}, {26, 38}).Stroke(kRed, 9);
}

void PaintSkullDeck(Painter& art) {
    art.Wash(Rgb(0x1d1b24));
    // Fifteen rays, with gaps about as wide as themselves. They reach out to 280, past the deck's
    // corners at about 248.
    for (float angle = 0; angle < 360; angle += 24)
        art.Save().Rotate(angle).Polygon({{0, 0}, {-28, 280}, {28, 280}}).Fill(Rgb(0xa8202c)).Restore();
    PaintSkull(art.Scale(1.1f), kCream, kInk);
}

struct Design {
    std::string_view name;
    void (*paint)(Painter&);
    Color accent;  ///< Of the wheels, and of the line that is cut into the grip tape.
};

constexpr Design kDesigns[] = {
    {"deck_muji", PaintMaple, kOrange},
    {"deck_wing", PaintWings, Rgb(0x8fdcff)},
    {"deck_grg", PaintHazard, kSun},
    {"deck_zxcv", PaintKeys, kTeal},
    {"deck_gus", PaintGus, kPink},
    {"deck_monster", PaintMonster, kLime},
    {"deck_fta", PaintFlames, kRed},
    {"deck_samp", PaintTestCard, kCream},
    {"deck_piero", PaintClown, Rgb(0xb48cf0)},
    {"deck_skl", PaintSkullDeck, Rgb(0xc4303c)},
};

Image PaintDeck(const Design& design) {
    Painter picture(288, 480, Rgb(0x3a3c45));
    // Clipped to 132, a little wider than the art's 128, so a painter that overshoots gives a
    // small bleed on the right and can't reach the grip tape.
    design.paint(picture.Save().Rect({0, 0}, {132, 480}).Clip().Translate({64, 240}));
    // Without this the clip would swallow all that follows, which lies to the right of the art.
    picture.Restore();

    picture.Polygon({{134, 250}, {260, 214}, {260, 232}, {134, 268}})
        .Polygon({{134, 276}, {260, 240}, {260, 246}, {134, 282}})
        .Fill(design.accent);
    for (const float y : {92.0f, 122.0f, 358.0f, 388.0f})
        picture.Circle({184, y}, 2.5f).Circle({208, y}, 2.5f).Fill(Rgb(0xc4cad2));
    picture.Rect({264, 0}, {24, 240})
        .Fill(kWhite)
        .Rect({264, 240}, {24, 240})
        .Fill(Mix(design.accent, kCream, 0.3f));
    return picture.ToImage();
}

}  // namespace

// The match must be exact. An unknown name gives an empty Print, which has to be tested before it
// is called.
Print DeckPrint(std::string_view design) {
    const auto found = std::ranges::find(kDesigns, design, &Design::name);
    if (found == std::end(kDesigns)) return {};
    // The iterator may outlive this call, since kDesigns lasts as long as the program.
    return [found] { return PaintDeck(*found); };
}

}  // namespace tw::figure
