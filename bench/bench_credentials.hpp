#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/rooms/room_client.hpp"
#include "net/rooms/room_proof.hpp"

namespace tw::rooms {

/// A bench's players need no HTTP side: each one's secret is its id twice.
inline Credential CredentialOf(const std::string& userId) {
    return {userId, userId + userId};
}

/// The identities that know every bench player, as the service would.
inline std::optional<std::string> KeyOfBenchPlayer(std::string_view userId) {
    const std::string id(userId);
    return KeyOf(id, id + id);
}

}  // namespace tw::rooms
