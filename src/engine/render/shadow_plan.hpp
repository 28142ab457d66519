#pragma once

#include "engine/render/draw_list.hpp"

namespace tw {

/// A box of the world as the sun sees it, whose shadows fill a square of the shadow map.
struct ShadowBox {
    /// Turns the world so that z runs along the sunlight.
    Quat toSun{1, 0, 0, 0};
    Vec3 centre;
    float halfWidth = 0;
    float halfDepth = 0;

    /// From the world to clip space.
    Mat4 Matrix() const;
    /// 0 to 3, row by row from the low corner.
    ShadowBox Quarter(int index) const;

    bool operator==(const ShadowBox&) const = default;
};

inline constexpr int kCloseShadowTexels = 512;
inline constexpr int kNearShadowTexels = 1216;
inline constexpr int kFarShadowTexels = 2048;

/// The finest shadows close to whoever the camera follows, fine ones just ahead, and coarse ones all
/// round. All move by whole texels, so that edges do not crawl; the far box moves seldom, so that its
/// shadows can be kept.
struct ShadowPlan {
    ShadowBox close, near, far;

    void Follow(const View& view, Vec3 sunDirection);
};

}  // namespace tw
