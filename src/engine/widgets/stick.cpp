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
constexpr float kFarthestKnob = 1.3f;

Vec2 AtMost(float length, Vec2 v) {
    return v / std::max(1.f, glm::length(v) / length);
}

/// Where the keys point that pass a test, such as `Input::IsDown`.
Vec2 DirectionOf(const Stick::Keys& keys, bool (Input::*test)(Key) const) {
    const auto amount = [test](Key which) { return (Input::Current().*test)(which) ? 1.f : 0.f; };
    return {amount(keys.right) - amount(keys.left), amount(keys.up) - amount(keys.down)};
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
        Deflect(AtMost(longestDrag, (pointer.position - pointer.start) * Vec2(1, -1) / reach));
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
    const bool isSteered = std::ranges::any_of(std::array{keys.up, keys.left, keys.down, keys.right},
                                               [&input](Key which) { return input.IsDown(which); });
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
    if (hand_ == Hand::None) {
        const bool isFlick = !isPressed && wantsFlicks && wantsFlicks();
        PressArea::OnPress({});
        if (isFlick) return Flick(DirectionOf(keys, &Input::WasPressed));
    }
    hand_ = isPressed ? Hand::PressKey : Hand::DirectionKeys;
    SteerByKeys(DirectionOf(keys, &Input::IsDown));
}

void Stick::SteerByKeys(Vec2 direction) {
    Deflect(AtMost(1, direction) * keyDeflection);
    if (direction.x == 0 || direction.y == 0) return;
    diagonal_ = deflection_;
    diagonalAt_ = Time::Real();
}

void Stick::LiftKeys() {
    if (Time::Real() - diagonalAt_ < kDiagonalGraceSeconds) Deflect(diagonal_);
    OnRelease({});
    hand_ = Hand::SpentKeys;
}

void Stick::Flick(Vec2 direction) {
    SteerByKeys(direction);
    LiftKeys();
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
    const Vec2 shown = AtMost(kFarthestKnob, {input.Axis(axisX), -input.Axis(axisY)});
    knob->position = Lerp(knob->position, shown * reach, ease);
    knob->scale = Lerp(knob->scale, IsHeld() ? kHeldKnobScale : 1.f, ease);
}

}  // namespace tw
