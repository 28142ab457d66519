#pragma once

#include <string>
#include <string_view>

namespace tw {
class Device;
}

namespace tw::cloud {

/// The secret with which this device proves its user id to one server, made when it is first asked
/// for. Each server gets its own, so that none can act as the player elsewhere. Never log it.
std::string DeviceSecret(Device& device, std::string_view server);

}  // namespace tw::cloud
