#pragma once

#include "engine/scene/component.hpp"

namespace tw {

/// Beside a MeshRenderer: makes its material fade in and out, in white.
class BlinkCursor final : public Component {
public:
    float alp = 0;
    bool isup = false;

    void OnFrame() override;
};

}  // namespace tw
