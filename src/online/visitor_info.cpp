#include "online/visitor_info.hpp"

#include "engine/platform/date_time.hpp"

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

}  // namespace tw
