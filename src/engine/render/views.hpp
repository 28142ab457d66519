#pragma once

#include "engine/render/draw_list.hpp"

namespace tw {

class Camera;
class Scene;
struct StudioShot;

/// What the camera sees of its scene in this frame.
DrawList ListFor(const Camera& camera);

/// Builds the shot's model in an empty scene, and frames it.
DrawList ListFor(const StudioShot& shot, Scene& studio);

}  // namespace tw
