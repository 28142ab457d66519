/*
 * Runs the service inside the game's process and lends it the device's time. The constructor takes
 * the time, then starts the service; a damaged database is moved aside and the start tried once
 * more. Any other failure derived from std::exception leaves service_ null, which Address reports
 * as an empty string.
 */
#include "app/own_service.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/game_data.hpp"
#include "engine/platform/log.hpp"
#include "net/cloud/featured_parks.hpp"
#include "service/service.hpp"
#include "service/storage/database.hpp"

namespace tw {

OwnService::OwnService(const Device& device) : device_(device) {
    // Set before the start, or a service that asks for the time while starting would read 0.
    FollowClock();
    try {
        try {
            Start();
        } catch (const service::DamagedDatabase&) {
            log::Warning("The service's data was damaged and has been moved to {}",
                         files::MoveAside(device_.DataPath("service")));
            // If this throws too, the outer handler catches it and the game plays offline.
            Start();
        }
    } catch (const std::exception& error) {
        log::Warning("Playing offline: {}", error.what());
    }
}

// Defined here because the header only declares service::Service, and unique_ptr needs the whole
// type to delete it.
OwnService::~OwnService() = default;

std::string OwnService::Address() const {
    return service_ ? service_->Address() : std::string();
}

void OwnService::FollowClock() {
    nowMs_ = device_.UtcNow().UnixMilliseconds();
}

void OwnService::Start() {
    service_ = std::make_unique<service::Service>(service::ServiceSettings{
        .dataFolder = device_.DataPath("service"),
        .operatorFolder = game_data::Path(cloud::kOperatorFolder),
        .rates = service::Rates::Unbounded(),
        .rooms = {.maxPlayers = 16, .timeout = kRoomsTimeout, .rates = rooms::Rates::Unbounded()},
        .clockMs = [this] { return nowMs_.load(); }});
}

}  // namespace tw
