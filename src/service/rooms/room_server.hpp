#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "service/rooms/room_server_settings.hpp"

namespace tw::rooms {

class RoomHub;

/// The rooms service: a lobby for each game version, and rooms whose members' messages it checks
/// and passes on. It shares nothing with the rest of the process, the log included, but the
/// identities that its players' hellos are checked against and the directory through which
/// processes that share a database list each other's rooms.
class RoomServer {
public:
    /// Listens at once, on an IPv4 address and a UDP port; 0 lets the system choose one.
    /// Throws std::runtime_error when the port cannot be had.
    RoomServer(const std::string& host, std::uint16_t port, const ServerSettings& settings);
    /// Stops, and tells the clients.
    ~RoomServer();

    /// Serves on a thread of its own from now on.
    void Start();
    /// Serves what has arrived, waiting up to `wait` for it: for a caller that does not `Start`.
    void Serve(std::chrono::milliseconds wait);

    std::uint16_t Port() const { return port_; }
    /// Whether players who go to "HOST:PORT" reach these rooms (true), another server's (false) or none:
    /// it connects there as a player would, and knows the challenge as its own. Once `Start`ed.
    std::optional<bool> ReachedAt(const std::string& address, std::chrono::milliseconds patience) const;
    int PlayerCount() const { return playerCount_; }
    int RoomCount() const { return roomCount_; }

private:
    std::unique_ptr<RoomHub> hub_;
    std::uint16_t port_;
    std::atomic<int> playerCount_ = 0;
    std::atomic<int> roomCount_ = 0;
    std::jthread thread_;
};

}  // namespace tw::rooms
