#pragma once

#include <array>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"

namespace tw {

/// The interface of one frame: flat quads, drawn over the world in the order of their adding.
/// Places are pixels from the top left. Neighbours with one texture are drawn as one.
class Overlay {
public:
    struct Area {
        Vec2 low{0, 0};
        Vec2 high{1, 1};

        bool operator==(const Area&) const = default;
    };

    struct Corner {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        TexturePtr texture;
        Area clip;
        /// Four to a quad, in order round it.
        std::vector<Corner> corners;
    };

    explicit Overlay(Vec2 size) : size_(size), clips_{{Vec2(0), size}} {}

    Vec2 Size() const { return size_; }

    /// With no texture it is plain colour. `uv` is the part of the texture to show.
    void Add(Area place, Color tint, const TexturePtr& texture = nullptr, Area uv = {Vec2(0), Vec2(1)});
    /// Any quad: turned, or with a colour at each corner.
    void Add(const std::array<Corner, 4>& corners, const TexturePtr& texture = nullptr);

    /// Until it is popped, only what lies within this area and all earlier ones is drawn.
    void PushClip(Area clip);
    void PopClip() { clips_.pop_back(); }

    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Vec2 size_;
    std::vector<Area> clips_;
    std::vector<Batch> batches_;
};

}  // namespace tw
