#pragma once

#include "skater/sensors/skater_trigger.hpp"

namespace tw {

/// On a warp gate's trigger.
class WarpCol final : public SkaterTrigger {
public:
    /// Where it leads. If empty, the partner is looked up in `DB.WarpPositions`.
    Handle<SceneObject> ToWarp;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace tw
