#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace tw::service {

/// The time that the bounds go by: the clock's forward movements only. When the system's clock is set back,
/// this one stays where it was and goes on from there, so that nobody who rode or edited meanwhile is told
/// that too little time has passed.
class ForwardClock {
public:
    explicit ForwardClock(std::function<std::int64_t()> clockMs) : clockMs_(std::move(clockMs)) {}

    std::int64_t Ms() {
        const std::scoped_lock lock(mutex_);
        const std::int64_t read = clockMs_();
        if (!isStarted_) {
            isStarted_ = true;
            nowMs_ = read;
        } else if (read > lastReadMs_) {
            nowMs_ += read - lastReadMs_;
        }
        lastReadMs_ = read;
        return nowMs_;
    }

private:
    std::function<std::int64_t()> clockMs_;
    std::mutex mutex_;
    bool isStarted_ = false;
    std::int64_t lastReadMs_ = 0;
    std::int64_t nowMs_ = 0;
};

}  // namespace tw::service
