/*
 * Wraps OpenSSL's SHA-256 and HMAC, giving each digest as 64 hex characters, and compares texts
 * without the timing showing where they differ.
 */
#include "engine/platform/digest.hpp"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "engine/platform/text.hpp"

namespace tw::digest {

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return text::ToHex(digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    // HMAC sets the length to the bytes it wrote, 32 for SHA-256.
    return text::ToHex(ByteView(digest, length));
}

bool SameInConstantTime(std::string_view a, std::string_view b) {
    // Sizes must match first, because CRYPTO_memcmp reads equally many bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tw::digest
