/*
 * Keeps weak handles to a scene's drawables and cameras, and has the living, running ones fill a
 * draw list. A drawable is listed when it is enabled and stays listed while disabled, so each
 * Collect filters anew by running state, layer and the caller's wish. Dead handles are skipped on
 * reading and swept out at the end of some frames.
 */
#include "engine/render/stage.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

constexpr int kFramesBetweenSweeps = 120;

}  // namespace

void Drawable::OnEnable() {
    GetScene().Get<Stage>().Add(*this);
}

void Stage::Add(Drawable& drawable) {
    // The exchange sets the flag and yields its old value, so enabling a drawable again does not
    // list it twice.
    if (!std::exchange(drawable.isOnStage_, true)) drawables_.emplace_back(drawable);
}

void Stage::Add(Camera& camera) {
    cameras_.emplace_back(camera);
}

std::vector<Camera*> Stage::RunningCameras() const {
    std::vector<Camera*> running;
    for (const Handle<Camera>& camera : cameras_) {
        if (camera && camera->IsRunning()) running.push_back(camera.Get());
    }
    return running;
}

void Stage::Collect(DrawList& list) {
    Collect(list, [](const Drawable&) { return true; });
}

void Stage::Collect(DrawList& list, const std::function<bool(const Drawable&)>& isWanted) {
    // No drawable may be added during this loop, as a growing vector would move its elements.
    for (const Handle<Drawable>& handle : drawables_) {
        Drawable* drawable = handle.Get();
        if (drawable && drawable->IsRunning() && (list.view.layers & MaskOf(drawable->Object().layer)) &&
            isWanted(*drawable)) {
            drawable->Collect(list);
        }
    }
}

void Stage::OnFrameEnd() {
    if (Time::FrameCount() % kFramesBetweenSweeps != 0) return;
    std::erase(drawables_, nullptr);
    std::erase(cameras_, nullptr);
}

}  // namespace tw
