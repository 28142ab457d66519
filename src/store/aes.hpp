#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/platform/bytes.hpp"

/// The cipher of both store formats: AES-256 in CBC mode with PKCS7 padding, whose initialisation
/// vector is the first half of its key. It keeps a save from being edited by hand and no more.
namespace tw::aes {

using Key = std::array<std::uint8_t, 32>;

/// PBKDF2 with HMAC-SHA1. Slow on purpose.
Key DeriveKey(std::string_view password, ByteView salt);

Bytes Encrypt(ByteView plain, const Key& key);

/// Throws CryptoError when the length or the padding is wrong.
Bytes Decrypt(ByteView cipher, const Key& key);

}  // namespace tw::aes
