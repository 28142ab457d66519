#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

/// One visit of the player's park: a stay, or a part of one as the service keeps it.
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
    /// What names the stay that it is a part of, with the visitor; 0 when nothing does, and it stands alone.
    std::int64_t StayTimeLong = 0;
};

/// The parts of each stay as one visit, with their EX added up and the rest as its latest part has it: the
/// latest stays first, and no more than `most`.
std::vector<VisitorInfo> StaysOf(std::vector<VisitorInfo> parts, std::size_t most);

}  // namespace tw
