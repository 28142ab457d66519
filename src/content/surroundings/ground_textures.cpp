/*
 * Paints the numbered grounds and hands them out as shared textures. GroundTexture checks the
 * number and names the resource, whose maker takes the matching row of the table and has Lay draw
 * it: tiles first, then the row's decoration, then grain over both. The random numbers start from
 * fixed seeds, so a ground keeps its look from run to run. RegisterGroundTextures offers the same
 * textures under resource paths.
 */
#include <fmt/core.h>

#include "content/surroundings/scenery.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/image/painter.hpp"
#include "engine/scene/resources.hpp"

namespace tw {
namespace {

/// Each picture is ten metres of ground.
constexpr int kSide = 512;

/// Rows of tiles with joints between them. Nearly every ground is such a one.
struct Paving {
    // A staggered ground needs an even number of rows, or two rows with the same shift would meet
    // where the picture repeats. The sum of the two also seeds Lay, so a change to either changes
    // the shades as well.
    int columns, rows;
    /// How far every other row is shifted, in tiles.
    float stagger;
    float jointPixels, cornerPixels;
    Color joint;
    // Must hold at least one colour, since Lay picks by index or takes a remainder by the size.
    std::vector<Color> tiles;
    /// The tiles take their colours in turn, not by chance.
    bool isChequered = false;
    /// How much the shade varies from tile to tile, and from pixel to pixel.
    float variety = 0.03f, grain = 0.02f;
    // Drawn over the finished tiles but under the grain. Null leaves the tiles bare.
    void (*decorate)(Painter&) = nullptr;
};

/// Calls with every crossing of a square grid, those on the far edges too.
template <class Visit>
void Crossings(int count, Visit visit) {
    // A count of 4 gives 25 crossings, 128 pixels apart. Shapes on the edge are cut in half there,
    // and the halves join when the picture repeats. For shapes that alternate by x + y the count
    // must be even, so that opposite edges agree.
    for (int y = 0; y <= count; ++y) {
        for (int x = 0; x <= count; ++x) visit(Vec2(x, y) * (static_cast<float>(kSide) / count), x + y);
    }
}

void Diamonds(Painter& painter) {
    Crossings(2, [&](Vec2 at, int turn) {
        // The inner radius is 15 times the cosine of 45 degrees, so the inner corners lie on
        // straight edges and the star becomes a diamond.
        painter.Star(at, 15, 10.6f, 4)
            .Fill(turn % 2 == 0 ? Rgb(0x4fc4cf) : Rgb(0xf7c85c), Rgb(0x848c99), 1.5f);
    });
}

void ParkingLines(Painter& painter) {
    painter.Rect({0, 252}, {kSide, 8}).Fill(Rgb(0xf7d154));
    // Lines start at 60, 188, 316 and 444. The next would be at 572, which is 60 in the following
    // picture, so the spacing carries on across the seam.
    for (float x = 60; x < kSide; x += 128)
        painter.Rect({x, 120}, {6, 120}).Rect({x, 272}, {6, 120}).Fill(Rgb(0xeeeeee));
}

void CourtLines(Painter& painter) {
    painter.Circle(Vec2(kSide / 2.f), 110).Fill(Rgb(0xf28f5a), kWhite, 5);
    painter.Line({{0, kSide / 2.f}, {kSide, kSide / 2.f}}).Stroke(kWhite, 5);
}

void Daisies(Painter& painter) {
    Random random(1);
    for (int i = 0; i < 90; ++i) {
        // The margin of 6 is more than a flower's radius of 4, so no flower is cut off at the
        // seam.
        const Vec2 at{random.Range(6.0f, kSide - 6.0f), random.Range(6.0f, kSide - 6.0f)};
        painter.Star(at, 4, 2, 6).Fill(kWhite).Circle(at, 1.3f).Fill(Rgb(0xffd23c));
    }
}

void SandRipples(Painter& painter) {
    for (float y = -16; y < kSide + 32; y += 32) {
        // The wave passes through three whole periods across the picture and two down it, so that
        // it joins up on all sides. The lines run 8 pixels past both edges to keep their ends out
        // of sight.
        for (float x = -8; x <= kSide + 8; x += 8)
            painter.LineTo({x, y + 7 * std::sin((3 * x + 2 * y) * 2 * kPi / kSide)});
        painter.Stroke(Rgb(0xd2b57c, 0.6f), 5);
    }
}

void Treads(Painter& painter) {
    Crossings(32, [&](Vec2 at, int turn) {
        const Vec2 slant(3.5f, turn % 2 == 0 ? 3.5f : -3.5f);
        painter.Line({at - slant, at + slant});
    });
    painter.Stroke(Rgb(0xd3dae2), 2.5f);
}

void Rosettes(Painter& painter) {
    Crossings(4, [&](Vec2 at, int) {
        painter.Star(at, 46, 28, 8).Fill(Rgb(0x3f7fc4)).Circle(at, 14).Fill(Rgb(0xf5c75a));
    });
}

const std::vector<Paving>& Pavings() {
    // A row's place in this list is the ground's number and goes into its name, so a row put in
    // the middle renumbers those after it. There must be at least kGroundTextureCount rows, or
    // at() throws.
    static const std::vector<Paving> pavings{
        /* concrete */ {2, 2, 0, 2.5f, 0, Rgb(0x8f949b), {Rgb(0xbcc0c4), Rgb(0xb6bbc2)}},
        /* car park */ {1, 1, 0, 0, 0, kBlack, {Rgb(0x666d7c)}, false, 0, 0.06f, ParkingLines},
        /* plaza */
        {4,
         4,
         0,
         2,
         2,
         Rgb(0x848c99),
         {Rgb(0xabb3bf), Rgb(0xa5afbe), Rgb(0xafb5be)},
         false,
         0.02f,
         0.018f,
         Diamonds},
        /* brick */ {12, 24, 0.5f, 2, 1, Rgb(0xd9c3ac), {Rgb(0xc9694a), Rgb(0xd47a55), Rgb(0xbb5c45)}},
        /* planks */ {2, 24, 0.4f, 1.5f, 0, Rgb(0x8a6038), {Rgb(0xd9a868), Rgb(0xcf9c5c), Rgb(0xe0b477)}},
        /* chequers */ {4, 4, 0, 0, 0, kBlack, {Rgb(0xe6e4de), Rgb(0x4d5568)}, true, 0.01f, 0.01f},
        /* lawn */ {4, 1, 0, 0, 0, kBlack, {Rgb(0x7cc254), Rgb(0x6bb44c)}, true, 0, 0.07f, Daisies},
        /* sand */ {1, 1, 0, 0, 0, kBlack, {Rgb(0xe6cf9c)}, false, 0, 0.04f, SandRipples},
        /* court */ {1, 1, 0, 5, 0, kWhite, {Rgb(0x3f93cf)}, false, 0, 0.025f, CourtLines},
        /* pool */
        {16, 16, 0, 2.5f, 3, Rgb(0xe3f1f2), {Rgb(0x74cfe0), Rgb(0x5dbfd9), Rgb(0x92dce6)}, false, 0.03f, 0},
        /* steel */ {2, 4, 0.5f, 2.5f, 2, Rgb(0x66707f), {Rgb(0xa3aebb)}, false, 0.05f, 0.015f, Treads},
        /* cobbles */
        {14, 18, 0.5f, 3.5f, 9, Rgb(0x85807c), {Rgb(0xb8b2a8), Rgb(0xa7a9ad), Rgb(0xc4b69f)}, false, 0.06f},
        /* patio */ {4, 4, 0, 2, 0, Rgb(0xc2b59c), {Rgb(0xe9dfc8)}, false, 0.02f, 0.015f, Rosettes},
        /* neon */ {4, 4, 0, 5, 6, Rgb(0x45e8ff), {Rgb(0x2c2a58), Rgb(0x37306c)}, true, 0, 0},
        /* sweets */
        {8,
         8,
         0,
         4,
         10,
         Rgb(0xf2eee6),
         {Rgb(0xf2a3bb), Rgb(0x93d5ea), Rgb(0xf2d782), Rgb(0xa2e0b8)},
         false,
         0,
         0},
    };
    return pavings;
}

Image Lay(const Paving& paving) {
    // Without joints the first tile colour lies underneath, and the joint colour is not used.
    Painter painter(kSide, kSide, paving.jointPixels > 0 ? paving.joint : paving.tiles[0]);
    Random random(paving.columns + paving.rows);
    const Vec2 tile = Vec2(kSide) / Vec2(paving.columns, paving.rows);
    for (int row = 0; row < paving.rows; ++row) {
        for (int column = 0; column < paving.columns; ++column) {
            const Color color = paving.isChequered ? paving.tiles[(row + column) % paving.tiles.size()]
                                                   : scenery::Pick(random, paving.tiles);
            // For brick a tile is 42.7 by 21.3 pixels, odd rows start 21.3 further right, and half
            // the joint of 2 is left free on each side.
            const Vec2 corner = tile * Vec2(column + row % 2 * paving.stagger, row) + paving.jointPixels / 2;
            // What hangs over the right edge comes in again on the left.
            for (const Vec2& at : {corner, corner - Vec2(kSide, 0)})
                painter.Rect(at, tile - paving.jointPixels, paving.cornerPixels);
            // One fill for both rectangles, so that the two ends of a wrapped tile get the same
            // shade.
            painter.Fill(color.Shaded(1 + random.Range(-paving.variety, paving.variety)));
        }
    }
    if (paving.decorate) paving.decorate(painter);

    Image image = painter.ToImage();
    for (Pixel& pixel : image.pixels)
        pixel = ToPixel(ToColor(pixel).Shaded(1 + random.Range(-paving.grain, paving.grain)));
    return image;
}

std::string NameOf(int number) {
    return fmt::format("floor_{:02}", number);
}

}  // namespace

TexturePtr GroundTexture(int number) {
    if (number < 0 || number >= kGroundTextureCount) return nullptr;
    return Resources::Shared<Texture>(NameOf(number), [number] {
        TexturePtr texture = Texture::Painted([number] { return Lay(Pavings().at(number)); });
        texture->name = NameOf(number);
        return texture;
    });
}

void RegisterGroundTextures() {
    for (int number = 0; number < kGroundTextureCount; ++number) {
        // Gives null if anything is left of the path after the name.
        Resources::Register<Texture>("Texture/jib/" + NameOf(number), [number](std::string_view rest) {
            return rest.empty() ? GroundTexture(number) : nullptr;
        });
    }
}

}  // namespace tw
