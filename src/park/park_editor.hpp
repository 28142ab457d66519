#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

/// The park of a park scene: deploys it, and lets the player edit it.
class ParkEditor final : public Component {
public:
    Vec3 TempCenter = kZero;              ///< The mean position of the placed objects.
    Handle<SceneObject> SelectTransform;  ///< The selected park object.

    /// Shows or hides the plates that let the player run up stairs.
    void ActivateRunPlate(bool isa);
};

}  // namespace tw
