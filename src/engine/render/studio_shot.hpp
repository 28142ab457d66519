#pragma once

#include <functional>
#include <optional>

#include "engine/math/color.hpp"
#include "engine/render/mesh.hpp"

namespace tw {

class SceneObject;

/// How to take a thumbnail of a model, alone in a scene of its own. See Texture::Snapshot.
struct StudioShot {
    /// Fills a fresh object, as a Template does. No frame runs: it is drawn as this leaves it.
    std::function<void(SceneObject&)> build;
    int width = 256;
    int height = 256;
    /// Euler angles of the camera, which stands back just far enough.
    Vec3 viewAngles{25, 35, 0};
    /// What must be in the picture; by default, all of the model.
    std::optional<Bounds> focus;
    Color background = kClear;
    /// Makes it a landscape, seen from there: through a wide lens, under the sun and sky of its own scene.
    std::optional<Vec3> standpoint;
};

}  // namespace tw
