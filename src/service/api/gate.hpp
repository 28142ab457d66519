#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "service/api/caller.hpp"
#include "service/api/rate_limiter.hpp"
#include "service/http/message.hpp"

namespace tw::service {

class Storage;

/// How much one sender may ask for. The defaults leave room for a household or a school behind one address,
/// and for two such behind one address block (an IPv4 /24 or an IPv6 /64), which holds every address
/// that a single host can take.
struct Rates {
    Rate requestsPerAddress{.perSecond = 200, .burst = 1000};
    Rate requestsPerBlock{.perSecond = 400, .burst = 2000};
    Rate claimsPerAddress{.perSecond = 0.1, .burst = 60};
    Rate claimsPerBlock{.perSecond = 0.2, .burst = 120};
    /// A write counts once, and once more for each 256 KiB that it carries.
    Rate writesPerPlayer{.perSecond = 1, .burst = 60};
    // 0 means no bound.
    unsigned connectionsPerAddress = 256;
    unsigned connectionsPerBlock = 512;

    static Rates Unbounded() { return {{}, {}, {}, {}, {}, 0, 0}; }
};

/// Decides who is asking, and whether they ask too often. It throws a Refusal at those it turns away.
class Gate {
public:
    Gate(Storage& storage, std::string operatorToken, const Rates& rates);

    /// For every request, with or without a credential.
    void Count(const Request& request, std::int64_t nowMs);

    /// A credential is "USERID.SECRET" or the operator's token. The first one shown for an id claims it.
    Caller Admit(const Request& request, std::int64_t nowMs);

    /// Who asks, when their id is claimed with their credential already; nothing otherwise. It claims
    /// nothing and counts nothing.
    std::optional<Caller> Known(const Request& request);

    /// As Admit, for a player whose proof is remembered, without the database; nothing for any other.
    std::optional<Caller> AdmitRemembered(const Request& request, std::int64_t nowMs);

    /// What the player's id was claimed with: the hash of "USERID.SECRET", which is worth nothing as
    /// a credential. None for an id that is free or reserved, and for one that was not the whole id
    /// of that credential (it shares only the short id). Claims nothing.
    std::optional<std::string> ProofOf(std::string_view userId);

    /// Whether a player has claimed the short id. A reserved one is not claimed.
    bool IsClaimed(std::string_view shortId);

    /// Keeps an id that nobody has claimed from ever being claimed.
    void Reserve(std::string_view userId);

    void Sweep(std::int64_t nowMs);

private:
    /// Takes one from the sender's allowance and from its block's.
    static bool Admits(RateLimiter& byAddress, RateLimiter& byBlock, const std::string& peer,
                       std::int64_t nowMs);
    Caller Identify(const Request& request, std::int64_t nowMs);
    /// Throws a Refusal when a player's write comes too soon after their others.
    void CountWrite(const Request& request, const Caller& caller, std::int64_t nowMs);
    /// What the id was claimed with, when a credential proved it lately: the first claim holds for ever,
    /// so what is remembered never goes stale, and a known player's request is judged without the database.
    std::optional<std::string> RememberedProof(const std::string& shortId);
    void Remember(const std::string& shortId, const std::string& proof);
    /// As remembered, or else as the database holds it.
    std::optional<std::string> HeldProof(const std::string& shortId);

    Storage& storage_;
    std::string operatorProof_;
    RateLimiter requests_;
    RateLimiter blockRequests_;
    RateLimiter claims_;
    RateLimiter blockClaims_;
    RateLimiter writes_;
    std::mutex provenMutex_;
    /// Two generations: when the newer is full, the older is forgotten.
    std::unordered_map<std::string, std::string> proven_, provenBefore_;
};

}  // namespace tw::service
