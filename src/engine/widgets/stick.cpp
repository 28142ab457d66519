#include "engine/widgets/stick.hpp"

#include <array>

#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/canvas.hpp"

namespace tw {
namespace {

// Two keys never come up together: a flick this soon after a diagonal still means the diagonal.
constexpr double kDiagonalGraceSeconds = 0.08;
constexpr float kEasePerSecond = 28;
constexpr float kHeldKnobScale = 0.9f;

Vec2 AtMostUnit(Vec2 v) {
    return v / std::max(1.f, glm::length(v));
}

}  // namespace

void Stick::OnPress(const Pointer& pointer) {
    const bool wasHeld = IsHeld();
    hand_ = Hand::Finger;
    ringOffset_ = pointer.start - Bounds().Centre();
    Deflect({});
    if (!wasHeld) PressArea::OnPress(pointer);
}

void Stick::OnDrag(const Pointer& pointer) {
    if (IsShown() && scale != 0)
        Deflect(AtMostUnit((pointer.position - pointer.start) * Vec2(1, -1) / reach));
    PressArea::OnDrag(pointer);
}

void Stick::OnRelease(const Pointer& pointer) {
    hand_ = Hand::None;
    PressArea::OnRelease(pointer);
    ringOffset_ = {};
    Deflect({});
}

void Stick::OnInput() {
    if (hand_ != Hand::Finger) FollowKeys();
    Animate();
}

void Stick::OnFrame() {
    if (scale == 0) LetGo();
}

void Stick::OnDisable() {
    LetGo();
}

/// Out of reach it steers nothing. A finger is still reported when it is lifted; keys are not.
void Stick::LetGo() {
    if (hand_ != Hand::Finger) {
        hand_ = Hand::None;
        Forget();
    }
    Deflect({});
}

void Stick::FollowKeys() {
    const Input& input = Input::Current();
    const auto amount = [&input](Key which) { return input.IsDown(which) ? 1.f : 0.f; };
    const Vec2 direction{amount(keys.right) - amount(keys.left), amount(keys.up) - amount(keys.down)};
    const bool isSteered = amount(keys.right) + amount(keys.left) + amount(keys.up) + amount(keys.down) > 0;
    // Only a fresh press counts: the key may still be down from answering a dialog.
    const bool isPressed = hand_ == Hand::PressKey ? input.IsDown(keys.press) : input.WasPressed(keys.press);

    // Directions that are still down after a lift do nothing until some key is pressed anew.
    const bool isFresh =
        std::ranges::any_of(std::array{keys.up, keys.left, keys.down, keys.right, keys.press},
                            [&input](Key which) { return input.WasPressed(which); });
    if (hand_ == Hand::SpentKeys && isFresh) hand_ = Hand::None;
    if (hand_ == Hand::SpentKeys || (hand_ == Hand::None && !isSteered && !isPressed)) return;
    if (!GetCanvas().IsReachable(*this)) return LetGo();

    const bool isLifted = !isPressed && (hand_ == Hand::PressKey || !isSteered);
    if (isLifted) return LiftKeys();
    if (hand_ == Hand::None) PressArea::OnPress({});
    hand_ = isPressed ? Hand::PressKey : Hand::DirectionKeys;
    SteerByKeys(direction);
}

void Stick::SteerByKeys(Vec2 direction) {
    Deflect(AtMostUnit(direction));
    if (direction.x == 0 || direction.y == 0) return;
    diagonal_ = deflection_;
    diagonalAt_ = Time::Real();
}

void Stick::LiftKeys() {
    if (Time::Real() - diagonalAt_ < kDiagonalGraceSeconds) Deflect(diagonal_);
    OnRelease({});
    hand_ = Hand::SpentKeys;
}

void Stick::Deflect(Vec2 deflection) {
    deflection_ = deflection;
    Input::Current().SetAxis(axisX, deflection.x);
    Input::Current().SetAxis(axisY, deflection.y);
}

void Stick::Animate() {
    if (!ring || !knob) return;
    const Input& input = Input::Current();
    const float ease = 1 - std::exp(-kEasePerSecond * Time::RealDelta());
    ring->position = Lerp(ring->position, ringOffset_, ease);
    knob->position = Lerp(knob->position, Vec2(input.Axis(axisX), -input.Axis(axisY)) * reach, ease);
    knob->scale = Lerp(knob->scale, IsHeld() ? kHeldKnobScale : 1.f, ease);
}

}  // namespace tw
