/*
 * Draws a frame in a fixed order. The interface is painted into an overlay first, because its
 * batches tell which textures are in sight. Those that cameras or snapshots fill are then drawn,
 * next the world, and last the overlay on top of it. Textures share one canvas and the world has
 * another, each remade when the size asked for changes. Showing and capturing take the same path
 * and differ in whether work may be put off to later frames.
 */
#include "engine/render/gl/frame_drawer.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/stage.hpp"
#include "engine/render/views.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/scene.hpp"

namespace tw::gl {
namespace {

constexpr int kSnapshotsPerFrame = 1;
/// Targets are small, so every device can afford smooth edges in them.
constexpr int kTargetSamples = 4;
constexpr long kFramesToKeepTargetCanvas = 3;
constexpr Color kNoCamera = Rgb(0x10182b);

// Only the size is compared, so a canvas has to be asked for with the same number of samples each
// time. The reference holds until the canvas is remade or reset.
const Canvas& Sized(std::optional<Canvas>& canvas, Vec2 size, int samples) {
    if (!canvas || canvas->Size() != size) canvas.emplace(size, samples);
    return *canvas;
}

bool Shows(const Overlay& overlay, const TexturePtr& texture) {
    return std::ranges::find(overlay.Batches(), texture, &Overlay::Batch::texture) != overlay.Batches().end();
}

Image ReadScreen(glm::ivec2 size) {
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and row
    // 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    }
    // Blending leaves its own values in alpha, which would make the picture see-through.
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace

void FrameDrawer::Draw(Scene& scene, Vec2 screenSize) {
    Draw(scene, screenSize, true);
}

Image FrameDrawer::Capture(Scene& scene, Vec2 screenSize) {
    Draw(scene, screenSize, false);
    return ReadScreen(screenSize);
}

void FrameDrawer::Draw(Scene& scene, Vec2 screenSize, bool isInHurry) {
    device_.BeginFrame(isInHurry);
    Overlay overlay(screenSize);
    if (const auto& paint = scene.Get<Stage>().paintOverlay) Guarded([&] { paint(overlay); });
    // DrawInto sets the count back to 0, so with a target filled in every frame it stays at 1.
    // After the last fill it climbs to 4 in the fourth frame, and the canvas is freed until it is
    // needed again.
    if (++framesWithoutTargets_ > kFramesToKeepTargetCanvas) targetCanvas_.reset();
    FillTargets(scene, overlay, isInHurry);
    DrawWorld(scene, screenSize, isInHurry);
    DrawOverlay(overlay);
}

void FrameDrawer::FillTargets(Scene& scene, const Overlay& overlay, bool isInHurry) {
    for (const Camera* camera : scene.Get<Stage>().RunningCameras()) {
        if (camera->target && Shows(overlay, camera->target)) DrawInto(camera->target, ListFor(*camera));
    }
    int taken = 0;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (!batch.texture || !batch.texture->Shot() || device_.textures.Has(*batch.texture)) continue;
        // In a hurry, the first missing snapshot raises the count to 1 and is drawn; the second
        // raises it to 2 and ends the pass. DrawOverlay leaves out what is still missing.
        if (isInHurry && ++taken > kSnapshotsPerFrame) return;
        // From here on it counts as taken, also if its model cannot be built.
        device_.textures.Bind(kMainUnit, batch.texture);
        Guarded([&] {
            Scene studio("Studio");
            DrawInto(batch.texture, ListFor(*batch.texture->Shot(), studio));
        });
    }
}

void FrameDrawer::DrawInto(const TexturePtr& target, const DrawList& list) {
    framesWithoutTargets_ = 0;
    const Canvas& canvas = Sized(targetCanvas_, list.view.pixelSize, kTargetSamples);
    // Targets are filled before this frame's shadows are cast, so they do without.
    world_.Draw(list, canvas, Shading::Unshadowed);
    canvas.CopyTo(device_.textures.Bind(kMainUnit, target));
}

void FrameDrawer::DrawWorld(Scene& scene, Vec2 screenSize, bool isInHurry) {
    const Camera* camera = Camera::Main(scene);
    const DrawList list =
        camera ? ListFor(*camera) : DrawList{{.pixelSize = screenSize, .background = kNoCamera}};
    const bool hasShadows = camera && list.environment.sun.castsShadows;
    if (hasShadows) world_.CastShadows(list, isInHurry);
    const Canvas& canvas = Sized(screenCanvas_, screenSize, device_.quality.samples);
    world_.Draw(list, canvas, hasShadows ? Shading::Shadowed : Shading::Unshadowed);
    if (device_.quality.samples > 0) return canvas.CopyToScreen();
    // DrawSmoothed draws to whichever framebuffer is bound, so the screen has to be chosen first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    device_.DrawSmoothed(canvas.Picture());
}

void FrameDrawer::DrawOverlay(const Overlay& overlay) {
    const Vec2 size = overlay.Size();
    // One unit is one pixel, with y running down from the top. This replaces the view of the
    // world, which must be drawn by now.
    device_.programs.SetView({.toClip = glm::orthoLH_NO(0.0f, size.x, size.y, 0.0f, -1.0f, 1.0f)});
    glEnable(GL_SCISSOR_TEST);
    std::vector<SpriteVertex> corners;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (batch.texture && batch.texture->Shot() && !device_.textures.Has(*batch.texture)) continue;
        const glm::ivec2 low(glm::round(batch.clip.low)), high(glm::round(batch.clip.high));
        // The scissor box is counted from the bottom. On a screen 600 high, a clip from 100 to 250
        // starts at 600 - 250 = 350 and is 150 high.
        glScissor(low.x, static_cast<int>(size.y) - high.y, high.x - low.x, high.y - low.y);
        corners.clear();
        for (const auto& [position, uv, color] : batch.corners)
            corners.push_back({Vec3(position, 0), uv, color});
        device_.DrawQuads(corners, batch.texture, Blend::Transparent);
    }
    // Left on, it would also cut off the clears and copies of the next frame.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace tw::gl
