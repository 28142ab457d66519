#pragma once

#include "engine/scene/component.hpp"

namespace tw {

/// On a trigger of the slack wire: lets a skater sink with the wire.
class WireGapCol final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
