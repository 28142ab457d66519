#pragma once

#include <functional>
#include <vector>

#include "engine/render/environment.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"

namespace tw {

class Camera;
class Drawable;
class Overlay;
struct DrawList;

/// All that is to be seen of one scene: `scene.Get<Stage>()`.
class Stage : public System {
public:
    Environment environment;

    /// Paints the interface over the world. It is called only for frames that are really drawn.
    std::function<void(Overlay&)> paintOverlay;

    void Add(Drawable& drawable);
    void Add(Camera& camera);

    /// Oldest first.
    std::vector<Camera*> RunningCameras() const;

    /// Has the running drawables on the list's layers add themselves to it.
    void Collect(DrawList& list);
    /// The same, of those drawables alone for which `isWanted` says yes.
    void Collect(DrawList& list, const std::function<bool(const Drawable&)>& isWanted);

    void OnFrameEnd() override;

private:
    std::vector<Handle<Drawable>> drawables_;
    std::vector<Handle<Camera>> cameras_;
};

}  // namespace tw
