/*
 * Cuts connections whose deadline has passed and admits new ones by how many their block already
 * holds. Opened puts a connection on record and Closed takes it off, while a separate thread scans
 * them all about every 200 milliseconds. The mutex guards both maps; deadlines are atomics, so
 * they can be moved during a scan.
 */
#include "service/http/connection_watch.hpp"

#include <condition_variable>

#include <sys/socket.h>

namespace tw::service {
namespace {

constexpr std::chrono::milliseconds kCheckInterval{200};
/// A block may hold no more than one in this many of the slots still free.
constexpr unsigned kShareOfFree = 4;

}  // namespace

// The thread uses the mutex and the map from its start, so cutter_ must stay the last member:
// built after them, and stopped and joined before they go.
ConnectionWatch::ConnectionWatch(unsigned perBlock, unsigned total)
    : perBlock_(perBlock), total_(total), cutter_([this](std::stop_token stop) { CutOverdue(stop); }) {}

bool ConnectionWatch::HasRoom(const std::string& block) const {
    if (perBlock_ == 0) return true;
    const std::scoped_lock lock(mutex_);
    return Admits(block);
}

bool ConnectionWatch::Admits(const std::string& block) const {
    if (perBlock_ == 0) return true;
    const auto count = perBlockCount_.find(block);
    const std::size_t ofBlock = count == perBlockCount_.end() ? 0 : count->second;
    // An unsigned difference would wrap. With 96 slots free, a block with 23 connections gets
    // another, as 92 < 96, and one with 24 does not.
    const std::size_t free = total_ > connections_.size() ? total_ - connections_.size() : 0;
    return ofBlock < perBlock_ && ofBlock * kShareOfFree < free;
}

ConnectionWatch::Watched* ConnectionWatch::Opened(int socket, const std::string& block,
                                                  Clock::time_point deadline) {
    const std::scoped_lock lock(mutex_);
    if (!Admits(block)) {
        shutdown(socket, SHUT_RDWR);  // Its block filled up while it was being accepted.
        return nullptr;
    }
    ++perBlockCount_[block];
    auto watched = std::unique_ptr<Watched>(new Watched(socket, block));
    watched->Expect(deadline);
    Watched* const key = watched.get();
    connections_.emplace(key, std::move(watched));
    return key;
}

void ConnectionWatch::Closed(Watched* connection) {
    const std::scoped_lock lock(mutex_);
    const auto watched = connections_.find(connection);
    // A null pointer, as Opened returns for a refused connection, ends here and lowers no count.
    if (watched == connections_.end()) return;
    const auto count = perBlockCount_.find(connection->block_);
    if (--count->second == 0) perBlockCount_.erase(count);
    connections_.erase(watched);
}

void ConnectionWatch::CutOverdue(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    std::condition_variable_any alarm;
    constexpr Clock::rep kNone = Clock::time_point::max().time_since_epoch().count();
    // The wait releases the lock between scans, and a stop request ends it at once.
    while (!alarm.wait_for(lock, stop, kCheckInterval, [&] { return stop.stop_requested(); })) {
        const Clock::rep now = Clock::now().time_since_epoch().count();
        for (const auto& [key, watched] : connections_) {
            if (watched->deadline_.load(std::memory_order_relaxed) > now) continue;
            // The server's own thread sees the end of the stream and closes the connection as usual.
            shutdown(watched->socket_, SHUT_RDWR);
            // Without this, each later scan would shut the same socket down again until it is
            // closed.
            watched->deadline_.store(kNone, std::memory_order_relaxed);
        }
    }
}

}  // namespace tw::service
