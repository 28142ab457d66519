/*
 * Ties the current scene to a surface through a frame drawer that is made on first use. OnDraw and
 * Capture share that drawer, and both deal with a missing surface before they ask for it.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/gl/frame_drawer.hpp"
#include "engine/render/surface.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return Runtime::Current().Get<Renderer>();
}

void Renderer::Attach(Surface& surface, Pace pace) {
    // The drawer was made with the former surface current, so the new surface gets its own.
    drawer_.reset();
    surface_ = &surface;
    pace_ = pace;
}

Vec2 Renderer::ScreenSize() const {
    return surface_ ? surface_->PixelSize() : sizeWithoutSurface_;
}

Image Renderer::Capture() {
    const Vec2 size = ScreenSize();
    if (!surface_) return Image(static_cast<int>(size.x), static_cast<int>(size.y), Sky{}.horizon);
    return Drawer().Capture(Runtime::Current().CurrentScene(), size);
}

void Renderer::OnDraw() {
    if (!surface_ || pace_ != Pace::EveryFrame) return;
    Drawer().Draw(Runtime::Current().CurrentScene(), ScreenSize());
    surface_->Present();
}

gl::FrameDrawer& Renderer::Drawer() {
    if (!drawer_) {
        // The drawer's constructor needs the surface's context to be current already.
        surface_->MakeCurrent();
        drawer_ = std::make_unique<gl::FrameDrawer>();
    }
    return *drawer_;
}

}  // namespace tw
