#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

/// A place on the keyboard, named after what a US layout prints there. The values are USB scancodes.
enum class Key : std::uint8_t {
    // clang-format off
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    Ctrl = 224, Shift,
    // clang-format on
};

/// In lower case: "w", "1", "space", "escape", "left".
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace tw
