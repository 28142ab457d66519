#include "service/api/day_shares.hpp"

#include <string>

#include "service/http/message.hpp"

namespace tw::service {
namespace {

constexpr Seconds kDaySeconds = 86'400;

void Take(Storage& storage, const std::string& holder, Seconds now, std::int64_t bytes, std::int64_t most) {
    Require(storage.TakeShare(holder, now / kDaySeconds, bytes, most), Status::TooManyRequests,
            "Today's writes from this address block fill their share");
}

}  // namespace

void TakeDayShares(Storage& storage, const DayShares& shares, const Caller& caller, DayShare share,
                   std::int64_t bytes, Seconds now) {
    if (caller.isOperator) return;
    if (share == DayShare::Rows) {
        Take(storage, "rows:player:" + caller.userId, now, bytes, shares.rowBytesPerPlayer);
        Take(storage, "rows:block:" + caller.block, now, bytes, shares.rowBytesPerBlock);
    } else {
        Take(storage, "objects:block:" + caller.block, now, bytes, shares.objectBytesPerBlock);
    }
}

void ForgetPastDays(Storage& storage, Seconds now) {
    storage.DeletePastShares(now / kDaySeconds);
}

}  // namespace tw::service
