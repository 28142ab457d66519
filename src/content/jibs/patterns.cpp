/*
 * Paints square pictures of surfaces that repeat side by side, in coordinates from 0 to 1 whatever
 * the size in pixels. PaintSwatch makes a painter for one picture, and Painted picks the layers
 * for its pattern: a ground such as Courses or Checker first, then clouds, specks, grain or shapes
 * over it. Larger shapes that may cross an edge go through Wrapped, which repeats them on the
 * opposite side. The layers share one random sequence, so adding or moving a draw changes what
 * comes after it.
 */
#include "content/jibs/patterns.hpp"

#include "engine/image/painter.hpp"
#include "engine/platform/random.hpp"

namespace tw::jibs {
namespace {

/// Paints on the unit square.
class SwatchPainter {
public:
    // The base colour is also the seed, so swatches with the same base start from the same
    // numbers. base_ has to be declared before painter_, which is built from it.
    SwatchPainter(const Swatch& swatch, int side)
        : base_(Rgb(swatch.base)),
          accent_(Rgb(swatch.accent)),
          painter_(side, side, base_),
          random_(swatch.base) {
        painter_.Scale(static_cast<float>(side));
    }

    Image Painted(Pattern pattern) {
        switch (pattern) {
            case Pattern::Plain: Clouds(0.05f); break;
            case Pattern::Slabs:
                // Courses washes the whole square with the accent, so it has to come before the
                // clouds and specks.
                Courses({2, 2}, 0, 0.006f, 0.03f);
                Clouds(0.06f);
                Specks(900, 0.12f);
                break;
            case Pattern::Tiles: Courses({8, 8}, 0, 0.008f, 0.06f); break;
            case Pattern::Checker:
                Checker();
                Clouds(0.03f);
                break;
            case Pattern::Bricks:
                Courses({6, 16}, 0.5f, 0.009f, 0.11f);
                Specks(600, 0.1f);
                break;
            case Pattern::Planks:
                Courses({1, 12}, 0.37f, 0.005f, 0.08f);
                Grain(0.16f);
                break;
            case Pattern::Plywood:
                Courses({1, 2}, 0.5f, 0.005f, 0.035f);
                Grain(0.13f);
                Screws();
                break;
            case Pattern::Stripes: Stripes(); break;
            case Pattern::Tread: Tread(); break;
            case Pattern::Doodles:
                Clouds(0.05f);
                Doodles();
                break;
        }
        return painter_.ToImage();
    }

private:
    // The braces fix the order of the two calls: x takes the earlier number.
    Vec2 Anywhere() { return {random_.Value(), random_.Value()}; }

    /// Draws a shape about that place, and again wherever it reaches over the square's edge.
    template <class Draw>
    void Wrapped(Vec2 place, float reach, Draw draw) {
        // Tries nine places a whole square apart. For a place of (0.95, 0.5) and a reach of 0.1,
        // the copy at x = -0.05 is 0.55 from the middle, under 0.6, so it is drawn as well; the
        // other seven are not. As `draw` may run several times, it must take no random numbers
        // itself.
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = place + Vec2(i % 3 - 1, i / 3 - 1);
            if (std::max(std::abs(at.x - 0.5f), std::abs(at.y - 0.5f)) < 0.5f + reach) draw(at);
        }
    }

    void Clouds(float strength) {
        for (int i = 0; i < 26; ++i) {
            const float radius = random_.Range(0.08f, 0.26f);
            const Color tint = i % 2 ? kWhite : base_.Shaded(0.4f);
            Wrapped(Anywhere(), radius, [&](Vec2 at) {
                painter_.Circle(at, radius)
                    .Fill(Paint::Radial(at, radius, tint.WithAlpha(strength), tint.WithAlpha(0)));
            });
        }
    }

    void Specks(int count, float strength) {
        for (const Color tint : {kWhite, base_.Shaded(0.3f)}) {
            for (int i = 0; i < count / 2; ++i)
                painter_.Rect(Anywhere(), Vec2(random_.Range(0.002f, 0.005f)));
            painter_.Fill(tint.WithAlpha(strength));
        }
    }

