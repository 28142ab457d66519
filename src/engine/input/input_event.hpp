#pragma once

#include <string>
#include <variant>

#include "engine/input/key.hpp"
#include "engine/math/math.hpp"

// What a window or a script reports. Positions are pixels from the top left of the screen.
namespace tw {

/// The mouse is the finger with this id, down while its left button is.
inline constexpr int kMouseFinger = -1;

struct FingerEvent {
    /// A move of the mouse while it is up only says where it hovers.
    enum class Kind { Down, Move, Up };

    Kind kind;
    int id;
    Vec2 position;
};

struct WheelEvent {
    float notches;  ///< Positive away from the player: scrolls up, zooms in.
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool isDown;
    bool isRepeat = false;
};

struct TextEvent {
    std::string text;
    bool isComposing = false;  ///< The input method's unfinished text, which replaces the one before.
};

using InputEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace tw
