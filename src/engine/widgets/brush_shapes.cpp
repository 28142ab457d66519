/*
 * Builds skins, shadows, borders and textured boxes from loops of vertices round a rounded
 * rectangle. ShapeOf snaps the box to pixels and picks the corner steps, LoopAt gives the outline
 * at some distance, and FillLoop and FillBetween turn loops into quads. Loops of one shape have
 * the same length and order, which FillBetween relies on to pair their points. Soft edges are
 * rings one pixel wide whose far loop has zero alpha.
 */
#include "engine/widgets/brush.hpp"

// Rounded rectangles are plain geometry whose edges fade out over one pixel, so they are sharp at any size.
namespace tw {

struct Brush::Shape {
    Box box;
    float radius;
    float slant;
    int cornerSteps;
    // In canvas units, like the other lengths here.
    float halfPixel;

    /// The outline moved outwards, coloured from top to bottom.
    Loop LoopAt(float outwards, Color top, Color bottom) const {
        constexpr Vec2 kCorners[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
        // Moving inwards stops at half the shorter side, so the box cannot turn inside out.
        const Box grown = box.Grown(std::max(outwards, -std::min(box.Size().x, box.Size().y) / 2));
        // Square corners stay square at any distance. A radius of 4 becomes 6 when moved out by 2,
        // and 0 when moved in by 5.
        const float bend = radius > 0 ? std::max(0.f, radius + outwards) : 0;
        Loop loop;
        loop.reserve(4 * (cornerSteps + 1));
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 centre = glm::mix(grown.min + bend, grown.max - bend, kCorners[corner]);
            for (int step = 0; step <= cornerSteps; ++step) {
                // A quarter turn per corner, starting straight up. Without corner steps there is
                // one point per corner, and the max avoids dividing zero by zero.
                const float angle = (corner + float(step) / std::max(cornerSteps, 1)) * kPi / 2;
                Vec2 point = centre + Vec2(std::sin(angle), -std::cos(angle)) * bend;
                // Measured before the slant and against the unmoved box, then clamped, so the
                // fading rim keeps the colour and texture coordinate of the edge.
                const Vec2 share = glm::clamp((point - box.min) / box.Size(), 0.f, 1.f);
                point.x += (box.Centre().y - point.y) * slant;
                loop.push_back({point, Mix(top, bottom, share.y), share});
            }
        }
        return loop;
    }

    Loop LoopAt(float outwards, Color color) const { return LoopAt(outwards, color, color); }
};

Brush::Shape Brush::ShapeOf(const Box& box, float radius, float slant) const {
    const Box snapped{Snapped(box.min), glm::max(Snapped(box.max), Snapped(box.min) + 1 / pixelsPerUnit_)};
    // A radius beyond half the shorter side would make the corners overlap.
    radius = std::min({radius, snapped.Size().x / 2, snapped.Size().y / 2});
    // Enough steps to stay within a quarter of a pixel of the true curve.
    const auto steps = static_cast<int>(std::ceil(1.2f * std::sqrt(radius * pixelsPerUnit_)));
    return {snapped, radius, slant, steps, 0.5f / pixelsPerUnit_};
}

void Brush::FillLoop(const Loop& loop, const TexturePtr& texture) {
    // Joins the right side to the left in strips from top to bottom: eight points give the quads
    // 7-0-1-6, 6-1-2-5 and 5-2-3-4.
    const size_t last = loop.size() - 1;
    for (size_t i = 0; i + 1 < loop.size() / 2; ++i) {
        Quad(loop[last - i], loop[i], loop[i + 1], loop[last - i - 1], texture);
    }
}

void Brush::FillBetween(const Loop& inner, const Loop& outer, const TexturePtr& texture) {
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        Quad(outer[i], outer[next], inner[next], inner[i], texture);
    }
}

void Brush::DrawSkin(const Box& box, const Skin& skin) {
    if (box.IsEmpty()) return;
    const Shape shape = ShapeOf(box, skin.radius, skin.slant);
    if (skin.shadow.a > 0) DrawShadow(shape, skin);

    const Color top = skin.fill, bottom = skin.fillBottom.value_or(top);
    if (top.a > 0 || bottom.a > 0) {
        // The fade straddles the true edge, from full colour half a pixel inside to nothing half a
        // pixel outside.
        const Loop inner = shape.LoopAt(-shape.halfPixel, top, bottom);
        FillLoop(inner);
        FillBetween(inner, shape.LoopAt(shape.halfPixel, top.WithAlpha(0), bottom.WithAlpha(0)));
    }
    if (skin.border.a > 0 && skin.borderWidth > 0) DrawBorder(shape, skin);
}

void Brush::DrawShadow(const Shape& shape, const Skin& skin) {
    // It lies only outside, so that it does not darken a translucent fill.
    const auto loopAt = [&](float share, float strength) {
        Loop loop = shape.LoopAt(skin.shadowBlur * share - shape.halfPixel,
                                 skin.shadow.WithAlpha(skin.shadow.a * strength));
        // The drop grows with the distance, so the innermost loop stays on the shape's edge and no
        // gap opens there.
        for (Vertex& vertex : loop) vertex.point.y += skin.shadowDrop * share;
        return loop;
    };
    // The shadow falls to 30 percent at 0.4 of the blur and to nothing at its end, steeply at
    // first and then gently.
    const Loop middle = loopAt(0.4f, 0.3f);
    FillBetween(loopAt(0, 1), middle);
    FillBetween(middle, loopAt(1, 0));
}

void Brush::DrawBorder(const Shape& shape, const Skin& skin) {
    // Whole pixels, and at least one: 1.4 units at 2 pixels per unit gives 3 pixels, or 1.5 units.
    const float width = std::max(1.f, std::round(skin.borderWidth * pixelsPerUnit_)) / pixelsPerUnit_;
    const Color clear = skin.border.WithAlpha(0);
    const Loop outer = shape.LoopAt(-shape.halfPixel, skin.border);
    const Loop inner = shape.LoopAt(shape.halfPixel - width, skin.border);
    FillBetween(outer, shape.LoopAt(shape.halfPixel, clear));
    // At a width of one pixel the two loops coincide, and there is nothing between them to fill.
    if (width > 3 * shape.halfPixel) FillBetween(inner, outer);
    FillBetween(shape.LoopAt(-shape.halfPixel - width, clear), inner);
}

void Brush::DrawTexture(const Box& box, const TexturePtr& texture, const Box& uv, float radius) {
    if (box.IsEmpty()) return;
    const Shape shape = ShapeOf(box, radius, 0);
    const auto loopAt = [&](float outwards, Color color) {
        Loop loop = shape.LoopAt(outwards, color);
        // LoopAt leaves shares of the box from 0 to 1 here, which become places within the given
        // part of the texture.
        for (Vertex& vertex : loop) vertex.uv = glm::mix(uv.min, uv.max, vertex.uv);
        return loop;
    };
    const Loop inner = loopAt(-shape.halfPixel, kWhite);
    FillLoop(inner, texture);
    FillBetween(inner, loopAt(shape.halfPixel, kWhite.WithAlpha(0)), texture);
}

}  // namespace tw
