/*
 * Maps canvas units to overlay pixels and turns icons and text into textured quads. The state
 * carries transform, tint and clip; Move, Transform and Clip build on what is there, and Restore
 * puts a saved state back. Glyphs and icons come from the atlas at their pixel size and go through
 * Stamp to Quad, which applies the transform and the tint.
 */
#include "engine/widgets/brush.hpp"

#include "engine/render/overlay.hpp"

namespace tw {
namespace {

constexpr float kOverhangUnits = 48;  // Shadows and outlines reach no further than this past a widget.

}  // namespace

Brush::Brush(Overlay& overlay, Atlas& atlas, float pixelsPerUnit)
    : overlay_(overlay),
      atlas_(atlas),
      pixelsPerUnit_(pixelsPerUnit),
      state_{glm::mat3x2(pixelsPerUnit), kWhite, {{}, overlay.Size()}} {}

void Brush::Move(Vec2 offset) {
    // The offset is measured along the current axes, so moves add up and follow an earlier turn or
    // scale.
    state_.toPixels[2] = ToPixels(offset);
}

void Brush::Transform(Vec2 centre, float scale, float rotation) {
    if (scale == 1 && rotation == 0) return;
    Move(centre);
    const Vec2 turn = Vec2(std::cos(Radians(rotation)), std::sin(Radians(rotation))) * scale;
    const Vec2 x = state_.toPixels[0], y = state_.toPixels[1];
    state_.toPixels[0] = x * turn.x + y * turn.y;
    state_.toPixels[1] = y * turn.x - x * turn.y;
    // Moving back along the new axes leaves the centre at the pixel where it was.
    Move(-centre);
}

void Brush::Clip(const Box& box) {
    state_.clip = state_.clip.Within(ToPixels(box));
    overlay_.PushClip({state_.clip.min, state_.clip.max});
    ++state_.clipDepth;
}

void Brush::Restore(const State& state) {
    // Pops just the clips pushed since the state was saved. It needs the current depth, so it must
    // precede the assignment.
    for (; state_.clipDepth > state.clipDepth; --state_.clipDepth) overlay_.PopClip();
    state_ = state;
}

Box Brush::ToPixels(const Box& box) const {
    // The upright box round a turned one: 10 by 10 pixels at 45 degrees gives about 14.1 by 14.1.
    // A clip set under a rotation is this larger box.
    const Vec2 size =
        glm::abs(state_.toPixels[0]) * box.Size().x + glm::abs(state_.toPixels[1]) * box.Size().y;
    return Box::Around(ToPixels(box.Centre()), size);
}

bool Brush::CanShow(const Box& box) const {
    return !ToPixels(box.Grown(kOverhangUnits)).Within(state_.clip).IsEmpty();
}

void Brush::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                 const TexturePtr& texture) {
    const auto corner = [this](const Vertex& vertex) {
        return Overlay::Corner{ToPixels(vertex.point), vertex.uv, ToPixel(vertex.color * state_.tint)};
    };
    overlay_.Add({corner(a), corner(b), corner(c), corner(d)}, texture);
}

void Brush::Stamp(const Atlas::Entry& entry, Vec2 origin, Color color, float slant) {
    if (!entry.texture) return;
    const auto vertex = [&](Vec2 side) {
        Vec2 pixel = glm::mix(entry.pixels.min, entry.pixels.max, side);
        // Marks above the pen have a negative y, so a positive slant leans them to the right.
        pixel.x -= pixel.y * slant;
        return Vertex{origin + pixel / pixelsPerUnit_, color, glm::mix(entry.uv.min, entry.uv.max, side)};
    };
    Quad(vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1}), entry.texture);
}

void Brush::DrawIcon(Vec2 centre, float side, Icon icon) {
    Stamp(atlas_.IconOf(icon, RoundToInt(side * pixelsPerUnit_)), Snapped(centre - side / 2), kWhite);
}

void Brush::DrawText(const Box& box, const TextLayout& layout, const TextStyle& style) {
    const auto drawLines = [&](Color color, float spread, float drop) {
        float middle = box.min.y + (box.Size().y - layout.extent.y) * style.align.y + layout.size / 2 + drop;
        for (const TextLayout::Line& line : layout.lines) {
            const float left = box.min.x + (box.Size().x - line.width) * style.align.x;
            // Moves the pen back by what the slant adds at the height of the letters' middle, so
            // slanted text stays aligned there.
            const Vec2 pen{left - Font::kMiddle * layout.size * style.slant,
                           middle + Font::kMiddle * layout.size};
            if (CanShow({pen - Vec2(0, layout.size), pen + Vec2(line.width, 0)})) {
                DrawLine(line, pen, layout.size, style, color, spread);
            }
            middle += layout.size * style.lineHeight;
        }
    };
    // All lines go through one pass before the next begins, so no line's shadow or outline covers
    // another line's letters.
    if (style.shadow.a > 0) drawLines(style.shadow, style.outlineWidth, style.shadowDrop);
    if (style.outline.a > 0) drawLines(style.outline, style.outlineWidth, 0);
    drawLines(style.color, 0, 0);
}

void Brush::DrawLine(const TextLayout::Line& line, Vec2 pen, float size, const TextStyle& style, Color color,
                     float spread) {
    const Font& font = Font::Of(style.weight);
    for (const char32_t character : line.characters) {
        const float pixel = std::floor(pen.x * pixelsPerUnit_);
        // At 10.7 pixels the glyph is placed at 10 and painted with a shift of 2 thirds.
        const auto shift = static_cast<int>((pen.x * pixelsPerUnit_ - pixel) * Atlas::kShifts);
        Stamp(atlas_.GlyphOf(style.weight, character, size * pixelsPerUnit_, spread * pixelsPerUnit_, shift),
              {pixel / pixelsPerUnit_, Snapped(pen).y}, color, style.slant);
        // The unrounded pen advances, so rounding does not add up along the line.
        pen.x += font.Advance(character) * size;
    }
}

}  // namespace tw
