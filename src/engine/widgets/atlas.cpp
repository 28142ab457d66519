/*
 * Paints characters and icons on first request, packs them in rows into page images and remembers
 * where they lie. GlyphOf and IconOf look up a key and, if it is new, store what Pack returns. The
 * textures receive their pixels in Commit, once per changed page. When there are too many pages,
 * Commit forgets everything, so references to entries must not be kept beyond it.
 */
#include "engine/widgets/atlas.hpp"

#include "engine/image/painter.hpp"

namespace tw {
namespace {

constexpr int kPageSide = 512;     // Small, because a page is sent whole whenever it changes.
constexpr size_t kMostPages = 40;  // Dragging a window's corner leaves every size behind.
constexpr int kMargin = 1;
constexpr float kSizeSteps = 4;  // To a pixel.
constexpr float kIconUnits = 100;
constexpr Color kClearWhite = kWhite.WithAlpha(0);  // Filters into white marks without a dark fringe.

Image ToImage(const GlyphBitmap& bitmap) {
    Image image(bitmap.width, bitmap.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = {255, 255, 255, bitmap.coverage[i]};
    return image;
}

}  // namespace

const Atlas::Entry& Atlas::GlyphOf(Weight weight, char32_t character, float pixelsPerEm, float spread,
                                   int shift) {
    // The rounded steps form the key and are also what is painted: 12.3 pixels becomes 49 steps,
    // thus 12.25.
    const int sizeSteps = RoundToInt(pixelsPerEm * kSizeSteps), spreadSteps = RoundToInt(spread * kSizeSteps);
    // The entry stays even if it is empty, so a character without marks is not rasterised again.
    const auto [found, isNew] = glyphs_.try_emplace({character, weight, sizeSteps, spreadSteps, shift});
    if (isNew) {
        const GlyphBitmap bitmap = Font::Of(weight).Rasterize(
            character, sizeSteps / kSizeSteps, spreadSteps / kSizeSteps, float(shift) / kShifts);
        found->second = Pack(ToImage(bitmap), {bitmap.left, -bitmap.top});
    }
    return found->second;
}

const Atlas::Entry& Atlas::IconOf(Icon icon, int side) {
    const auto [found, isNew] = icons_.try_emplace({reinterpret_cast<std::uintptr_t>(icon), side});
    if (isNew && side > 0) {
        Painter painter(side, side);
        // Icons are drawn in a square of 100 units, so a side of 50 pixels gives a scale of 0.5.
        icon(painter.Scale(side / kIconUnits));
        found->second = Pack(painter.ToImage(), {});
    }
    return found->second;
}

void Atlas::Commit() {
    for (Page& page : pages_) {
        if (std::exchange(page.isStale, false)) page.texture->Replace(page.image);
    }
    if (pages_.size() <= kMostPages) return;
    pages_.clear();
    glyphs_.clear();
    icons_.clear();
}

Atlas::Entry Atlas::Pack(const Image& image, Vec2 corner) {
    if (image.IsEmpty()) return {};
    const int width = image.width + 2 * kMargin, height = image.height + 2 * kMargin;
    Page& page = PageWithRoom(width, height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel pixel = image.At(x, y);
            // Empty pixels are skipped so that the page keeps its transparent white there.
            if (pixel.a > 0) page.image.At(page.penX + kMargin + x, page.penY + kMargin + y) = pixel;
        }
    }
    const Vec2 pen(page.penX, page.penY), size(width, height), pageSize(page.image.width, page.image.height);
    page.penX += width;
    page.rowHeight = std::max(page.rowHeight, height);
    page.isStale = true;
    // The quad takes in the margin, so that filtering can fade the edges: a 10 by 12 image covers
    // 12 by 14 pixels.
    corner -= kMargin;
    return {page.texture, {pen / pageSize, (pen + size) / pageSize}, {corner, corner + size}};
}

// Tries the last page alone. When its row is full, the pen drops below the tallest image of that
// row.
Atlas::Page& Atlas::PageWithRoom(int width, int height) {
    if (!pages_.empty()) {
        Page& page = pages_.back();
        if (page.penX + width > page.image.width) {
            page.penX = 0;
            page.penY += std::exchange(page.rowHeight, 0);
        }
        if (width <= page.image.width && page.penY + height <= page.image.height) return page;
    }
    // An image too large for the usual page gets one that is enlarged to fit it.
    return pages_.emplace_back(Image(std::max(kPageSide, width), std::max(kPageSide, height), kClearWhite),
                               Texture::FromImage({}, kFlatPicture));
}

}  // namespace tw
