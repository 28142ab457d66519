#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/bytes.hpp"

namespace tw {

/// Random values that nobody can predict, for ids and secrets.
class SecureRandom {
public:
    /// With a seed the values repeat from run to run, which is for scripted runs only.
    explicit SecureRandom(std::optional<std::uint64_t> seed = {}) : seed_(seed) {}

    Bytes NextBytes(std::size_t count);

    /// Uniform in [0, 1).
    double NextFraction();

private:
    std::optional<std::uint64_t> seed_;
    std::uint64_t blocksDrawn_ = 0;
};

}  // namespace tw
