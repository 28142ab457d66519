#pragma once

#include <chrono>
#include <condition_variable>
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

    /// `perBlock` 0 means no bound.
    explicit ConnectionWatch(unsigned perBlock);
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    /// Whether the block has room for one more connection.
    bool HasRoom(const std::string& block) const;

    /// Starts watching a connection, which must meet `deadline`; false when its block is full.
    bool Opened(const void* connection, int socket, const std::string& block, Clock::time_point deadline);
    /// Sets the connection's next deadline; Clock::time_point::max() for none.
    void Expect(const void* connection, Clock::time_point deadline);
    /// Called before the socket is closed, so that a deadline never reaches a socket reused by another.
    void Closed(const void* connection);

private:
    struct Watched {
        int socket;
        std::string block;
        Clock::time_point deadline;
    };

    void CutOverdue(std::stop_token stop);

    unsigned perBlock_;
    mutable std::mutex mutex_;
    std::unordered_map<const void*, Watched> connections_;
    std::unordered_map<std::string, unsigned> perBlockCount_;
    std::jthread cutter_;
};

}  // namespace tw::service
