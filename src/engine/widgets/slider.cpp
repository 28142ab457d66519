/*
 * Turns a finger's position into a share of the line between PointAt(0) and PointAt(1), and that
 * share into a value. Draw goes the other way along the same line, from the value to the knob.
 */
#include "engine/widgets/slider.hpp"

#include "engine/widgets/brush.hpp"

namespace tw {
namespace {

constexpr float kHeldKnobScale = 1.2f;

Box Bar(Vec2 from, Vec2 to, float width) {
    return Box{glm::min(from, to), glm::max(from, to)}.Grown(width / 2);
}

}  // namespace

void Slider::SetValue(float value) {
    // The upper limit is never below minValue, as std::clamp needs its limits in order.
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
}

void Slider::OnPress(const Pointer& pointer) {
    isHeld_ = true;
    onPress();
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Vec2 from = PointAt(0), along = PointAt(1) - from;
    // Projects the finger onto the line: 100 along a line of 400 gives 100 x 400 / 160000 = 0.25.
    // SetValue cuts off what lies past the ends.
    const float share = glm::dot(pointer.position - from, along) / std::max(1.f, glm::dot(along, along));
    const float before = value_;
    SetValue(Lerp(minValue, maxValue, share));
    if (value_ != before) onChange(value_);
}

void Slider::OnRelease(const Pointer&) {
    isHeld_ = false;
    onRelease();
}

Vec2 Slider::PointAt(float share) const {
    const Vec2 travel = Bounds().Size() - knobSize;
    // Upwards is negative, since y runs down.
    const Vec2 along = travel.x >= travel.y ? Vec2(travel.x, 0) : Vec2(0, -travel.y);
    return Bounds().Centre() + along * (share - 0.5f);
}

void Slider::Draw(Brush& brush) const {
    const Vec2 point =
        PointAt(maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0);
    brush.DrawSkin(Bar(PointAt(0), PointAt(1), trackWidth), track);
    brush.DrawSkin(Bar(PointAt(0), point, trackWidth), filled);
    brush.DrawSkin(Box::Around(point, Vec2(knobSize * (isHeld_ ? kHeldKnobScale : 1))), knob);
}

}  // namespace tw
