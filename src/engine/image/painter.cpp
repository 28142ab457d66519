/*
 * Draws shapes, text and pictures through a Cairo context and gives the result back as an Image.
 * Path, transform, clip and source all live in that context, so a Painter has no other state, and
 * its drawing methods return the painter to be chained. Use turns a Paint into Cairo's source just
 * before something is painted with it. Pixels change between straight and premultiplied alpha on
 * the way in through Draw and on the way out through ToImage.
 */
#include "engine/image/painter.hpp"

#include <stdexcept>

#include <cairo.h>

#include "engine/platform/text.hpp"

namespace tw {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

CairoSurface MakeSurface(int width, int height) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                         &cairo_surface_destroy);
    // Cairo reports failure, as for a negative size, by a surface in an error state and not by
    // null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::invalid_argument("cannot paint a picture of that size");
    }
    return surface;
}

/// Cairo's pixels are premultiplied ARGB words, and its rows of them have no padding.
std::span<std::uint32_t> WordsOf(cairo_surface_t* surface) {
    // Drawing that Cairo still holds back must reach memory before the words are touched directly.
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<size_t>(cairo_image_surface_get_width(surface)) *
                cairo_image_surface_get_height(surface)};
}

// Adding 127 rounds to nearest: a channel of 200 at alpha 128 gives 25727 / 255 = 100. No weighted
// channel exceeds alpha, as Cairo expects.
std::uint32_t ToWord(Pixel pixel) {
    const std::uint32_t alpha = pixel.a;
    const auto weighted = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | weighted(pixel.r) << 16 | weighted(pixel.g) << 8 | weighted(pixel.b);
}

// Undoes ToWord as far as eight bits allow: 100 at alpha 128 comes back as 199, not the 200 it
// was. The lower the alpha, the more is lost; opaque pixels come back exactly.
Pixel FromWord(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [=](int shift) {
        const std::uint32_t weighted = word >> shift & 0xff;
        return static_cast<std::uint8_t>(alpha == 255 ? weighted : (weighted * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// A gradient is fixed to the transform in force when the source is set, so its points move and
// scale with the shape being painted. A solid paint needs at least one stop, which the constructor
// from a colour supplies.
void Use(cairo_t* cairo, const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color color = paint.stops.front().color;
        return cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    }
    const Vec2 from = paint.from, to = paint.to;
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, to));
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cairo, pattern);
    // The context holds its own reference to the pattern, so ours can go.
    cairo_pattern_destroy(pattern);
}

}  // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Paint paint(kClear);
    paint.kind = Kind::Linear;
    paint.from = from;
    paint.to = to;
    paint.stops = std::move(stops);
    return paint;
}

Paint Paint::Linear(Vec2 from, Vec2 to, Color first, Color last) {
    return Linear(from, to, {{0, first}, {1, last}});
}

// The radius is kept as a point that far to the right of the centre; Use gets it back as the
// distance between the two.
Paint Paint::Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
    Paint paint = Linear(centre, centre + Vec2(radius, 0), std::move(stops));
    paint.kind = Kind::Radial;
    return paint;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, {{0, inner}, {1, outer}});
}

// The context takes its own reference to the surface, so the temporary owner can let go at once
// and cairo_destroy frees both. A new surface is already clear, so a clear background needs no
// painting.
Painter::Painter(int width, int height, Color background)
    : cairo_(cairo_create(MakeSurface(width, height).get())) {
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    if (background.a > 0) Wash(background);
}

Painter::~Painter() {
    cairo_destroy(cairo_);
}

