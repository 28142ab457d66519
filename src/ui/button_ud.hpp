#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

/// Beside a PressArea: a button that acts when it is pressed and again when it is let go.
class ButtonUD final : public Component {
public:
    Callback ActBtnDown;
    Callback ActBtnUp;
    Vec2 DistanceDrag{};  ///< From the press to the release, in pixels.
    Vec2 posDown{};

    void OnCreate() override;
};

}  // namespace tw
