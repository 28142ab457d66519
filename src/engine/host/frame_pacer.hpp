#pragma once

#include <chrono>

namespace tw {

/// Holds frames to a rate by the clock, whatever the monitor's.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and tells how many seconds that frame covers. While the
    /// game keeps up this is exactly one period, so the sleep's jitter never shows as uneven motion.
    double AwaitFrame(int framesPerSecond);

    /// After loading: the time that has passed is not made up for.
    void Restart() { lastFrame_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace tw
