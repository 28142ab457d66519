#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/platform/bytes.hpp"

namespace tw {

/// A colour in eight bits a channel. Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// A picture in memory, row by row from the top left.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int imageWidth, int imageHeight, Color fill = kClear);

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// What lies outside the picture is clear.
    Image Cropped(int left, int top, int newWidth, int newHeight) const;

    /// Filtered bilinearly; when it shrinks, every pixel of the original still counts.
    Image Scaled(int newWidth, int newHeight) const;
};

inline constexpr int kDefaultJpegQuality = 75;
inline constexpr int kLargestDecodedSide = 2048;

/// Alpha is dropped. Both throw if the picture is empty.
Bytes EncodeJpeg(const Image& image, int quality = kDefaultJpegQuality);
Bytes EncodePng(const Image& image);

/// Reads a JPEG or PNG that may come from a stranger: nothing if it is damaged or too large.
std::optional<Image> DecodeImage(ByteView file, int largestSide = kLargestDecodedSide);

}  // namespace tw