    /// Rows of blocks, each row shifted by a share of a block, each block of a shade of its own.
    void Courses(Vec2 count, float shift, float joint, float variety) {
        const Vec2 size = 1.0f / count;
        // The accent stays visible as the joints, since the blocks are drawn smaller by `joint`.
        painter_.Wash(accent_);
        for (float row = 0; row < count.y; ++row) {
            for (float column = 0; column < count.x; ++column) {
                const Color color = base_.Shaded(1 - random_.Value() * variety);
                // With six bricks and a shift of 0.5, the second row starts half a brick in and
                // its last brick runs from 5.5 to 6.5; Wrapped brings the part past 6 back in at
                // the left.
                const Vec2 corner = Vec2(column + glm::fract(row * shift), row) * size;
                Wrapped(corner + size / 2.0f, size.x, [&](Vec2 at) {
                    painter_.Rect(at - (size - joint) / 2.0f, size - joint, joint / 2).Fill(color);
                });
            }
        }
    }

    void Checker() {
        constexpr int kCount = 4;
        constexpr float kSide = 1.0f / kCount;
        for (int i = 0; i < kCount * kCount; ++i) {
            if ((i + i / kCount) % 2)
                painter_.Rect(Vec2(i % kCount, i / kCount) * kSide, Vec2(kSide)).Fill(accent_);
        }
    }

    void Grain(float strength) {
        for (int i = 0; i < 110; ++i) {
            const Vec2 reach(random_.Range(0.08f, 0.3f), 0), bend(0, random_.Range(-0.012f, 0.012f));
            const Color color = (i % 3 ? accent_ : kWhite).WithAlpha(strength * random_.Range(0.4f, 1.0f));
            const float width = random_.Range(0.002f, 0.006f);
            Wrapped(Anywhere(), reach.x, [&](Vec2 at) {
                painter_.MoveTo(at - reach).CurveTo(at + bend, at + reach).Stroke(color, width);
            });
        }
    }

    void Screws() {
        // Two rows to a sheet, 0.02 in from its long edges at 0, 0.5 and 1, to fit the two courses
        // of Plywood.
        for (const float y : {0.02f, 0.48f, 0.52f, 0.98f}) {
            for (float x = 0.0625f; x < 1; x += 0.125f)
                painter_.Circle({x, y}, 0.004f).Fill(accent_.Shaded(0.7f));
        }
    }

    void Stripes() {
        // A stripe moves right by exactly one square on its way down, so bottom and top edges
        // match. Starting at -1 fills the lower left corner, which stripes from inside the square
        // would miss.
        for (float x = -1; x < 1; x += 0.25f) {
            painter_.Polygon({{x, 0}, {x + 0.125f, 0}, {x + 1.125f, 1}, {x + 1, 1}}).Fill(accent_);
        }
    }

    void Tread() {
        constexpr int kCount = 16;
        for (int i = 0; i < kCount * kCount; ++i) {
            // Half a cell is 0.031, and a mark with its shadow reaches about 0.025, so none needs
            // Wrapped.
            const Vec2 at = (Vec2(i % kCount, i / kCount) + 0.5f) / static_cast<float>(kCount);
            const Vec2 reach = Vec2(1, (i + i / kCount) % 2 ? 1 : -1) * 0.016f;
            painter_.Line({at - reach + 0.003f, at + reach + 0.003f}).Stroke(base_.Shaded(0.72f), 0.012f);
            painter_.Line({at - reach, at + reach}).Stroke(accent_, 0.011f);
        }
    }

    void Doodles() {
        const Color inks[]{accent_, Rgb(0x2ec4c9), Rgb(0xffcf3d), Rgb(0xf7f4ec)};
        for (int i = 0; i < 16; ++i) {
            const Color ink = inks[(i + i / 4) % 4];
            const float size = random_.Range(0.05f, 0.085f), turn = random_.Range(0.0f, 360.0f);
            // The farthest stroke ends about 1.4 sizes from the middle, which a reach of 2 sizes
            // covers.
            Wrapped((Vec2(i % 4, i / 4) + Anywhere() * 0.5f) / 4.0f, 2 * size, [&](Vec2 at) {
                painter_.Save().Translate(at).Rotate(turn).Scale(size);
                if (i % 3 == 0) painter_.Star({0, 0}, 1.1f, 0.5f).Fill(ink);
                if (i % 3 == 1) painter_.Circle({0, 0}, 0.7f).Stroke(ink, 0.3f);
                if (i % 3 == 2)
                    painter_.Line({{-1.2f, 0.4f}, {-0.4f, -0.4f}, {0.4f, 0.4f}, {1.2f, -0.4f}})
                        .Stroke(ink, 0.3f);
                painter_.Restore();
            });
        }
    }

    Color base_, accent_;
    Painter painter_;
    Random random_;
};

}  // namespace

Image PaintSwatch(const Swatch& swatch, int side) {
    return SwatchPainter(swatch, side).Painted(swatch.pattern);
}

}  // namespace tw::jibs
