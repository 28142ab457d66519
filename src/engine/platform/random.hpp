#pragma once

#include <cstdint>

namespace tw {

/// A small seeded generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Bits();

    /// From 0 up to 1.
    float Value();

    float Range(float from, float to) { return from + (to - from) * Value(); }

    /// `from` is included and `to` is not; an empty range gives `from`.
    int Range(int from, int to);

private:
    std::uint64_t state_;
};

/// The one generator of the game's rules. Whatever only decorates (textures, particles) keeps a
/// Random of its own, so that a run is the same whether or not it is drawn.
Random& Rng();

}  // namespace tw
