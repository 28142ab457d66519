#pragma once

#include "content/icons/icons.hpp"
#include "engine/image/painter.hpp"

/// The strokes that make all icons look like one family: bold, white and round.
namespace tw::icons {

inline constexpr Vec2 kMiddle{50, 50};
inline constexpr float kLineWidth = 10;

inline void Line(Painter& p, std::initializer_list<Vec2> points, float width = kLineWidth) {
    p.Line(points).Stroke(kWhite, width);
}

/// Fills the path, with softened corners.
inline void Solid(Painter& p) {
    p.Fill(kWhite, kWhite, 3);
}

inline void Shape(Painter& p, std::initializer_list<Vec2> points) {
    Solid(p.Polygon(points));
}

inline void Dot(Painter& p, Vec2 centre, float radius) {
    p.Circle(centre, radius).Fill(kWhite);
}

/// Pointing that many degrees clockwise from the right.
inline void ArrowHead(Painter& p, Vec2 base, float angle, float size = 13) {
    Shape(p.Save().Translate(base).Rotate(angle), {{0, -size}, {size * 1.2f, 0}, {0, size}});
    p.Restore();
}

inline Painter& Turned(Painter& p, float angle) {
    return p.Translate(kMiddle).Rotate(angle).Translate(-kMiddle);
}

inline Painter& Mirrored(Painter& p) {
    return p.Translate({100, 0}).Scale({-1, 1});
}

inline Vec2 Polar(Vec2 centre, float radius, float angle) {
    return centre + Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * radius;
}

}  // namespace tw::icons
