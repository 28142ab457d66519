/*
 * Builds visit records and folds the parts of one stay into a single visit. StaysOf relies on its
 * sort: with the newest part first, the first part met of a stay supplies all its fields, and
 * later ones add only their Ex.
 */
#include "online/visitor_info.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/platform/date_time.hpp"
#include "state/numbers.hpp"

namespace tw {

VisitorInfo::VisitorInfo(std::string uname, std::string dname, std::string wear, std::string trick, int ex,
                         std::int64_t t, bool op)
    : VisitorName(std::move(uname)),
      VisitorDisplayName(std::move(dname)),
      VisitorWear(std::move(wear)),
      VisitorTrick(std::move(trick)),
      Ex(ex),
      VisitTimeLong(t),
      IsOpen(op) {
    if (const auto moment = DateTime::FromNumber(t)) VisitTime = moment->ToText();
}

std::vector<VisitorInfo> StaysOf(std::vector<VisitorInfo> parts, std::size_t most) {
    std::ranges::stable_sort(parts, std::greater(), &VisitorInfo::VisitTimeLong);
    std::vector<VisitorInfo> stays;
    std::map<std::pair<std::string, std::int64_t>, std::size_t> found;
    for (VisitorInfo& part : parts) {
        // A part without a stay number goes by its own time, so two of them merge only if visitor
        // and time are both equal.
        const std::int64_t stay = part.StayTimeLong != 0 ? part.StayTimeLong : part.VisitTimeLong;
        const std::pair key{part.VisitorName, stay};
        if (const auto at = found.find(key); at != found.end()) {
            AddSaturating(stays[at->second].Ex, part.Ex);
        } else if (stays.size() < most) {
            // The size is the index that push_back is about to fill, so it is noted first. Once
            // the list is full, new stays are dropped, but parts of listed ones still add up.
            found.emplace(key, stays.size());
            stays.push_back(std::move(part));
        }
    }
    return stays;
}

}  // namespace tw
