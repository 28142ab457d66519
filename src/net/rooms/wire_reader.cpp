#include "net/rooms/wire_reader.hpp"

#include <bit>
#include <cmath>

namespace tw::rooms {
namespace {

bool IsUtf8(std::span<const std::uint8_t> text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    while (!text.empty()) {
        const std::size_t length = std::countl_one(text[0]);
        if (length == 1 || length > 4 || length > text.size()) return false;
        char32_t point = text[0] & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            if (std::countl_one(text[i]) != 1) return false;
            point = point << 6 | (text[i] & 0x3F);
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (point < kSmallestOfLength[length] || point > 0x10FFFF || surrogate) return false;
        text = text.subspan(length == 0 ? 1 : length);
    }
    return true;
}

}  // namespace

std::uint32_t WireReader::Unsigned(std::size_t bytes) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const std::uint32_t byte : Take(bytes)) {
        number |= byte << shift;
        shift += 8;
    }
    return number;
}

std::size_t WireReader::Choice(std::size_t count) {
    const std::size_t choice = Unsigned(1);
    return Require(choice < count) ? choice : 0;
}

float WireReader::FiniteFloat() {
    const auto number = std::bit_cast<float>(Unsigned(4));
    return Require(std::isfinite(number)) ? number : 0;
}

std::string WireReader::Text(std::size_t maxBytes) {
    const auto text = Take(Unsigned(2));
    if (!Require(text.size() <= maxBytes && IsUtf8(text))) return {};
    return {text.begin(), text.end()};
}

bool WireReader::Require(bool condition) {
    failed_ = failed_ || !condition;
    return !failed_;
}

std::span<const std::uint8_t> WireReader::Take(std::size_t count) {
    if (!Require(count <= rest_.size())) return {};
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

}  // namespace tw::rooms
