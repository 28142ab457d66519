/*
 * Draws a text as one picture on a four-cornered sprite. Corners repaints the picture if the text
 * has changed and works out where the quad stands for the given view; Collect adds it to the list.
 * The letters are painted white and the colour goes into the vertices, so a new colour needs no
 * new picture.
 */
#include "engine/render/world_text.hpp"

#include "engine/image/painter.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

constexpr float kPixelsPerEm = 56;
constexpr float kRimPixels = 5;
constexpr float kLineHeightEms = 1.5f;
constexpr float kWidestPixels = 1536;
constexpr Color kRim = Rgb(0x16203a);

Image PaintLabel(const std::string& label) {
    const float width =
        std::min(Font::Of(Weight::Black).Width(text::ToUtf32(label)) * kPixelsPerEm, kWidestPixels);
    // Leaves two rim widths on each side: a text 100 pixels wide gets a picture of 120 by 84.
    const Vec2 size(std::ceil(width + 4 * kRimPixels), kPixelsPerEm * kLineHeightEms);
    return Painter(static_cast<int>(size.x), static_cast<int>(size.y))
        .Text(label, size / 2.0f, {.size = kPixelsPerEm, .weight = Weight::Black, .maxWidth = kWidestPixels})
        .Fill(kWhite, kRim, kRimPixels)
        .ToImage();
}

}  // namespace

std::optional<std::array<Vec3, 4>> WorldText::Corners(Vec3 eye, const Quat& viewRotation) {
    if (text.empty()) return std::nullopt;
    if (text != paintedText_) {
        paintedText_ = text;
        painted_ = Texture::FromImage(PaintLabel(text), kDecal);
    }

    const Mat4& matrix = Object().DrawnMatrix();
    const Vec3 at(matrix[3]);
    Vec3 right(matrix[0]), up(matrix[1]);
    if (facesCamera) {
        // Only the length of the object's axes is kept, so its scale counts but its rotation and
        // mirroring do not.
        right = viewRotation * kRight * glm::length(right);
        up = viewRotation * kUp * glm::length(up);
    } else if (glm::dot(glm::cross(right, up), at - eye) < 0) {
        right = -right;
    }
    // Half the width in metres, by way of ems: 120 pixels at height 0.4 reach about 0.43 to each
    // side.
    right *= height * static_cast<float>(painted_->Width()) / kPixelsPerEm / 2;
    up *= height * kLineHeightEms / 2;
    return std::array{at - right + up, at + right + up, at + right - up, at - right - up};
}

void WorldText::Collect(DrawList& list) {
    const auto corners = Corners(list.view.position, list.view.rotation);
    if (!corners) return;
    const Pixel pixel = ToPixel(color);
    list.sprites.push_back({painted_,
                            Blend::Transparent,
                            isOnTop,
                            {{(*corners)[0], {0, 0}, pixel},
                             {(*corners)[1], {1, 0}, pixel},
                             {(*corners)[2], {1, 1}, pixel},
                             {(*corners)[3], {0, 1}, pixel}}});
}

}  // namespace tw
