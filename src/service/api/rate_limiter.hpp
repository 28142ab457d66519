#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tw::service {

struct Rate {
    double perSecond = 0;  ///< 0 means no bound.
    double burst = 0;
};

/// Gives each sender an allowance that refills at a steady rate. Any thread may call it.
class RateLimiter {
public:
    explicit RateLimiter(Rate rate) : rate_(rate) {}

    bool IsBounded() const { return rate_.perSecond > 0; }

    /// Takes `cost` from the sender's allowance, if that much is left.
    bool Admit(const std::string& sender, std::int64_t nowMs, double cost = 1);

    /// Forgets the senders whose allowance is whole again.
    void Sweep(std::int64_t nowMs);

private:
    struct Debt {
        double amount = 0;
        std::int64_t sinceMs = 0;
    };

    double Left(const Debt& debt, std::int64_t nowMs) const;

    Rate rate_;
    std::mutex mutex_;
    std::unordered_map<std::string, Debt> debts_;
};

}  // namespace tw::service
