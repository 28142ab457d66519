#pragma once

#include "engine/math/math.hpp"

// The canvas is at least 1920 x 1080 units and grows in one direction to fill the screen.
// As on the screen, x runs to the right and y DOWN.
namespace tw {

struct Box {
    Vec2 min, max;

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    bool operator==(const Box&) const = default;
};

/// Where a rectangle lies in its parent. Anchors and pivot are fractions, from the top left.
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position;  ///< Of the pivot, from its point between the anchors.
    Vec2 size;      ///< On top of what the anchors span.

    Vec2 SizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + size; }

    Box BoxIn(const Box& parent, Vec2 ownSize) const {
        const Vec2 anchor = parent.min + glm::mix(anchorMin, anchorMax, pivot) * parent.Size();
        const Vec2 corner = anchor + position - pivot * ownSize;
        return {corner, corner + ownSize};
    }
};

/// Places by name. From an edge, x and y count inwards; from the middle, right and down.
namespace at {

constexpr Place Pinned(Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, anchor, {anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y}, {width, height}};
}

// clang-format off
constexpr Place TopLeft(float x, float y, float w, float h)     { return Pinned({0, 0}, x, y, w, h); }
constexpr Place Top(float x, float y, float w, float h)         { return Pinned({0.5f, 0}, x, y, w, h); }
constexpr Place TopRight(float x, float y, float w, float h)    { return Pinned({1, 0}, x, y, w, h); }
constexpr Place Left(float x, float y, float w, float h)        { return Pinned({0, 0.5f}, x, y, w, h); }
constexpr Place Centre(float x, float y, float w, float h)      { return Pinned({0.5f, 0.5f}, x, y, w, h); }
constexpr Place Right(float x, float y, float w, float h)       { return Pinned({1, 0.5f}, x, y, w, h); }
constexpr Place BottomLeft(float x, float y, float w, float h)  { return Pinned({0, 1}, x, y, w, h); }
constexpr Place Bottom(float x, float y, float w, float h)      { return Pinned({0.5f, 1}, x, y, w, h); }
constexpr Place BottomRight(float x, float y, float w, float h) { return Pinned({1, 1}, x, y, w, h); }
// clang-format on

/// In the middle; also for the children of a flow, which need only a size.
constexpr Place Sized(float width, float height) {
    return Centre(0, 0, width, height);
}

/// The whole parent, less margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {0, 0}, {left, top}, {-left - right, -top - bottom}};
}

constexpr Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// The parent's whole width, less `margin` on both sides.
constexpr Place TopBand(float y, float height, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * margin, height}};
}

constexpr Place BottomBand(float y, float height, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * margin, height}};
}

/// A row of a column: as wide as the column is.
constexpr Place Row(float height) {
    return TopBand(0, height);
}

/// The parent's whole height, less margins.
constexpr Place LeftBand(float x, float width, float top = 0, float bottom = 0) {
    return {{0, 0}, {0, 1}, {0, 0}, {x, top}, {width, -top - bottom}};
}

constexpr Place RightBand(float x, float width, float top = 0, float bottom = 0) {
    return {{1, 0}, {1, 1}, {1, 0}, {-x, top}, {width, -top - bottom}};
}

}  // namespace at
}  // namespace tw
