#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace tw::service {

/// Keeps each connection to a deadline that no trickle of bytes can push back, and counts the
/// connections of each address block. Any thread may call it.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// One connection, from its opening to its closing.
    class Watched {
    public:
        /// Clock::time_point::max() for none. It takes no lock, as it is set for every request.
        void Expect(Clock::time_point deadline) {
            deadline_.store(deadline.time_since_epoch().count(), std::memory_order_relaxed);
        }

    private:
        friend class ConnectionWatch;
        Watched(int socket, std::string block) : socket_(socket), block_(std::move(block)) {}

        const int socket_;
        const std::string block_;
        std::atomic<Clock::rep> deadline_{Clock::time_point::max().time_since_epoch().count()};
    };

    /// `perBlock` 0 means no bound; otherwise a block also holds at most a quarter of the slots still free
    /// of `total`, so that a few crowded blocks never leave the server with no slot for a new one.
    ConnectionWatch(unsigned perBlock, unsigned total);

    /// Whether the block has room for one more connection.
    bool HasRoom(const std::string& block) const;

    /// Starts watching a connection; null when its block is full, and then the connection is cut.
    Watched* Opened(int socket, const std::string& block, Clock::time_point deadline);
    /// Called before the socket is closed, so that a deadline never reaches a socket reused by another.
    void Closed(Watched* connection);

private:
    bool Admits(const std::string& block) const;  ///< With the lock held.
    void CutOverdue(std::stop_token stop);

    unsigned perBlock_;
    unsigned total_;
    mutable std::mutex mutex_;
    std::unordered_map<Watched*, std::unique_ptr<Watched>> connections_;
    std::unordered_map<std::string, unsigned> perBlockCount_;
    std::jthread cutter_;
};

}  // namespace tw::service
