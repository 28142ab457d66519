#pragma once

#include <string>

#include "net/rooms/room_client.hpp"
#include "support/cloud_player.hpp"

namespace tw {

/// The rooms' settings for a player without a game, whom the service at `address` knows by the
/// secret that CloudPlayer claims its id with.
inline rooms::ClientSettings RoomsOfPlayer(const std::string& address, const std::string& userId) {
    const CloudPlayer claims(address, userId);
    rooms::ClientSettings settings = rooms::ClientSettings::ForAddress(address);
    settings.credential = [userId] { return rooms::Credential{userId, userId + userId}; };
    return settings;
}

}  // namespace tw
