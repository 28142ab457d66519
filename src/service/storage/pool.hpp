#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tw::service {

/// Lends each thread a database connection of its own, opening more as they are needed.
template <class Connection>
class Pool {
public:
    explicit Pool(std::string target) : target_(std::move(target)) {}

    /// A connection whose work has thrown is closed, not lent again.
    template <class Work>
    auto With(Work work) {
        std::unique_ptr<Connection> connection = Take();
        auto result = work(*connection);
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(connection));
        return result;
    }

    void CloseIdle() {
        const std::scoped_lock lock(mutex_);
        idle_.clear();
    }

private:
    std::unique_ptr<Connection> Take() {
        std::unique_lock lock(mutex_);
        if (idle_.empty()) {
            lock.unlock();
            return std::make_unique<Connection>(target_);
        }
        std::unique_ptr<Connection> connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }

    std::string target_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace tw::service
