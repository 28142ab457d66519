#pragma once

#include <cstdint>
#include <set>

namespace tw {

/// Which of the park's visit rows the player has been paid, by their time stamps, which are the rows' keys:
/// every row up to the mark, and after it the few that were paid before they had settled.
struct VisitsPaid {
    std::int64_t paidTo = 0;
    std::set<std::int64_t> paidPast;

    bool IsPaid(std::int64_t stamp) const { return stamp <= paidTo || paidPast.contains(stamp); }
    /// Every row up to `stamp` has been paid.
    void PaidThrough(std::int64_t stamp);
};

/// As the save keeps it. One whose mark is only the second of the last login has every row from that
/// second on unpaid.
VisitsPaid StoredVisitsPaid();
/// Kept with the EX and the visitors that were paid up to it, in the same write.
void StoreVisitsPaid(const VisitsPaid& paid);

}  // namespace tw
