#pragma once

#include <initializer_list>

#include "content/figure/bodies/bodies.hpp"
#include "content/figure/palette.hpp"
#include "engine/image/painter.hpp"

// The one picture of a mascot: a face of 256 by 256 pixels above four plain colours.
namespace tw::figure::mascot {

inline constexpr int kWidth = 256, kHeight = 320;
inline constexpr UvArea kFace{{0, 0}, {1, 0.8f}};

constexpr UvArea Plain(int index) {
    return Swatch({Share(2 * index + 1, 8), 0.95f});
}

/// Paints the plain colours, and moves the origin to the top middle of the face.
inline void BeginPicture(Painter& picture, std::initializer_list<Color> colors) {
    for (float x = 0; const Color& color : colors) {
        picture.Rect({x, 280}, {64, 40}).Fill(color);
        x += 64;
    }
    picture.Translate({128, 0});
}

/// For the builder's own solids.
inline MeshBuilder& In(MeshBuilder& mesh, UvArea area) {
    return mesh.UvWithin(area.low, area.high);
}

}  // namespace tw::figure::mascot
