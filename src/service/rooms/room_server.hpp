#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace tw::rooms {

class RoomHub;

/// How much of something one client may send: `burst` at once, and `perSecond` in the long run.
struct Rate {
    double perSecond = 0;
    double burst = 0;
};

struct ServerSettings {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  ///< UDP; 0 lets the system choose.
    int maxPlayers = 2048;   ///< At most 4095.
    int maxPlayersPerAddress = 64;
    std::size_t maxRooms = 1024;
    std::chrono::milliseconds timeout{8000};  ///< A client that is silent for this long has left.

    // What a player sends while alone in a room reaches nobody and is not counted.
    Rate calls{200, 600};   ///< The excess is dropped.
    Rate streams{80, 160};  ///< The excess is dropped.
    Rate changes{20, 200};  ///< To a room. None can be dropped, so excess ends the connection.
    Rate entries{5, 100};   ///< Into the lobby or a room. Excess ends the connection.
};

/// The rooms service: a lobby for each game version, and rooms whose members' messages it checks
/// and passes on. It shares nothing with the rest of the process, the log included.
class RoomServer {
public:
    /// Listens at once. Throws std::runtime_error when the port cannot be had.
    explicit RoomServer(const ServerSettings& settings);
    /// Stops, and tells the clients.
    ~RoomServer();

    /// Serves on a thread of its own from now on.
    void Start();
    /// Serves what has arrived, waiting up to `wait` for it: for a caller that does not `Start`.
    void Serve(std::chrono::milliseconds wait);

    std::uint16_t Port() const { return port_; }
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
