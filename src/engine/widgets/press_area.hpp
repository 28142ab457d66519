#pragma once

#include "engine/widgets/action.hpp"
#include "engine/widgets/panel.hpp"

namespace tw {

/// Reports one finger coming down on it, moving, and being lifted anywhere, even once it is hidden.
class PressArea : public Panel {
public:
    PressArea() { isSolid = true; }

    Action<const Pointer&> onPress, onDrag, onRelease;

    bool IsHeld() const { return isHeld_; }

    bool TakesPresses() const override { return true; }
    bool KeepsDrag() const override { return true; }

    void OnPress(const Pointer& pointer) override {
        isHeld_ = true;
        onPress(pointer);
    }

    void OnDrag(const Pointer& pointer) override { onDrag(pointer); }

    void OnRelease(const Pointer& pointer) override {
        isHeld_ = false;
        onRelease(pointer);
    }

protected:
    /// Ends the press without a report.
    void Forget() { isHeld_ = false; }

private:
    bool isHeld_ = false;
};

}  // namespace tw
