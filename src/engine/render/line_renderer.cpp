/*
 * Builds one quad for each pair of neighbouring points and adds them to the draw list as one set
 * of sprites; fewer than two points add nothing.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace tw {

void LineRenderer::Collect(DrawList& list) {
    Sprites band{.isOnTop = isOnTop};
    const Pixel pixel = ToPixel(color);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        // At right angles to both segment and line of sight.
        const Vec3 side = Direction(glm::cross(to - from, from - list.view.position)) * (width / 2);
        for (const Vec3& corner : {from - side, from + side, to + side, to - side}) {
            band.corners.push_back({corner, {}, pixel});
        }
    }
    if (!band.corners.empty()) list.sprites.push_back(std::move(band));
}

}  // namespace tw
