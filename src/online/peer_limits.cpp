/*
 * Tests texts against fixed shapes and lengths. AsLine alone makes a changed text, and IsLine uses
 * it as its measure.
 */
#include "online/peer_limits.hpp"

#include <algorithm>

#include "bots/bots.hpp"
#include "engine/platform/text.hpp"
#include "state/trick_info.hpp"

namespace tw::peer {
namespace {

constexpr std::size_t kUserIdLength = 32;
constexpr int kHighestLevel = 20;

}  // namespace

std::string AsLine(std::string_view text, std::size_t longest) {
    std::string line = text::Left(text, longest);
    // Taken as unsigned, the bytes of non-ASCII letters rank above a space and stay.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    return line;
}

bool IsLine(std::string_view text, std::size_t longest) {
    // A text passes only if neither the cut nor the replacement would change it.
    return AsLine(text, longest) == text;
}

bool IsUserId(std::string_view text) {
    return text.size() <= kUserIdLength &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string_view::npos;
}

bool IsClassLetter(std::string_view text) {
    return text.size() == 1 && text::Contains(Bots::kClassLetters, text);
}

// One level missing, extra or out of range refuses the whole text.
bool IsTrickLevels(std::string_view text) {
    const auto levels = text::ParseInts(text);
    return levels && levels->size() == kTrickCount &&
           std::ranges::all_of(*levels, [](int level) { return level >= 0 && level <= kHighestLevel; });
}

}  // namespace tw::peer
