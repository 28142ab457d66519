#pragma once

#include <string>
#include <string_view>

namespace tw::digest {

/// SHA-256 of the text, in lower-case hex.
std::string Sha256Hex(std::string_view text);

/// HMAC-SHA-256 of the message under the key, in lower-case hex.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

/// Whether two texts are the same, taking as long wherever they first differ.
bool SameInConstantTime(std::string_view a, std::string_view b);

}  // namespace tw::digest
