/*
 * Scales small pictures and sends them through the PNG and JPEG coders and back. The flag has one
 * flat colour on each side, so single pixels reveal damage or a mix-up of channels.
 */
#include "engine/image/image.hpp"

#include <gtest/gtest.h>

namespace tw {
namespace {

/// Red on the left, blue on the right.
Image Flag(int width, int height) {
    Image image(width, height, Rgb(0xff0000));
    for (int i = 0; i < width * height; ++i) {
        if (i % width >= width / 2) image.pixels[i] = {0, 0, 255, 255};
    }
    return image;
}

TEST(Image, ShrinkingCountsEveryPixelAndLetsNothingClearBleed) {
    Image stripes(64, 1);
    for (int x = 0; x < 64; x += 4) stripes.At(x, 0) = {255, 255, 255, 255};
    // Each target pixel covers 16 source pixels, 4 of them white, so alpha is 255 / 4, about 64.
    // Red stays 255 because clear pixels add no colour.
    const Pixel mixed = stripes.Scaled(4, 1).At(1, 0);
    EXPECT_NEAR(mixed.a, 64, 2);
    EXPECT_EQ(mixed.r, 255);
}

TEST(Image, FilesKeepThePicture) {
    const Image flag = Flag(32, 16);
    EXPECT_EQ(DecodeImage(EncodePng(flag)).value().pixels, flag.pixels);
    const Image fromJpeg = DecodeImage(EncodeJpeg(flag)).value();
    EXPECT_EQ(fromJpeg.height, 16);
    // JPEG loses detail, so the samples are taken far from the seam at column 16.
    EXPECT_GT(fromJpeg.At(2, 8).r, 240);
    EXPECT_GT(fromJpeg.At(29, 8).b, 240);
    EXPECT_ANY_THROW(EncodeJpeg({}));
}

TEST(Image, RefusesFilesThatAreCutShortOrTooLarge) {
    for (const Bytes& file : {EncodeJpeg(Flag(64, 16)), EncodePng(Flag(64, 16))}) {
        // The second argument limits the size: a picture 64 wide exceeds 63.
        EXPECT_FALSE(DecodeImage(file, 63));
        for (size_t size = 0; size < file.size() - 20; size += 7) {
            EXPECT_FALSE(DecodeImage(ByteView(file).first(size))) << size;
        }
    }
}

}  // namespace
}  // namespace tw
