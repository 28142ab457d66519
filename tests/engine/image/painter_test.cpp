/*
 * Paints shapes and text, turns them into images and reads back their pixels, then asks the fonts
 * for single characters. In a painter's chain, a shape is chosen first and the following Fill or
 * Erase acts on it.
 */
#include "engine/image/painter.hpp"

#include <gtest/gtest.h>

#include "engine/platform/text.hpp"

namespace tw {
namespace {

TEST(Painter, GivesStraightAlphaRowsFromTheTop) {
    Painter painter(8, 8);
    painter.Rect({0, 0}, {8, 4}).Fill(Rgb(0xff0000, 0.5f)).Rect({6, 0}, {2, 2}).Erase();
    const Image image = painter.ToImage();
    // Half opacity appears only in alpha, as 128; red would be 128 too if it were premultiplied.
    EXPECT_EQ(image.At(1, 1), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(image.At(1, 6).a, 0);
    EXPECT_EQ(image.At(7, 0).a, 0);
}

TEST(Painter, CentresTextAndKeepsItWithinItsWidth) {
    Painter painter(200, 100);
    const Image image =
        painter.Text("HHHHHHHH", {100, 50}, {.size = 60, .maxWidth = 120}).Fill(kWhite).ToImage();
    // The corners start inside out, so that the first inked pixel sets both. The high corner is
    // one past the last pixel, which makes the difference a true width.
    Vec2 low(1000), high(0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a < 128) continue;
            low = glm::min(low, Vec2(x, y));
            high = glm::max(high, Vec2(x + 1, y + 1));
        }
    }
    EXPECT_NEAR(high.x - low.x, 118, 3);
    EXPECT_LT(glm::distance((low + high) / 2.f, Vec2(100, 50)), 1.5f);
}

TEST(Font, CoversJapaneseAndTheStarInEveryWeight) {
    for (const Weight weight : {Weight::Medium, Weight::Bold, Weight::Black}) {
        for (const char32_t character : text::ToUtf32("Aあ獲？★←…•")) {
            EXPECT_TRUE(Font::Of(weight).Has(character)) << static_cast<int>(character);
            EXPECT_FALSE(Font::Of(weight).Rasterize(character, 20).coverage.empty());
        }
    }
}

}  // namespace
}  // namespace tw
