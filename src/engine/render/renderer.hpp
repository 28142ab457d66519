#pragma once

#include <memory>

#include "engine/image/image.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/system.hpp"

namespace tw {

class Surface;

namespace gl {
class FrameDrawer;
}

/// The run's system that draws the current scene. Until it has a surface it draws nothing.
class Renderer : public System {
public:
    enum class Pace { EveryFrame, CapturesOnly };

    Renderer();
    ~Renderer() override;

    static Renderer& Current();

    /// The surface must outlive the Runtime. It is left alone until something is to be drawn.
    void Attach(Surface& surface, Pace pace = Pace::EveryFrame);
    void SetPace(Pace pace) { pace_ = pace; }

    /// In pixels: the surface's, or else the one that was set.
    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 size) { sizeWithoutSurface_ = size; }

    /// The screen as it looks now, interface and all; with no surface, plain sky.
    Image Capture();

    void OnDraw() override;

private:
    gl::FrameDrawer& Drawer();

    Surface* surface_ = nullptr;
    Pace pace_ = Pace::EveryFrame;
    Vec2 sizeWithoutSurface_{1280, 720};
    std::unique_ptr<gl::FrameDrawer> drawer_;
};

}  // namespace tw
