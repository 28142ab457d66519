#pragma once

#include "engine/widgets/action.hpp"
#include "engine/widgets/panel.hpp"

namespace tw {

/// A handle that is dragged out of its place, and picks one of five actions by the direction in
/// which it is dropped: from straight up round either side to straight down.
class BranchCenterDragger final : public Panel {
public:
    BranchCenterDragger() { isSolid = true; }

    Action<> ActDragUpReturn, ActDragUpNose, ActDragUpRun, ActDragUpManual, ActDragUpCoffin;

    bool TakesPresses() const override { return true; }
    bool KeepsDrag() const override { return true; }
    void OnPress(const Pointer&) override { defaultPosition_ = position; }
    void OnDrag(const Pointer& pointer) override { position += pointer.delta; }
    void OnRelease(const Pointer& pointer) override;

private:
    Vec2 defaultPosition_{};
};

}  // namespace tw
