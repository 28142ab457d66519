/*
 * Tracks a press from touch to lift and turns it into onTap, and keeps the hover and sunk state
 * that Restyle and Draw read. Each drag decides afresh whether the finger still counts, and a
 * release taps only if the last drag did. A key taps at once, without a hold.
 */
#include "engine/widgets/button.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/brush.hpp"
#include "engine/widgets/canvas.hpp"

namespace tw {
namespace {

constexpr float kSlipUnits = 24;  // A finger may slip this far off a button and still tap it.
constexpr float kSpringSeconds = 0.14f;
constexpr Color kPressedTint{0.78f, 0.8f, 0.86f, 1};
constexpr Color kGreyedTint{0.7f, 0.7f, 0.75f, 0.5f};
constexpr Color kHoverSheen = kWhite.WithAlpha(0.1f);

}  // namespace

void Button::OnDrag(const Pointer& pointer) {
    isHeld_ = VisibleBounds().Grown(kSlipUnits).Contains(pointer.position);
    if (isHeld_) sunk_ = 1;
}

void Button::OnRelease(const Pointer& pointer) {
    // Clearing the flag first means onTap runs with the button already let go.
    if (!std::exchange(isHeld_, false)) return;
    // It may have been hidden or covered while the finger lay on it.
    if (GetCanvas().TargetAt(pointer.start) == this || GetCanvas().IsReachable(*this)) onTap();
}

void Button::OnKey() {
    sunk_ = 1;
    onTap();
}

void Button::OnInput() {
    // At 0.035 s a frame, each frame takes off 0.035 / 0.14 = 0.25, so it is back up in four.
    if (!isHeld_) sunk_ = std::max(0.f, sunk_ - Time::RealDelta() / kSpringSeconds);
    const Canvas& canvas = GetCanvas();
    const std::optional<Vec2> mouse = Input::Current().Hover();
    // With no mouse the point falls left of and above the screen, whose corner is 0, 0.
    const Vec2 point = mouse.value_or(Vec2(-1)) / canvas.PixelsPerUnit();
    isHovered_ = Bounds().Contains(point) && canvas.TargetAt(point) == this;
}

void Button::OnDisable() {
    isHovered_ = false;
    sunk_ = 0;
}

void Button::Restyle(Brush& brush) const {
    if (!isInteractable) return brush.Tint(kGreyedTint);
    if (pressedScale == 1) return;
    brush.Transform(Bounds().Centre(), Lerp(1.f, pressedScale, sunk_));
    brush.Tint(Mix(kWhite, kPressedTint, sunk_));
}

void Button::Draw(Brush& brush) const {
    const Skin& worn = isSelected ? selectedSkin : skin;
    brush.DrawSkin(Bounds(), worn);
    if (isHovered_ && pressedScale != 1) {
        brush.DrawSkin(Bounds(), {.fill = kHoverSheen, .radius = worn.radius, .slant = worn.slant});
    }
}

}  // namespace tw
