#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "service/api/caller.hpp"
#include "service/api/rate_limiter.hpp"
#include "service/http/message.hpp"

namespace tw::service {

class Storage;

/// How much one sender may ask for. The defaults leave room for a household or a school behind one address.
struct Rates {
    Rate requestsPerAddress{.perSecond = 200, .burst = 1000};
    Rate claimsPerAddress{.perSecond = 0.1, .burst = 60};
    /// A write counts once, and once more for each 256 KiB that it carries.
    Rate writesPerPlayer{.perSecond = 1, .burst = 60};
    unsigned connectionsPerAddress = 256;  ///< 0 means no bound.

    static Rates Unbounded() { return {{}, {}, {}, 0}; }
};

/// Decides who is asking, and whether they ask too often. It throws a Refusal at those it turns away.
class Gate {
public:
    Gate(Storage& storage, std::string operatorToken, const Rates& rates);

    /// For every request, with or without a credential.
    void Count(const Request& request, std::int64_t nowMs);

    /// A credential is "USERID.SECRET" or the operator's token. The first one shown for an id claims it.
    Caller Admit(const Request& request, std::int64_t nowMs);

    /// Keeps an id that nobody has claimed from ever being claimed.
    void Reserve(std::string_view userId);

    void Sweep(std::int64_t nowMs);

private:
    Caller Identify(const Request& request, std::int64_t nowMs);

    Storage& storage_;
    std::string operatorProof_;
    RateLimiter requests_;
    RateLimiter claims_;
    RateLimiter writes_;
};

}  // namespace tw::service
