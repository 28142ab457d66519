/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and counts or cuts it by characters. UTF-32 is
 * the middle form: UTF-8 is read by TakeCharacter by way of ToUtf32, and written by
 * AppendCharacter by way of FromUtf32. Malformed input does not stop a conversion, but turns into
 * kReplacementCharacter.
 */
#include <bit>

#include "engine/platform/text.hpp"

namespace tw::text {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// The smallest character that needs this many bytes in UTF-8.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstPaired};

bool IsCharacter(char32_t value) {
    return value < kHighSurrogates || (value >= kEndOfSurrogates && value <= kLastCharacter);
}

// Takes one character off the front of the text, which must not be empty. The leading ones of the
// first byte give the length: 0xE2 is 1110 0010, so three bytes.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t value = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text, since it may begin the next
        // character: C3 41 gives a replacement and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses forms longer than needed: C0 80 decodes to 0, which is below 0x80.
    return value >= kSmallestOfLength[length] && IsCharacter(value) ? value : kReplacementCharacter;
}

void AppendCharacter(std::string& text, char32_t value) {
    int length = 1;
    while (length < 4 && value >= kSmallestOfLength[length + 1]) ++length;
    // The cast keeps only the low byte. For 0x20AC the length is 3, the marker 0x1FE0 ends in E0,
    // and the bytes are E2 82 AC.
    const int marker = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(marker | value >> 6 * (length - 1));
    for (int left = length - 2; left >= 0; --left)
        text += static_cast<char>(0x80 | (value >> 6 * left & 0x3F));
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string FromUtf32(std::u32string_view characters) {
    std::string text;
    for (const char32_t value : characters) {
        AppendCharacter(text, IsCharacter(value) ? value : kReplacementCharacter);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t value : ToUtf32(text)) {
        if (value < kFirstPaired) {
            units += static_cast<char16_t>(value);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((value - kFirstPaired) >> 10));
            // Needs no subtraction, as the low ten bits of kFirstPaired are zero.
            units += static_cast<char16_t>(kLowSurrogates + (value & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    const auto isHigh = [](char32_t value) { return value >= kHighSurrogates && value < kLowSurrogates; };
    std::u32string characters;
    for (const char32_t unit : units) {
        const bool isLow = unit >= kLowSurrogates && unit < kEndOfSurrogates;
        // D83D DE00 joins into 0x1F600. An unpaired half stays until FromUtf32 replaces it.
        if (isLow && !characters.empty() && isHigh(characters.back())) {
            characters.back() = kFirstPaired + ((characters.back() - kHighSurrogates) << 10 | (unit & 0x3FF));
        } else {
            characters += unit;
        }
    }
    return FromUtf32(characters);
}

std::size_t Length(std::string_view text) {
    return ToUtf32(text).size();
}

std::string Left(std::string_view text, std::size_t count) {
    return FromUtf32(ToUtf32(text).substr(0, count));
}

}  // namespace tw::text
