#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bytes.hpp"

/// Text is UTF-8 throughout the game, and nothing here depends on the locale.
namespace tw::text {

/// Empty fields are kept: "" has one field and "a,,b" has three.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(std::span<const std::string> fields, std::string_view separator);
std::string Join(std::span<const int> numbers, std::string_view separator);

/// Without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

/// Only ASCII letters change.
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text must be one finite decimal number that fits the type. White space around it and
/// a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "3,-1,4" as numbers; empty when any field is not one.
std::optional<std::vector<int>> ParseInts(std::string_view text, char separator = ',');

/// Stands in for whatever is not a character in the conversions below.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// In characters, not bytes.
std::size_t Length(std::string_view text);

/// The first `count` characters, or all when there are fewer.
std::string Left(std::string_view text, std::size_t count);

/// The standard alphabet, padded with '=', on one line.
std::string ToBase64(ByteView bytes);

/// White space is skipped. Empty when the rest is not well-formed Base64.
std::optional<Bytes> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

}  // namespace tw::text
