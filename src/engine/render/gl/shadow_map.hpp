#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/device.hpp"
#include "engine/render/shadow_plan.hpp"

namespace tw::gl {

/// The sun's view of the world. The close and near shadows are drawn for every frame. The far ones are
/// kept, in four quarters, of which each is drawn again only when something in it has changed.
class ShadowMap {
public:
    explicit ShadowMap(Device& device);

    /// Brings the map up to date and binds it. In a hurry, it mends only one far quarter.
    void Update(const DrawList& list, bool isInHurry);

    /// Tells the shaders where the shadows lie.
    void Describe(ViewUniforms& view) const;

private:
    using Casters = std::vector<const Piece*>;

    /// A part of the map, and what is to be drawn into it.
    struct Square {
        int x, y, texels;
        ShadowBox box;
        Casters casters;
    };

    std::vector<Square> StaleFarSquares(const DrawList& list, bool isInHurry);
    void Clear(const Square& square);
    void Draw(const DrawList& list, const Square& square);

    Device& device_;
    TextureName depth_;
    FramebufferName framebuffer_;
    /// A strip with nothing in it, for a software renderer.
    std::vector<std::uint16_t> blank_;
    ShadowPlan plan_;
    std::array<size_t, 4> farFingerprints_{};
    int nextQuarter_ = 0;
};

}  // namespace tw::gl
