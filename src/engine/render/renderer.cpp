#include "engine/render/renderer.hpp"

#include "engine/render/environment.hpp"
#include "engine/render/surface.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {

// TODO(Renderer): draw.
class Renderer::Frames {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return Runtime::Current().Get<Renderer>();
}

void Renderer::Attach(Surface& surface, Pace pace) {
    surface_ = &surface;
    pace_ = pace;
}

Vec2 Renderer::ScreenSize() const {
    return surface_ ? surface_->PixelSize() : sizeWithoutSurface_;
}

Image Renderer::Capture() {
    return Image(static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y), Sky{}.horizon);
}

void Renderer::OnDraw() {}

}  // namespace tw
