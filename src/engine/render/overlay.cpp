/*
 * Gathers quads into batches that keep the order of adding, dropping those that could not show.
 * The clip stack always holds the intersection of the areas pushed so far, so its top alone
 * decides.
 */
#include "engine/render/overlay.hpp"

namespace tw {

void Overlay::Add(Area place, Color tint, const TexturePtr& texture, Area uv) {
    const Pixel color = ToPixel(tint);
    Add({{{place.low, uv.low, color},
          {{place.high.x, place.low.y}, {uv.high.x, uv.low.y}, color},
          {place.high, uv.high, color},
          {{place.low.x, place.high.y}, {uv.low.x, uv.high.y}, color}}},
        texture);
}

void Overlay::Add(const std::array<Corner, 4>& corners, const TexturePtr& texture) {
    const Area& clip = clips_.back();
    Area covered{corners[0].position, corners[0].position};
    bool isSeen = false;
    for (const Corner& corner : corners) {
        covered = {glm::min(covered.low, corner.position), glm::max(covered.high, corner.position)};
        isSeen |= corner.color.a > 0;
    }
    // The test uses the box round the corners, so a turned quad may pass although only its box
    // touches the clip.
    const Vec2 shown = glm::min(covered.high, clip.high) - glm::max(covered.low, clip.low);
    if (!isSeen || shown.x <= 0 || shown.y <= 0) return;

    // Only the last batch is compared: joining an earlier one would break the drawing order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        batches_.push_back({texture, clip});
    }
    std::vector<Corner>& batch = batches_.back().corners;
    batch.insert(batch.end(), corners.begin(), corners.end());
}

void Overlay::PushClip(Area clip) {
    const Area outer = clips_.back();
    // Areas that do not meet give a high below the low, and Add then drops everything.
    clips_.push_back({glm::max(clip.low, outer.low), glm::min(clip.high, outer.high)});
}

}  // namespace tw
