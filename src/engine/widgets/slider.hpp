#pragma once

#include "engine/widgets/action.hpp"
#include "engine/widgets/panel.hpp"

namespace tw {

/// A value that a finger drags along the widget's longer side: to the right, or upwards.
class Slider : public Widget {
public:
    Slider() { isSolid = true; }

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

    /// The player has moved it. SetValue does not report.
    Action<float> onChange;
    Action<> onPress, onRelease;

    Skin track, filled, knob;
    float trackWidth = 16, knobSize = 56;

    float Value() const { return value_; }
    void SetValue(float value);
    bool IsHeld() const { return isHeld_; }

    bool TakesPresses() const override { return true; }
    bool KeepsDrag() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void Draw(Brush& brush) const override;

private:
    /// Where the knob's centre is at that share of the range.
    Vec2 PointAt(float share) const;

    float value_ = 0;
    bool isHeld_ = false;
};

}  // namespace tw
