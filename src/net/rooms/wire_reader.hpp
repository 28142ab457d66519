#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tw::rooms {

/// Takes numbers and texts from untrusted bytes. The first fault sticks: from then on every read
/// gives zero or nothing, so a caller reads a whole message and asks once whether it was sound.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    /// A little-endian number of 1 to 4 bytes.
    std::uint32_t Unsigned(std::size_t bytes);
    /// A byte that must be below `count`.
    std::size_t Choice(std::size_t count);
    float FiniteFloat();
    std::string Text(std::size_t maxBytes);

    bool Failed() const { return failed_; }
    /// Everything was read, and nothing was wrong with it.
    bool Finished() const { return !failed_ && rest_.empty(); }

private:
    /// Returns whether all is still well.
    bool Require(bool condition);
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> rest_;
    bool failed_ = false;
};

}  // namespace tw::rooms
