#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/image/font.hpp"
#include "engine/image/image.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

struct _cairo;

namespace tw {

/// What a shape is filled with: a colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    struct Stop {
        float at;  ///< From 0 to 1.
        Color color;
    };

    Paint(Color color) : stops{{0, color}} {}

    static Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Paint Linear(Vec2 from, Vec2 to, Color first, Color last);
    static Paint Radial(Vec2 centre, float radius, std::vector<Stop> stops);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

    Kind kind = Kind::Solid;
    Vec2 from, to;
    std::vector<Stop> stops;
};

struct Lettering {
    float size = 32;  ///< The height of an em.
    Weight weight = Weight::Bold;
    float align = 0.5f;  ///< Where the given point lies along the line: 0 left, 1 right.
    float maxWidth = 0;  ///< A longer line is made smaller to fit; 0 for no limit.
};

/// Paints smooth shapes into an image. Shapes add to the current path, which Fill, Stroke, Erase and
/// Clip use up. Coordinates are pixels from the top left until they are transformed; angles are
/// degrees clockwise from the x axis.
///
///     Painter painter(128, 128, Rgb(0x203040));
///     painter.Circle({64, 64}, 40).Fill(kWhite).Text("GO", {64, 64}).Fill(kBlack);
///     Image image = painter.ToImage();
class Painter {
public:
    Painter(int width, int height, Color background = kClear);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // --- Paths

    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 control, Vec2 point);
    Painter& CurveTo(Vec2 control1, Vec2 control2, Vec2 point);
    /// Goes on from the current point, if there is one; anticlockwise when `to` is below `from`.
    Painter& Arc(Vec2 centre, float radius, float from, float to);
    Painter& Close();

    Painter& Rect(Vec2 corner, Vec2 size, float cornerRadius = 0);
    Painter& Circle(Vec2 centre, float radius) { return Ellipse(centre, Vec2(radius)); }
    Painter& Ellipse(Vec2 centre, Vec2 radii);
    Painter& Line(std::span<const Vec2> points);
    Painter& Line(std::initializer_list<Vec2> points) { return Line(std::span(points)); }
    Painter& Polygon(std::span<const Vec2> points) { return Line(points).Close(); }
    Painter& Polygon(std::initializer_list<Vec2> points) { return Line(points).Close(); }
    /// Its first point is straight up.
    Painter& Star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);
    /// The outlines of one line of text, whose middle is at the point's height.
    Painter& Text(std::string_view text, Vec2 point, const Lettering& lettering = {});

    // --- Using the path

    Painter& Fill(const Paint& paint);
    /// With round ends and corners.
    Painter& Stroke(const Paint& paint, float width);
    /// Fills over a rim that shows by `rimWidth` all round; a rim of the same paint rounds the corners.
    Painter& Fill(const Paint& paint, const Paint& rim, float rimWidth);
    /// Makes the inside transparent, or with a width the line itself.
    Painter& Erase(float strokeWidth = 0);
    /// Until Restore, nothing is painted outside the path.
    Painter& Clip();

    /// Covers everything within the clip.
    Painter& Wash(const Paint& paint);
    Painter& Draw(const Image& image, Vec2 corner, Vec2 size);

    // --- Transform and clip

    Painter& Save();
    Painter& Restore();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float angle);
    Painter& Scale(Vec2 factors);
    Painter& Scale(float factor) { return Scale(Vec2(factor)); }

    Image ToImage() const;

private:
    _cairo* cairo_;
};

}  // namespace tw
