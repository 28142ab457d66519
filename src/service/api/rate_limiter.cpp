/*
 * Keeps each sender's use as a debt that drains at the set rate, so an untouched allowance is
 * simply a debt of zero. Admit and Sweep both hold the lock while Left works out what remains.
 */
#include "service/api/rate_limiter.hpp"

#include <algorithm>

namespace tw::service {

bool RateLimiter::Admit(const std::string& sender, std::int64_t nowMs, double cost) {
    if (rate_.perSecond <= 0) return true;
    const std::scoped_lock lock(mutex_);
    Debt& debt = debts_[sender];
    const double amount = Left(debt, nowMs) + cost;
    // A refused cost is not added, so trying again does not lengthen the wait. With a burst of 5
    // and 4.5 still owed, a cost of 1 is refused until 0.5 has drained.
    if (amount > rate_.burst) return false;
    debt = {amount, nowMs};
    return true;
}

void RateLimiter::Sweep(std::int64_t nowMs) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(debts_, [&](const auto& entry) { return Left(entry.second, nowMs) == 0; });
}

double RateLimiter::Left(const Debt& debt, std::int64_t nowMs) const {
    const double seconds = static_cast<double>(std::max<std::int64_t>(nowMs - debt.sinceMs, 0)) / 1000;
    return std::max(debt.amount - seconds * rate_.perSecond, 0.0);
}

}  // namespace tw::service
