#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace tw::service {

/// The time that the bounds go by: the system clock's forward movements, and across a step back, the time
/// that a steady clock saw pass. When the system's clock is set back, this one goes on from where it was by
/// the time that really passed, so that nobody who rode or edited meanwhile is told that too little time has
/// passed.
class ForwardClock {
public:
    static std::int64_t SteadyMs() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    explicit ForwardClock(std::function<std::int64_t()> clockMs,
                          std::function<std::int64_t()> steadyMs = SteadyMs)
        : clockMs_(std::move(clockMs)), steadyMs_(std::move(steadyMs)) {}

    std::int64_t Ms() {
        const std::scoped_lock lock(mutex_);
        const std::int64_t read = clockMs_(), steady = steadyMs_();
        if (!isStarted_) {
            isStarted_ = true;
            nowMs_ = read;
        } else if (read > lastReadMs_) {
            nowMs_ += read - lastReadMs_;
        } else if (read < lastReadMs_) {
            // Only then: two clocks that are both followed all the time would add up their differences.
            nowMs_ += std::max<std::int64_t>(steady - lastSteadyMs_, 0);
        }
        lastReadMs_ = read;
        lastSteadyMs_ = steady;
        return nowMs_;
    }

private:
    std::function<std::int64_t()> clockMs_, steadyMs_;
    std::mutex mutex_;
    bool isStarted_ = false;
    std::int64_t lastReadMs_ = 0, lastSteadyMs_ = 0;
    std::int64_t nowMs_ = 0;
};

}  // namespace tw::service
