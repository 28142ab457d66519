/*
 * Moves the alpha by 0.01 a frame and turns round below 0.01 and above 0.8, so the pace follows
 * the frame rate.
 */
#include "ui/blink_cursor.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

constexpr float kStepPerFrame = 0.01f;
constexpr float kFaintest = 0.01f, kStrongest = 0.8f;

}  // namespace

void BlinkCursor::OnFrame() {
    if (alp < kFaintest) isup = true;
    if (alp > kStrongest) isup = false;
    alp += isup ? kStepPerFrame : -kStepPerFrame;
    Object().Get<MeshRenderer>().OwnMaterial().color = kWhite.WithAlpha(alp);
}

}  // namespace tw
