#pragma once

#include "engine/scene/scene_object.hpp"

namespace tw {

/// What a smoothed object did in the last step, relative to its parent.
struct SceneObject::Smoothing {
    bool isOn = true;
    Transform before;
    Transform after;

    /// The present transform, taken back by the share of that step which the frame has not reached.
    Transform Drawn(const Transform& present) const;
};

}  // namespace tw
