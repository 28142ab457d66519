#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class Device;

namespace service {
class Service;
}

/// The service inside the game, for a player who has no server: on loopback, with its data in the
/// device's folder. If it cannot start, the game goes on as if the network were down.
class OwnService {
public:
    /// Within one process nobody vanishes, however long the game is left in the background.
    static constexpr std::chrono::hours kRoomsTimeout{6};

    explicit OwnService(const Device& device);
    ~OwnService();

    /// "HOST:PORT", or empty when it could not start.
    std::string Address() const;

    /// Once a frame. The service keeps the device's time, which only the main thread may ask for.
    void FollowClock();

private:
    void Start();

    const Device& device_;
    std::atomic<std::int64_t> nowMs_ = 0;
    std::unique_ptr<service::Service> service_;
};

}  // namespace tw
