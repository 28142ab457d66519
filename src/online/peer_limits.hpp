#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What the game believes of the texts that other devices send.
namespace tw::peer {

inline constexpr std::size_t kLongestName = 40;  ///< In characters.
inline constexpr std::size_t kLongestChatLine = 40;

/// The text on one line and within so many characters: what a sender makes of its own.
std::string AsLine(std::string_view text, std::size_t longest);
bool IsLine(std::string_view text, std::size_t longest);

/// Small letters and digits. A stand-in opponent's is empty.
bool IsUserId(std::string_view text);
bool IsClassLetter(std::string_view text);
/// A computer skater's level of each trick.
bool IsTrickLevels(std::string_view text);

}  // namespace tw::peer
