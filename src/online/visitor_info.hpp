#pragma once

#include <cstdint>
#include <string>

namespace tw {

/// One visit of the player's park.
struct VisitorInfo {
    VisitorInfo(std::string uname, std::string dname, std::string wear, std::string trick, int ex,
                std::int64_t t, bool op);

    std::string VisitorName;  ///< The visitor's user id.
    std::string VisitorDisplayName;
    std::string VisitorWear;
    std::string VisitorTrick;
    int Ex;                      ///< Earned for the park's owner.
    std::string VisitTime;       ///< UTC as DateTime::ToText writes it; empty if the number is no date.
    std::int64_t VisitTimeLong;  ///< UTC as yyyyMMddHHmmssfff.
    bool IsOpen;                 ///< The visitor's own park is published.
};

}  // namespace tw
