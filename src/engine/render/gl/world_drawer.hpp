#pragma once

#include <optional>

#include "engine/render/gl/canvas.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/gl/shadow_map.hpp"
#include "engine/render/sky_dome.hpp"

namespace tw::gl {

/// Draws what a camera sees.
class WorldDrawer {
public:
    explicit WorldDrawer(Device& device) : device_(device) {}

    /// Before Draw, for a list that is to have shadows.
    void CastShadows(const DrawList& list, bool isInHurry);
    void Draw(const DrawList& list, const Canvas& canvas, Shading shading);

private:
    void DrawSky(const DrawList& list);
    void DrawSprites(const DrawList& list, bool isOnTop);

    Device& device_;
    std::optional<ShadowMap> shadows_;
    SkyDome sky_;
};

}  // namespace tw::gl
