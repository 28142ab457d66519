#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace tw {

/// Frames a second, of every clip and of a recording.
inline constexpr int kSampleRate = 44100;

constexpr std::int64_t FramesIn(double seconds) {
    return static_cast<std::int64_t>(seconds * kSampleRate + 0.5);
}

/// What the two speakers do at one instant, from -1 to 1.
struct AudioFrame {
    float left = 0;
    float right = 0;
};

/// A sound that can be read from any point. It is read a little at a time, and only while it is
/// heard, so a clip that is never played on a device is never made.
struct AudioClip {
    double seconds = 0;
    /// Adds the frames from `first` on to `out`, which never reaches past the clip's end.
    std::function<void(std::int64_t first, std::span<AudioFrame> out)> read;
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace tw
