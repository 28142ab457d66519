#pragma once

#include "engine/scene/component.hpp"

namespace tw {

/// The trigger at one end of the board. What it touches decides the name of a slide.
class NoseTailCol final : public Component {
public:
    bool IsTouched = false;      ///< It met a grind line within the last second.
    bool IsTouchObject = false;  ///< It met a park object just now.

    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

private:
    float cnt_ = 0;
    float cntObj_ = 0;
};

}  // namespace tw
