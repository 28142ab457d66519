#pragma once

#include <bit>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"

/// Texts as the bytes of the wider encodings. What is not a character reads as U+FFFD.
namespace tw::byte_text {

/// Little-endian, without a byte-order mark.
Bytes ToUtf16(std::string_view text);

std::string FromUtf16(ByteView bytes, std::endian order = std::endian::little);
std::string FromUtf32(ByteView bytes, std::endian order);

}  // namespace tw::byte_text
