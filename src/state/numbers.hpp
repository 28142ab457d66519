#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/platform/text.hpp"

namespace tw {

/// The first `Size` numbers of a list joined by commas; empty when it has no such beginning.
template <std::size_t Size>
std::optional<std::array<int, Size>> ParseNumberList(std::string_view list) {
    const auto fields = text::Split(list, ',');
    if (fields.size() < Size) return std::nullopt;
    std::array<int, Size> numbers;
    for (std::size_t i = 0; i < Size; ++i) {
        const auto number = text::ParseInt(fields[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

/// The nearest int, for sums that numbers from strangers go into.
inline int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

inline void AddSaturating(int& total, int amount) {
    total = Saturated(std::int64_t{total} + amount);
}

}  // namespace tw