Painter& Painter::MoveTo(Vec2 point) {
    cairo_move_to(cairo_, point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    cairo_line_to(cairo_, point.x, point.y);
    return *this;
}

// Raises a quadratic curve to the cubic kind Cairo has, with both controls two thirds of the way
// to the single one: from (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4, 2). It starts from
// the current point, which Cairo gives as (0, 0) if there is none.
Painter& Painter::CurveTo(Vec2 control, Vec2 point) {
    double x = 0, y = 0;
    cairo_get_current_point(cairo_, &x, &y);
    return CurveTo(Lerp(Vec2(x, y), control, 2.f / 3), Lerp(point, control, 2.f / 3), point);
}

Painter& Painter::CurveTo(Vec2 control1, Vec2 control2, Vec2 point) {
    cairo_curve_to(cairo_, control1.x, control1.y, control2.x, control2.y, point.x, point.y);
    return *this;
}

// Cairo's two functions each turn one way only: from 90 to 0, cairo_arc would go 270 degrees round
// clockwise instead of a quarter turn back.
Painter& Painter::Arc(Vec2 centre, float radius, float from, float to) {
    (to < from ? cairo_arc_negative : cairo_arc)(cairo_, centre.x, centre.y, radius, Radians(from),
                                                 Radians(to));
    return *this;
}

Painter& Painter::Close() {
    cairo_close_path(cairo_);
    // Closing leaves the current point at the start of the shape; without this, a following Arc
    // would be joined to it by a line.
    cairo_new_sub_path(cairo_);
    return *this;
}

Painter& Painter::Rect(Vec2 corner, Vec2 size, float cornerRadius) {
    // No corner can take more than half a side: a 100 by 20 rectangle with a radius of 30 gets 10,
    // and so has round ends.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    if (radius <= 0)
        return Polygon({corner, corner + Vec2(size.x, 0), corner + size, corner + Vec2(0, size.y)});
    // These are the centres of the top left and bottom right corner arcs.
    const Vec2 low = corner + radius, high = corner + size - radius;
    cairo_new_sub_path(cairo_);
    // Cairo joins each arc to the one before with a straight line, which makes the sides.
    Arc(low, radius, 180, 270).Arc({high.x, low.y}, radius, 270, 360);
    return Arc(high, radius, 0, 90).Arc({low.x, high.y}, radius, 90, 180).Close();
}

Painter& Painter::Ellipse(Vec2 centre, Vec2 radii) {
    if (radii.x <= 0 || radii.y <= 0) return *this;  // A scale of 0 would end all painting.
    cairo_new_sub_path(cairo_);
    // A unit circle is stretched into the ellipse. Points are transformed as they join the path,
    // and Restore leaves the path alone, so the shape stays while a later stroke keeps an even
    // width.
    return Save().Translate(centre).Scale(radii).Arc({}, 1, 0, 360).Close().Restore();
}

Painter& Painter::Line(std::span<const Vec2> points) {
    // With no current point, the first LineTo merely starts the line there.
    cairo_new_sub_path(cairo_);
    for (const Vec2& point : points) LineTo(point);
    return *this;
}

Painter& Painter::Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    cairo_new_sub_path(cairo_);
    // Corners alternate between the radii, half a point apart: 36 degrees for five points. Minus
    // the cosine is up, since y grows downwards.
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        LineTo(centre + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Close();
}

Painter& Painter::Text(std::string_view text, Vec2 point, const Lettering& lettering) {
    const Font& font = Font::Of(lettering.weight);
    const std::u32string characters = text::ToUtf32(text);
    const float ems = font.Width(characters);
    const bool isTooLong = lettering.maxWidth > 0 && ems * lettering.size > lettering.maxWidth;
    const float size = isTooLong ? lettering.maxWidth / ems : lettering.size;

    // The pen starts left of the point by the aligned share of the line, and below it, so that the
    // middle of the letters and not the baseline meets the point.
    Vec2 pen = point + Vec2(-ems * lettering.align, Font::kMiddle) * size;
    for (const char32_t character : characters) {
        for (const auto& [kind, to, control1, control2] : font.Outline(character)) {
            switch (kind) {
                case GlyphSegment::Kind::Move: MoveTo(pen + to * size); break;
                case GlyphSegment::Kind::Line: LineTo(pen + to * size); break;
                case GlyphSegment::Kind::Curve:
                    CurveTo(pen + control1 * size, pen + control2 * size, pen + to * size);
            }
        }
        pen.x += font.Advance(character) * size;
    }
    return *this;
}

Painter& Painter::Fill(const Paint& paint) {
    Use(cairo_, paint);
    cairo_fill(cairo_);
    return *this;
}

Painter& Painter::Stroke(const Paint& paint, float width) {
    Use(cairo_, paint);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
    return *this;
}

Painter& Painter::Fill(const Paint& paint, const Paint& rim, float rimWidth) {
    Use(cairo_, rim);
    // A stroke lies half inside the path, and the fill then covers that half: a rim of 3 needs a
    // line of 6. The stroke must keep the path for the fill to use.
    cairo_set_line_width(cairo_, 2 * rimWidth);
    cairo_stroke_preserve(cairo_);
    return Fill(paint);
}

Painter& Painter::Erase(float strokeWidth) {
    // This operator clears whatever the colour, so the black below has no effect. OVER must be put
    // back, or later painting would erase too.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_CLEAR);
    strokeWidth > 0 ? Stroke(kBlack, strokeWidth) : Fill(kBlack);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    return *this;
}

Painter& Painter::Clip() {
    // Cairo narrows the clip it already has, so a second call cannot widen it.
    cairo_clip(cairo_);
    return *this;
}

Painter& Painter::Wash(const Paint& paint) {
    Use(cairo_, paint);
    cairo_paint(cairo_);
    return *this;
}

Painter& Painter::Draw(const Image& image, Vec2 corner, Vec2 size) {
    // A scale of 0 would put the context into a lasting error state. A negative size gets through
    // and mirrors the picture.
    if (image.IsEmpty() || size.x == 0 || size.y == 0) return *this;
    const CairoSurface source = MakeSurface(image.width, image.height);
    std::ranges::transform(image.pixels, WordsOf(source.get()).begin(), ToWord);
    // Cairo has to be told that its memory was written directly before it uses the surface.
    cairo_surface_mark_dirty(source.get());
    Save().Translate(corner).Scale(size / Vec2(image.width, image.height));
    cairo_set_source_surface(cairo_, source.get(), 0, 0);
    cairo_paint(cairo_);
    // This also brings back the earlier source, so the context lets go of the picture's surface.
    return Restore();
}

Painter& Painter::Save() {
    cairo_save(cairo_);
    return *this;
}

Painter& Painter::Restore() {
    cairo_restore(cairo_);
    return *this;
}

// Transforms act within those already made: Draw moves first and then scales, so the scaling is
// about the corner.
Painter& Painter::Translate(Vec2 offset) {
    cairo_translate(cairo_, offset.x, offset.y);
    return *this;
}

Painter& Painter::Rotate(float angle) {
    cairo_rotate(cairo_, Radians(angle));
    return *this;
}

Painter& Painter::Scale(Vec2 factors) {
    cairo_scale(cairo_, factors.x, factors.y);
    return *this;
}

Image Painter::ToImage() const {
    cairo_surface_t* surface = cairo_get_target(cairo_);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    std::ranges::transform(WordsOf(surface), image.pixels.begin(), FromWord);
    return image;
}

}  // namespace tw
