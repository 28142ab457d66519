#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/scene/system.hpp"

namespace tw {

/// A finger on the screen in this frame, in pixels from the top left.
struct Finger {
    enum class Phase { Began, Moved, Still, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;                    ///< Since the frame before.
    bool isOverInterface = false;  ///< A widget lies under it now.
    bool beganOnInterface = false;
};

/// Where typed text goes, in pixels: an input method shows its candidates beside it.
struct TypingArea {
    Vec2 corner, size;

    bool operator==(const TypingArea&) const = default;
};

/// The player's hands. A window or a script pushes events, which take effect when the next frame
/// begins. Every press lasts at least one frame, however quickly it was let go.
class Input : public System {
public:
    static Input& Current();

    // --- Feeding

    void Push(InputEvent event) { queue_.push_back(std::move(event)); }
    bool HasQueuedEvents() const { return !queue_.empty(); }

    // --- This frame

    /// In pixels, as the renderer has it.
    Vec2 ScreenSize() const;
    const std::vector<InputEvent>& Events() const { return events_; }

    /// In the order in which they came down. One that was lifted is there for that frame still.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    /// Where the mouse is, unless a real finger was used since it last moved.
    std::optional<Vec2> Hover() const { return hover_; }
    /// Whether a finger, or else the mouse, is over a widget.
    bool IsPointerOverInterface() const;

    /// Notches that the wheel turned away from the player, other than over a widget.
    float Wheel() const { return isHoverOverInterface_ ? 0 : wheel_; }
    /// Pixels by which two fingers moved apart. The wheel stands in for them.
    float Pinch() const;

    /// All keys are silent while a text field has the focus.
    bool IsDown(Key key) const { return !WasTyping() && down_[static_cast<size_t>(key)]; }
    bool WasPressed(Key key) const { return !WasTyping() && pressed_[static_cast<size_t>(key)]; }

    /// False from the touch of a real finger until the next key.
    bool IsUsingKeys() const { return isUsingKeys_; }
    /// What the player's keyboard prints on that key.
    std::string KeyLabel(Key key) const;
    /// A window knows the keyboard's layout; it answers nothing for keys without a character.
    std::function<std::string(Key)> layoutLabel;

    // --- Virtual axes, from -1 to 1, right and up being positive

    float Axis(std::string_view name) const;
    void SetAxis(std::string_view name, float value);
    /// A script's hand on the stick: unless it is 0, it counts in place of the stick's own value.
    void HoldAxis(std::string_view name, float value);

    // --- For the widgets

    /// Notes which pointers are over a widget.
    void MarkInterface(const std::function<bool(Vec2 pixel)>& isCovered);
    const std::optional<TypingArea>& Typing() const { return typing_; }
    void SetTyping(std::optional<TypingArea> area) { typing_ = area; }

    void OnInput() override;

private:
    struct AxisValue {
        float own = 0;
        float held = 0;
    };

    /// Each answers false when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent&) { return true; }
    bool WasTyping() const { return wasTyping_ || typing_; }

    std::deque<InputEvent> queue_;
    std::vector<InputEvent> events_;
    std::vector<Finger> fingers_;
    std::map<std::string, AxisValue, std::less<>> axes_;
    std::bitset<256> down_, pressed_, changed_;
    std::optional<Vec2> hover_;
    std::optional<TypingArea> typing_;
    float wheel_ = 0;
    bool isHoverOverInterface_ = false;
    bool isUsingKeys_ = true;
    bool wasTyping_ = false;  ///< When the frame began: the key that ends the typing does nothing else.
};

}  // namespace tw
