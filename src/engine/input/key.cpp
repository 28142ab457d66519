/*
 * Turns keys into lower-case names and back. Letters and digits are found by their offset in one
 * string, which works because their scancodes run without a gap; the other keys go through a table
 * that both directions search.
 */
#include "engine/input/key.hpp"

#include <utility>

namespace tw {
namespace {

/// In the order of their scancodes, from Key::A on.
constexpr std::string_view kCharacterKeys = "abcdefghijklmnopqrstuvwxyz1234567890";

constexpr std::pair<Key, std::string_view> kNamedKeys[] = {
    {Key::Enter, "enter"},       {Key::Escape, "escape"}, {Key::Backspace, "backspace"},
    {Key::Tab, "tab"},           {Key::Space, "space"},   {Key::Home, "home"},
    {Key::PageUp, "pageup"},     {Key::Delete, "delete"}, {Key::End, "end"},
    {Key::PageDown, "pagedown"}, {Key::Right, "right"},   {Key::Left, "left"},
    {Key::Down, "down"},         {Key::Up, "up"},         {Key::Ctrl, "ctrl"},
    {Key::Shift, "shift"},
};

}  // namespace

std::string_view KeyName(Key key) {
    if (key >= Key::A && key <= Key::Digit0) {
        // Key::Digit1 is 30 and Key::A is 4, so offset 26 yields "1".
        return kCharacterKeys.substr(static_cast<size_t>(key) - static_cast<size_t>(Key::A), 1);
    }
    for (const auto& [named, name] : kNamedKeys) {
        if (named == key) return name;
    }
    return {};
}

std::optional<Key> KeyNamed(std::string_view name) {
    // The length must be checked too, since find also succeeds for an empty name and for runs such
    // as "abc".
    if (const size_t at = kCharacterKeys.find(name); name.size() == 1 && at != std::string_view::npos) {
        return static_cast<Key>(static_cast<size_t>(Key::A) + at);
    }
    for (const auto& [key, keyName] : kNamedKeys) {
        if (keyName == name) return key;
    }
    return std::nullopt;
}

}  // namespace tw
