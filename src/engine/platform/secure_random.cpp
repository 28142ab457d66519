/*
 * Draws bytes from OpenSSL's random source or, given a seed, from SHA-256 digests of the seed and
 * a running block number, and builds fractions from those bytes.
 */
#include "engine/platform/secure_random.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace tw {

Bytes SecureRandom::NextBytes(std::size_t count) {
    if (!seed_) {
        Bytes bytes(count);
        if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
            throw std::runtime_error("The system's random source failed");
        }
        return bytes;
    }
    // The extra digest lets the last block be written whole before the cut: for 40 bytes, blocks
    // land at 0 and 32.
    Bytes bytes(count + SHA256_DIGEST_LENGTH);
    for (std::size_t filled = 0; filled < count; filled += SHA256_DIGEST_LENGTH) {
        // The number runs on across calls, so the unused tail of a last block is dropped, not
        // served next.
        const std::string block = fmt::format("{}/{}", *seed_, blocksDrawn_++);
        SHA256(AsBytes(block).data(), block.size(), &bytes[filled]);
    }
    bytes.resize(count);
    return bytes;
}

double SecureRandom::NextFraction() {
    constexpr int kBytes = 6;  // Fewer bits than a double holds, so that nothing rounds up to 1.
    double value = 0;
    for (const std::uint8_t byte : NextBytes(kBytes)) value = value * 256 + byte;
    return std::ldexp(value, -8 * kBytes);
}

}  // namespace tw
