#include "store/guid.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/platform/secure_random.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

constexpr std::string_view kHyphenated = "........-....-....-....-............";

/// A dot stands for a hexadecimal digit.
constexpr std::string_view kLayouts[] = {
    kHyphenated,
    "................................",
    "{........-....-....-....-............}",
    "(........-....-....-....-............)",
    "{0x........,0x....,0x....,{0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..}}",
};

/// Turns the stored order into the written one, and back.
Guid SwapGroups(Guid guid) {
    const auto first = guid.bytes.begin();
    std::reverse(first, first + 4);
    std::reverse(first + 4, first + 6);
    std::reverse(first + 6, first + 8);
    return guid;
}

std::optional<Guid> ParseAs(std::string_view layout, std::string_view text) {
    if (layout.size() != text.size()) return std::nullopt;
    Guid guid;
    auto byte = guid.bytes.begin();
    for (std::size_t at = 0; at < layout.size();) {
        if (layout[at] == '.') {
            const char* digits = text.data() + at;
            if (std::from_chars(digits, digits + 2, *byte++, 16).ptr != digits + 2) return std::nullopt;
            at += 2;
        } else {
            if (layout[at] != text[at]) return std::nullopt;
            ++at;
        }
    }
    return SwapGroups(guid);
}

}  // namespace

Guid Guid::Random() {
    Guid guid = FromBytes(SecureRandom().NextBytes(sizeof bytes));
    guid.bytes[7] = (guid.bytes[7] & 0x0F) | 0x40;  // Version 4,
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // variant 1.
    return guid;
}

Guid Guid::FromBytes(ByteView bytes) {
    Guid guid;
    if (bytes.size() != guid.bytes.size()) throw std::invalid_argument("A GUID has 16 bytes");
    std::ranges::copy(bytes, guid.bytes.begin());
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const std::string lower = text::ToLower(text::Trim(text));
    for (const std::string_view layout : kLayouts) {
        if (const auto guid = ParseAs(layout, lower)) return guid;
    }
    return std::nullopt;
}

std::string Guid::ToText() const {
    const std::string digits = text::ToHex(SwapGroups(*this).bytes);
    auto digit = digits.begin();
    std::string result(kHyphenated);
    for (char& place : result) {
        if (place == '.') place = *digit++;
    }
    return result;
}

}  // namespace tw
