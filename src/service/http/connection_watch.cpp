#include "service/http/connection_watch.hpp"

#include <sys/socket.h>

namespace tw::service {
namespace {

constexpr std::chrono::milliseconds kCheckInterval{200};

}  // namespace

ConnectionWatch::ConnectionWatch(unsigned perBlock)
    : perBlock_(perBlock), cutter_([this](std::stop_token stop) { CutOverdue(stop); }) {}

bool ConnectionWatch::HasRoom(const std::string& block) const {
    if (perBlock_ == 0) return true;
    const std::scoped_lock lock(mutex_);
    const auto count = perBlockCount_.find(block);
    return count == perBlockCount_.end() || count->second < perBlock_;
}

bool ConnectionWatch::Opened(const void* connection, int socket, const std::string& block,
                             Clock::time_point deadline) {
    const std::scoped_lock lock(mutex_);
    unsigned& count = perBlockCount_[block];
    ++count;
    connections_[connection] = {socket, block, deadline};
    return perBlock_ == 0 || count <= perBlock_;
}

void ConnectionWatch::Expect(const void* connection, Clock::time_point deadline) {
    const std::scoped_lock lock(mutex_);
    const auto watched = connections_.find(connection);
    if (watched != connections_.end()) watched->second.deadline = deadline;
}

void ConnectionWatch::Closed(const void* connection) {
    const std::scoped_lock lock(mutex_);
    const auto watched = connections_.find(connection);
    if (watched == connections_.end()) return;
    const auto count = perBlockCount_.find(watched->second.block);
    if (--count->second == 0) perBlockCount_.erase(count);
    connections_.erase(watched);
}

void ConnectionWatch::CutOverdue(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, kCheckInterval, [&] { return stop.stop_requested(); })) {
        const Clock::time_point now = Clock::now();
        for (auto& [connection, watched] : connections_) {
            if (watched.deadline > now) continue;
            // The server's own thread sees the end of the stream and closes the connection as usual.
            shutdown(watched.socket, SHUT_RDWR);
            watched.deadline = Clock::time_point::max();
        }
    }
}

}  // namespace tw::service
