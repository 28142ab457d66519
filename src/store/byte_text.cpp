#include "store/byte_text.hpp"

#include "engine/platform/text.hpp"

namespace tw::byte_text {
namespace {

template <class Unit>
std::basic_string<Unit> ReadUnits(ByteView bytes, std::endian order) {
    constexpr std::size_t kSize = sizeof(Unit);
    std::basic_string<Unit> units;
    for (; bytes.size() >= kSize; bytes = bytes.subspan(kSize)) {
        Unit unit = 0;
        for (std::size_t i = 0; i < kSize; ++i) {
            unit = unit << 8 | bytes[order == std::endian::big ? i : kSize - 1 - i];
        }
        units += unit;
    }
    if (!bytes.empty()) units += static_cast<Unit>(text::kReplacementCharacter);
    return units;
}

}  // namespace

Bytes ToUtf16(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : text::ToUtf16(text)) {
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16(ByteView bytes, std::endian order) {
    return text::FromUtf16(ReadUnits<char16_t>(bytes, order));
}

std::string FromUtf32(ByteView bytes, std::endian order) {
    return text::FromUtf32(ReadUnits<char32_t>(bytes, order));
}

}  // namespace tw::byte_text
