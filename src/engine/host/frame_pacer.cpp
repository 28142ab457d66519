/*
 * Counts due times from one another, not from the moment of waking, so a small delay is made up in
 * the next frame.
 */
#include "engine/host/frame_pacer.hpp"

#include <thread>
#include <utility>

namespace tw {

double FramePacer::AwaitFrame(int framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    const Seconds period(1.0 / framesPerSecond);
    const auto due = lastFrame_ + std::chrono::duration_cast<Clock::duration>(period);

    const auto now = Clock::now();
    // Over a quarter period late, about 4 ms at 60 a second, the count starts afresh from now.
    if (now > due + period / 4) return Seconds(now - std::exchange(lastFrame_, now)).count();

    std::this_thread::sleep_until(due);
    lastFrame_ = due;
    return period.count();
}

}  // namespace tw
