/*
 * Drains SDL's queue and turns its events into the engine's own. Pump first brings SDL's text
 * input in line with what the Input asks for, then hands each event to Translate, which pushes to
 * the Input, pauses or resumes the Runtime, or asks to quit. Positions reach the Input in pixels,
 * whether SDL gives them in points or as fractions of the window.
 */
#include "engine/host/event_pump.hpp"

#include <SDL.h>

#include "engine/host/window.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

using Kind = FingerEvent::Kind;

// Key shares SDL's numbers up to the left shift, so those are cast. The right shift and control
// and the keypad's Enter are folded into their twins, and other codes above give None.
Key KeyAt(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_RCTRL: return Key::Ctrl;
        default: return scancode <= SDL_SCANCODE_LSHIFT ? static_cast<Key>(scancode) : Key::None;
    }
}

std::string LabelInLayout(Key key) {
    if (key < Key::A || key > Key::Z) return {};
    const std::string label = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(key)));
    // Names of more than one character, or of none, give an empty label.
    return text::Length(label) == 1 ? label : "";
}

}  // namespace

EventPump::EventPump(const Window& window) : window_(window), input_(Input::Current()) {
    // Otherwise SDL would send a touch as a mouse event as well, and it would be pushed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();  // Or an input method would swallow the keys that steer.
    input_.layoutLabel = LabelInLayout;
}

void EventPump::Pump() {
    FollowTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void EventPump::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Device::Current().RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return Runtime::Current().SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Runtime::Current().SetPaused(false);
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window.event);
        case SDL_FINGERDOWN: return PushFinger(Kind::Down, event);
        case SDL_FINGERMOTION: return PushFinger(Kind::Move, event);
        case SDL_FINGERUP: return PushFinger(Kind::Up, event);
        case SDL_MOUSEMOTION: return PushMouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PushMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                             event.button.y);
        // A wheel event carries no place of its own here, so it takes the mouse's last one.
        case SDL_MOUSEWHEEL: return input_.Push(WheelEvent{event.wheel.preciseY, mouse_});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return input_.Push(
                KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN, event.key.repeat != 0});
        case SDL_TEXTINPUT: return input_.Push(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return input_.Push(TextEvent{event.edit.text, true});
        default: return;
    }
}

void EventPump::TranslateWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) Runtime::Current().SetPaused(true);
    // Each of these is taken as a sign that a minimised window is back.
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
        kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Runtime::Current().SetPaused(false);
    }
}

void EventPump::PushMouse(Kind kind, int x, int y) {
    // With 2 pixels to a point, (100, 50) becomes (200, 100).
    mouse_ = Vec2(x, y) * window_.PixelsPerPoint();
    input_.Push(FingerEvent{kind, kMouseFinger, mouse_});
}

void EventPump::PushFinger(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    // The wide id is cut to its low 31 bits, so it fits an int and is never negative.
    const auto id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    input_.Push(FingerEvent{kind, id, Vec2(finger.x, finger.y) * window_.PixelSize()});
}

void EventPump::FollowTyping() {
    const std::optional<TypingArea> before = std::exchange(typing_, input_.Typing());
    if (typing_ == before) return;
    if (!typing_) return SDL_StopTextInput();
    // SDL wants points, so the pixels are divided back and cut to whole numbers.
    const glm::ivec2 corner = typing_->corner / window_.PixelsPerPoint();
    const glm::ivec2 size = typing_->size / window_.PixelsPerPoint();
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    // A field that moves just shifts the rectangle; typing starts when there was no field before.
    if (!before) SDL_StartTextInput();
}

}  // namespace tw
