#pragma once

#include <string>
#include <string_view>

#include "net/cloud/names.hpp"

namespace tw::service {

/// Who sent a request, once the credential has been checked.
struct Caller {
    std::string userId;  ///< Empty for the operator.
    bool isOperator = false;

    /// Whether a full or a short id names this player.
    bool Is(std::string_view id) const {
        return !userId.empty() && (id == userId || id == cloud::ShortId(userId));
    }
};

}  // namespace tw::service
