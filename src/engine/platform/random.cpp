/*
 * Steps a 64-bit state and scrambles the result; a draw takes one step, but an empty integer range
 * takes none.
 */
#include "engine/platform/random.hpp"

namespace tw {

std::uint64_t Random::Bits() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int Random::Range(int from, int to) {
    if (to <= from) return from;
    // Widened first, since `to - from` can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Bits() % span));
}

Random& Rng() {
    static Random generator;
    return generator;
}

}  // namespace tw
