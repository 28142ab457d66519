#pragma once

#include <optional>

#include "engine/render/gl/world_drawer.hpp"

namespace tw {
class Overlay;
class Scene;
}  // namespace tw

namespace tw::gl {

/// Draws whole frames with the current context: the textures that cameras and the studio fill,
/// then the world, then the interface.
class FrameDrawer {
public:
    void Draw(Scene& scene, Vec2 screenSize);
    /// Draws the frame with nothing put off, and reads it back.
    Image Capture(Scene& scene, Vec2 screenSize);

private:
    void Draw(Scene& scene, Vec2 screenSize, bool isInHurry);
    void FillTargets(Scene& scene, const Overlay& overlay, bool isInHurry);
    void DrawInto(const TexturePtr& target, const DrawList& list);
    void DrawWorld(Scene& scene, Vec2 screenSize, bool isInHurry);
    void DrawOverlay(const Overlay& overlay);

    Device device_;
    WorldDrawer world_{device_};
    std::optional<Canvas> screenCanvas_, targetCanvas_;
    long framesWithoutTargets_ = 0;
};

}  // namespace tw::gl
