#pragma once

#include <functional>
#include <string>

#include "engine/widgets/press_area.hpp"

namespace tw {

/// A virtual stick: a press area whose drag works two axes. It is centred wherever the finger lands,
/// and the axes still hold their values while the release is reported.
///
/// Keys stand in for the finger. It comes down with any of them; it is lifted when `press` comes up
/// or, if that was not used, with the last direction.
class Stick : public PressArea {
public:
    struct Keys {
        Key up = Key::None, left = Key::None, down = Key::None, right = Key::None;
        Key press = Key::None;
    };

    std::string axisX, axisY;
    float reach = 100;      ///< Canvas units of drag for a deflection of 1.
    float longestDrag = 1;  ///< The most that a finger can deflect it.
    Keys keys;
    float keyDeflection = 1;
    /// While this holds, a direction key alone is a whole flick as it goes down.
    std::function<bool()> wantsFlicks;

    /// The ring that goes to the finger, and within it the knob that follows the drag.
    Handle<Widget> ring, knob;

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnInput() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    enum class Hand { None, Finger, DirectionKeys, PressKey, SpentKeys };

    void LetGo();
    void FollowKeys();
    void SteerByKeys(Vec2 direction);
    void LiftKeys();
    void Flick(Vec2 direction);
    void Deflect(Vec2 deflection);
    void Animate();

    Hand hand_ = Hand::None;
    Vec2 deflection_;  ///< Up is positive.
    Vec2 ringOffset_;
    Vec2 diagonal_;
    double diagonalAt_ = -1;
};

}  // namespace tw
