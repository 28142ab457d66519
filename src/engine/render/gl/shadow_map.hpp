#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/device.hpp"
#include "engine/render/shadow_plan.hpp"

namespace tw::gl {

/// The sun's view of the world. The near shadows are drawn anew for every frame. The far ones are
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

    void UpdateFar(const DrawList& list, bool isInHurry);
    void DrawSquare(const DrawList& list, const Casters& casters, const ShadowBox& box, int x, int y,
                    int texels);

    Device& device_;
    TextureName depth_;
    FramebufferName framebuffer_;
    ShadowPlan plan_;
    std::array<size_t, 4> farFingerprints_{};
    int nextQuarter_ = 0;
};

}  // namespace tw::gl
