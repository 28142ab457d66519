/*
 * Turns queued finger, wheel and key events into the state that is read during a frame. OnInput
 * clears what lasts only one frame, then applies events in order until an Apply returns false;
 * that event and those behind it wait for the next call, so a quick press and release are both
 * seen. MarkInterface works on the fingers as OnInput left them, and has to run before the next
 * OnInput to catch a finger that has just begun.
 */
#include "engine/input/input.hpp"

#include <cctype>

#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

constexpr float kPinchPixelsPerNotch = 40;

constexpr std::pair<Key, std::string_view> kShortLabels[] = {
    {Key::Left, "←"}, {Key::Right, "→"}, {Key::Up, "↑"}, {Key::Down, "↓"}, {Key::Escape, "Esc"}};

}  // namespace

Input& Input::Current() {
    return Runtime::Current().Get<Input>();
}

Vec2 Input::ScreenSize() const {
    return Renderer::Current().ScreenSize();
}

// While there are fingers, where the pointer hovers no longer counts.
bool Input::IsPointerOverInterface() const {
    return fingers_.empty() ? isHoverOverInterface_ : std::ranges::any_of(fingers_, &Finger::isOverInterface);
}

float Input::Pinch() const {
    if (fingers_.size() != 2) return Wheel() * kPinchPixelsPerNotch;
    const Vec2 apart = fingers_[0].position - fingers_[1].position;
    // The distance now less the distance before this frame's moves: fingers at 0 and 130 that
    // moved by -10 and 20 were 100 apart, so the result is 30. Spreading is positive.
    return glm::length(apart) - glm::length(apart - (fingers_[0].delta - fingers_[1].delta));
}

std::string Input::KeyLabel(Key key) const {
    for (const auto& [shortened, label] : kShortLabels) {
        if (shortened == key) return std::string(label);
    }
    // The keyboard layout's label comes before the general name, but after the short labels above.
    std::string label = layoutLabel ? layoutLabel(key) : "";
    if (label.empty()) label = KeyName(key);
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

float Input::Axis(std::string_view name) const {
    const auto found = axes_.find(name);
    if (found == axes_.end()) return 0;
    // A held value hides the axis's own until it is set back to 0.
    return found->second.held != 0 ? found->second.held : found->second.own;
}

void Input::SetAxis(std::string_view name, float value) {
    axes_[std::string(name)].own = value;
}

void Input::HoldAxis(std::string_view name, float value) {
    axes_[std::string(name)].held = value;
}

void Input::MarkInterface(const std::function<bool(Vec2)>& isCovered) {
    isHoverOverInterface_ = hover_ && isCovered(*hover_);
    for (Finger& finger : fingers_) {
        finger.isOverInterface = isCovered(finger.position);
        // Fixed when the finger comes down, whereas isOverInterface follows it as it moves.
        if (finger.phase == Finger::Phase::Began) finger.beganOnInterface = finger.isOverInterface;
    }
}

void Input::OnInput() {
    // A lifted finger has been seen for its frame by now, so it can go.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.phase == Finger::Phase::Ended; });
    for (Finger& finger : fingers_) {
        finger.phase = Finger::Phase::Still;
        finger.delta = {};
    }
    events_.clear();
    pressed_.reset();
    changed_.reset();
    wheel_ = 0;
    wasTyping_ = typing_.has_value();

    while (!queue_.empty() &&
           std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
        events_.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
}

bool Input::Apply(const FingerEvent& event) {
    using Phase = Finger::Phase;
    const auto finger = std::ranges::find(fingers_, event.id, &Finger::id);
    const bool isKnown = finger != fingers_.end();
    // A finger is seen where it came down, and again where it was lifted, for a whole frame each.
    if (isKnown && (finger->phase == Phase::Began || finger->phase == Phase::Ended)) return false;

    const bool isMouse = event.id == kMouseFinger;
    // A touch leaves nothing hovering, and also ends the use of keys; the mouse does neither.
    hover_ = isMouse ? std::optional(event.position) : std::nullopt;
    isUsingKeys_ = isUsingKeys_ && isMouse;
    if (isKnown) {
        // Several moves in one frame add up.
        finger->delta += event.position - finger->position;
        finger->position = event.position;
        finger->phase = event.kind == FingerEvent::Kind::Up ? Phase::Ended : Phase::Moved;
    } else if (event.kind == FingerEvent::Kind::Down) {
        fingers_.push_back({.id = event.id, .position = event.position});
    }
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    hover_ = event.position;
    wheel_ += event.notches;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    // Events that change nothing count as applied, so that they do not hold up the queue.
    if (event.isRepeat || event.key == Key::None || down_[key] == event.isDown) return true;
    // A key changes once a frame: if it goes down and up in one batch, the release waits, and
    // down_ stays true for this frame.
    if (changed_[key]) return false;
    changed_[key] = true;
    down_[key] = pressed_[key] = event.isDown;
    // Escape is also a phone's back key, and typing there is no sign of a keyboard either.
    isUsingKeys_ = isUsingKeys_ || (event.key != Key::Escape && !typing_);
    return true;
}

}  // namespace tw
