#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/scene/runtime.hpp"

namespace tw::test {

using Recording = std::vector<AudioFrame>;

/// Runs frames for so long, calling `eachFrame` before each, and returns what the loopback device heard.
inline Recording Listen(Runtime& runtime, double seconds, const std::function<void()>& eachFrame = {}) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
        if (eachFrame) eachFrame();
        runtime.Frame(1.0 / 60);
    }
    return runtime.Get<Audio>().TakeRecording();
}

inline float Peak(std::span<const AudioFrame> frames) {
    float peak = 0;
    for (const auto [left, right] : frames) peak = std::max({peak, std::abs(left), std::abs(right)});
    return peak;
}

/// The root mean square.
inline double Loudness(std::span<const AudioFrame> frames) {
    double energy = 0;
    for (const AudioFrame& frame : frames) energy += frame.left * frame.left;
    return std::sqrt(energy / frames.size());
}

/// The largest step from one frame to the next. A click is one that stands out.
inline float SteepestStep(std::span<const AudioFrame> frames) {
    float steepest = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        steepest = std::max(steepest, std::abs(frames[i].left - frames[i - 1].left));
    }
    return steepest;
}

}  // namespace tw::test
