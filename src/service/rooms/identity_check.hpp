#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tw::rooms {

/// The key that the player's id was claimed with, the same identities as the rest of the service
/// (see net/rooms/room_proof.hpp), or none for an id that nobody holds. Throws when it cannot say.
/// It is called for hellos from a thread of its own, never the rooms'.
using IdentityCheck = std::function<std::optional<std::string>(std::string_view userId)>;

}  // namespace tw::rooms
