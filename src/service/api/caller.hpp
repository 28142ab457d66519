#pragma once

#include <string>
#include <string_view>

#include "net/cloud/names.hpp"

namespace tw::service {

/// Who sent a request, once the credential has been checked.
struct Caller {
    std::string userId;  ///< Empty for the operator.
    bool isOperator = false;
    std::string block;  ///< The sender's address block, which shares the disk with nobody else.

    /// Whether a full or a short id names this player.
    bool Is(std::string_view id) const {
        return !userId.empty() && (id == userId || id == cloud::ShortId(userId));
    }
};

}  // namespace tw::service
