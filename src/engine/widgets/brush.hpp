#pragma once

#include <span>
#include <vector>

#include <glm/mat3x2.hpp>

#include "engine/widgets/atlas.hpp"
#include "engine/widgets/panel.hpp"
#include "engine/widgets/text_layout.hpp"

namespace tw {

class Overlay;

/// Turns what widgets show into the overlay's quads. It takes canvas units.
class Brush {
    struct State {
        glm::mat3x2 toPixels;
        Color tint = kWhite;
        Box clip;  ///< In pixels.
        int clipDepth = 0;
    };

public:
    /// Puts the transform, the tint and the clip back when it goes out of scope.
    class Saved {
    public:
        explicit Saved(Brush& brush) : brush_(brush), state_(brush.state_) {}
        ~Saved() { brush_.Restore(state_); }

    private:
        Brush& brush_;
        State state_;
    };

    Brush(Overlay& overlay, Atlas& atlas, float pixelsPerUnit);

    void Move(Vec2 offset);
    void Transform(Vec2 centre, float scale, float rotation = 0);
    void Tint(Color tint) { state_.tint = state_.tint * tint; }
    void Clip(const Box& box);

    /// False when nothing in or near the box can be seen.
    bool CanShow(const Box& box) const;

    void DrawSkin(const Box& box, const Skin& skin);
    void DrawTexture(const Box& box, const TexturePtr& texture, const Box& uv, float radius);
    void DrawIcon(Vec2 centre, float side, Icon icon);
    void DrawText(const Box& box, const TextLayout& layout, const TextStyle& style);

private:
    struct Vertex {
        Vec2 point;
        Color color;
        Vec2 uv;
    };

    /// Round a rounded rectangle, clockwise from the top of its right side.
    using Loop = std::vector<Vertex>;
    struct Shape;

    void Restore(const State& state);
    Vec2 ToPixels(Vec2 point) const { return state_.toPixels * Vec3(point, 1); }
    Box ToPixels(const Box& box) const;
    Vec2 Snapped(Vec2 point) const { return glm::round(point * pixelsPerUnit_) / pixelsPerUnit_; }
    Shape ShapeOf(const Box& box, float radius, float slant) const;

    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, const TexturePtr& texture);
    void FillLoop(const Loop& loop, const TexturePtr& texture = nullptr);
    void FillBetween(const Loop& inner, const Loop& outer, const TexturePtr& texture = nullptr);
    void DrawShadow(const Shape& shape, const Skin& skin);
    void DrawBorder(const Shape& shape, const Skin& skin);
    void Stamp(const Atlas::Entry& entry, Vec2 origin, Color color, float slant = 0);
    void DrawLine(const TextLayout::Line& line, Vec2 pen, float size, const TextStyle& style, Color color,
                  float spread);

    Overlay& overlay_;
    Atlas& atlas_;
    float pixelsPerUnit_;
    State state_;
};

}  // namespace tw
