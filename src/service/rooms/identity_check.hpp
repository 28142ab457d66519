#pragma once

#include <functional>
#include <string_view>

namespace tw::rooms {

/// Answers whether a user id is held by whoever shows this secret: the same identities as the
/// rest of the service. It may be called for every hello, from the rooms' own thread.
using IdentityCheck = std::function<bool(std::string_view userId, std::string_view secret)>;

}  // namespace tw::rooms
