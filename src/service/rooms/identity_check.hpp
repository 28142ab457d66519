#pragma once

#include <functional>
#include <string_view>

namespace tw::rooms {

/// Answers whether a user id is held by whoever shows this secret: the same identities as the
/// rest of the service. It is called for every hello, from a thread of its own, never the rooms'.
using IdentityCheck = std::function<bool(std::string_view userId, std::string_view secret)>;

}  // namespace tw::rooms
