/*
 * Lays the widget tree out into shown_, from bottom to top, and searches that list for what
 * fingers, wheel and keys act on. Each input pass lays out first, then gives the shown widgets
 * their own turn, then routes fingers, wheel and keys in that order. A finger stays bound to its
 * target in presses_ from touch to lift, wherever it goes, unless a parent claims the drag.
 * Drawing lays out again, as input may have changed the tree.
 */
#include "engine/widgets/canvas.hpp"

#include <ranges>

#include "engine/input/input.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/widgets/brush.hpp"

namespace tw {

Canvas::Canvas(Scene& scene) : input_(Input::Current()), root_(scene.Create("Canvas").Add<Widget>()) {
    scene.Get<Stage>().paintOverlay = [this](Overlay& overlay) { Draw(overlay); };
}

float Canvas::PixelsPerUnit() const {
    // A 2400 x 1080 screen gives ratios of 1.25 and 1, so one pixel a unit and a canvas 2400 wide.
    // The floor of one pixel keeps the result above zero, since others divide by it.
    const Vec2 ratio = glm::max(input_.ScreenSize(), Vec2(1)) / kLeastSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return input_.ScreenSize() / PixelsPerUnit();
}

void Canvas::LayOut() {
    shown_.clear();
    const Box screen{{}, Size()};
    if (root_ && root_->IsActive()) root_->LayOut(screen, screen, shown_);
}

Widget* Canvas::SolidAt(Vec2 point) const {
    for (const Handle<Widget>& widget : shown_ | std::views::reverse) {
        if (widget && widget->isSolid && widget->VisibleBounds().Contains(point) && widget->IsShown()) {
            return widget.Get();
        }
    }
    return nullptr;
}

// Climbs through parents only, so a greyed button may pass a press to the scroll view around it
// but not to a sibling beneath it.
Widget* Canvas::TargetAt(Vec2 point) const {
    Widget* widget = SolidAt(point);
    while (widget && !widget->TakesPresses()) widget = widget->Parent();
    return widget;
}

bool Canvas::IsReachable(const Widget& widget) const {
    const Box visible = widget.VisibleBounds();
    return !visible.IsEmpty() && TargetAt(visible.Centre()) == &widget;
}

void Canvas::Draw(Overlay& overlay) {
    LayOut();
    // An empty list also covers a root that is gone or inactive, so root_ can be used below.
    if (shown_.empty()) return;
    Atlas& atlas = Runtime::Current().Get<Atlas>();
    Brush brush(overlay, atlas, PixelsPerUnit());
    root_->DrawAll(brush);
    atlas.Commit();
}

void Canvas::OnInput() {
    LayOut();
    input_.MarkInterface([this](Vec2 pixel) { return SolidAt(pixel / PixelsPerUnit()) != nullptr; });

    // A callback may lay out again, which replaces the list.
    for (const Handle<Widget>& widget : std::vector(shown_)) {
        if (widget && widget->IsShown()) Guarded([&] { widget->OnInput(); });
    }
    for (const Finger& finger : input_.Fingers()) Guarded([&] { Route(finger); });
    for (const InputEvent& event : input_.Events()) {
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            RouteWheel(wheel->position / PixelsPerUnit(), wheel->notches);
        }
    }
    RouteKeys();
}

void Canvas::Route(const Finger& finger) {
    const float density = PixelsPerUnit();
    Pointer pointer{finger.position / density, finger.position / density, finger.delta / density, density};
    if (finger.phase == Finger::Phase::Began) return Begin(finger.id, pointer);

    const auto press = std::ranges::find(presses_, finger.id, &Press::finger);
    if (press == presses_.end()) return;
    pointer.start = press->start;
    if (press->target) OfferDrag(*press, pointer);

    // The handle is copied because the entry may be erased next. It is erased before the
    // callbacks, so one that throws cannot leave it behind.
    const Handle<Widget> target = press->target;
    if (finger.phase == Finger::Phase::Ended) presses_.erase(press);
    if (!target) return;
    target->OnDrag(pointer);
    if (finger.phase == Finger::Phase::Ended) {
        target->OnRelease(pointer);
        LayOut();  // What that showed covers things for the other fingers.
    }
}

void Canvas::Begin(int finger, const Pointer& pointer) {
    Widget* target = TargetAt(pointer.position);
    const auto holdsIt = [target](const Press& press) { return press.target == target; };
    // A second finger on a widget that is already held is ignored until it lifts.
    if (!target || std::ranges::any_of(presses_, holdsIt)) return;
    presses_.push_back({finger, target, pointer.start});
    target->OnPress(pointer);
}

void Canvas::OfferDrag(Press& press, const Pointer& pointer) {
    if (press.target->KeepsDrag()) return;
    for (Widget* around = press.target->Parent(); around; around = around->Parent()) {
        if (!around->ClaimsDrag(pointer)) continue;
        // The old target gets a cancel and no release, so a button does not tap when a scroll
        // starts on it.
        std::exchange(press.target, around)->OnCancel();
        around->OnPress(pointer);
        return;
    }
}

void Canvas::RouteWheel(Vec2 point, float notches) {
    Widget* widget = SolidAt(point);
    while (widget && !widget->OnWheel(notches)) widget = widget->Parent();
}

void Canvas::RouteKeys() {
    // One widget at most, or a key that answers a question would answer the next one too.
    for (const Handle<Widget>& widget : shown_ | std::views::reverse) {
        if (widget && input_.WasPressed(widget->key) && IsReachable(*widget)) {
            // The handle is copied, since OnKey may lay out again and so empty the list it came
            // from.
            return Guarded([target = widget] { target->OnKey(); });
        }
    }
}

}  // namespace tw
