/*
 * Notes where a press starts and, on release, stores the drag in pixels before running ActBtnUp,
 * so that its handler can already read DistanceDrag.
 */
#include "ui/button_ud.hpp"

#include "engine/widgets/press_area.hpp"

namespace tw {

void ButtonUD::OnCreate() {
    PressArea& area = Object().Get<PressArea>();
    area.onPress.Set(*this, [this](const Pointer& pointer) {
        posDown = pointer.position * pointer.pixelsPerUnit;
        RunAction(Callback(ActBtnDown));
    });
    area.onRelease.Set(*this, [this](const Pointer& pointer) {
        DistanceDrag = pointer.position * pointer.pixelsPerUnit - posDown;
        RunAction(Callback(ActBtnUp));
    });
}

}  // namespace tw
