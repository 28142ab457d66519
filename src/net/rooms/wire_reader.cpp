/*
 * Decodes numbers, choices, floats and texts from a byte span. Bytes leave the unread rest through
 * Take, and checks go through Require, which latches the first failure.
 */
#include "net/rooms/wire_reader.hpp"

#include <bit>
#include <cmath>

#include "engine/platform/text.hpp"

namespace tw::rooms {

std::uint32_t WireReader::Unsigned(std::size_t bytes) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const std::uint32_t byte : Take(bytes)) {
        // The bytes 34 12 in hex give 0x34 | 0x12 << 8 = 0x1234. A fifth byte would shift by 32,
        // which is undefined.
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
    const auto bytes = Take(Unsigned(2));
    std::string read(bytes.begin(), bytes.end());
    // Only sound UTF-8 comes back from the conversion unchanged.
    if (!Require(read.size() <= maxBytes && text::FromUtf32(text::ToUtf32(read)) == read)) return {};
    return read;
}

bool WireReader::Require(bool condition) {
    failed_ = failed_ || !condition;
    return !failed_;
}

std::span<const std::uint8_t> WireReader::Take(std::size_t count) {
    // Checked before the cut, because first and subspan require the count to be within the span.
    if (!Require(count <= rest_.size())) return {};
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

}  // namespace tw::rooms
