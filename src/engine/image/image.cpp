/*
 * Converts between float colours and eight-bit pixels, and crops and resizes pictures. Scaling
 * treats the two axes apart: TentFilter lists the source pixels behind each target column and row,
 * and Scaled blends the rows into one line of premultiplied floats, then blends that line's
 * columns. Channels are rounded to bytes only once, when the finished pixel is stored.
 */
#include "engine/image/image.hpp"

#include "engine/math/math.hpp"

namespace tw {
namespace {

/// The source pixels that make up one scaled pixel along an axis, and the share of each.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// From 4 pixels to 2, step and reach are 2 and the first centre is 0.5, so source pixels 0, 1 and
// 2 weigh 0.75, 0.75 and 0.25, which become 3/7, 3/7 and 1/7.
std::vector<Taps> TentFilter(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    // At least one source pixel, so that enlarging still blends neighbours.
    const float reach = std::max(step, 1.0f);
    std::vector<Taps> filter(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (i + 0.5f) * step - 0.5f;
        Taps& taps = filter[i];
        taps.first = std::max(static_cast<int>(std::ceil(centre - reach)), 0);
        const int last = std::min(static_cast<int>(std::floor(centre + reach)), from - 1);
        float sum = 0;
        for (int at = taps.first; at <= last; ++at) {
            sum += taps.weights.emplace_back(std::max(1 - std::abs(at - centre) / reach, 0.0f));
        }
        // Taps cut off at an edge add up to less than those inside; dividing by the sum keeps
        // borders as bright as the rest.
        for (float& weight : taps.weights) weight /= sum;
    }
    return filter;
}

/// Colours are mixed by their alpha, or what is clear would bleed into its neighbours.
Vec4 Premultiplied(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / (255.0f * 255.0f));
}

// With no alpha there is no colour to recover, and dividing would be by zero.
Pixel Straight(Vec4 mixed) {
    return mixed.a > 0 ? ToPixel({mixed.r / mixed.a, mixed.g / mixed.a, mixed.b / mixed.a, mixed.a})
                       : Pixel{};
}

}  // namespace

Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

// The pixel count uses the members, already clamped, so a negative side gives an empty picture.
Image::Image(int imageWidth, int imageHeight, Color fill)
    : width(std::max(imageWidth, 0)),
      height(std::max(imageHeight, 0)),
      pixels(static_cast<size_t>(width) * height, ToPixel(fill)) {}

Image Image::Cropped(int left, int top, int newWidth, int newHeight) const {
    Image part(newWidth, newHeight);
    // The bounds skip target pixels without a source: with top = -2, copying starts at row 2.
    for (int y = std::max(-top, 0); y < std::min(part.height, height - top); ++y) {
        for (int x = std::max(-left, 0); x < std::min(part.width, width - left); ++x) {
            part.At(x, y) = At(left + x, top + y);
        }
    }
    return part;
}

Image Image::Scaled(int newWidth, int newHeight) const {
    Image scaled(newWidth, newHeight);
    if (IsEmpty() || scaled.IsEmpty()) return scaled;

    const std::vector<Taps> columns = TentFilter(width, newWidth);
    const std::vector<Taps> rows = TentFilter(height, newHeight);
    std::vector<Vec4> line(width);
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(line, Vec4(0));
        for (int row = rows[y].first; const float weight : rows[y].weights) {
            for (int x = 0; x < width; ++x) line[x] += Premultiplied(At(x, row)) * weight;
            ++row;
        }
        for (int x = 0; x < newWidth; ++x) {
            Vec4 sum(0);
            for (int column = columns[x].first; const float weight : columns[x].weights)
                sum += line[column++] * weight;
            scaled.At(x, y) = Straight(sum);
        }
    }
    return scaled;
}

}  // namespace tw
