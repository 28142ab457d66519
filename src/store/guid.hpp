#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"

namespace tw {

struct Guid {
    /// In the order in which GUIDs are stored: the first three groups have their low byte first.
    std::array<std::uint8_t, 16> bytes{};

    static Guid Random();

    /// Throws std::invalid_argument unless there are exactly 16.
    static Guid FromBytes(ByteView bytes);

    /// Takes 32 digits, plain or hyphenated, the latter in braces or parentheses too, and {0x…,{0x…}}.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower-case digits, grouped 8-4-4-4-12.
    std::string ToText() const;

    bool operator==(const Guid&) const = default;
};

}  // namespace tw
