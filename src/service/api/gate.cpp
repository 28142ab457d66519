#include "service/api/gate.hpp"

#include <utility>

#include "engine/platform/digest.hpp"
#include "service/http/address_block.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {
namespace {

constexpr std::size_t kMinSecretLength = 32;
constexpr double kBytesPerWrite = 256 << 10;
/// Ids whose proofs are remembered, in each generation: some 10 MiB in all.
constexpr std::size_t kProvenPerGeneration = 1 << 16;

/// Secrets are long and random, so a plain hash is enough to keep them from whoever reads the database.
std::string Prove(std::string_view credential) {
    return digest::Sha256Hex(credential);
}

bool SameProof(std::string_view a, std::string_view b) {
    return digest::SameInConstantTime(a, b);
}

/// What Prove makes; a reserved id holds a word instead, which nobody's secret hashes to.
bool IsProof(std::string_view proof) {
    return proof.size() == 64 && proof.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

Gate::Gate(Storage& storage, std::string operatorToken, const Rates& rates)
    : storage_(storage),
      operatorProof_(operatorToken.empty() ? std::string() : Prove(operatorToken)),
      requests_(rates.requestsPerAddress),
      blockRequests_(rates.requestsPerBlock),
      claims_(rates.claimsPerAddress),
      blockClaims_(rates.claimsPerBlock),
      writes_(rates.writesPerPlayer) {}

void Gate::Count(const Request& request, std::int64_t nowMs) {
    Require(Admits(requests_, blockRequests_, request.peer, nowMs), Status::TooManyRequests,
            "Too many requests");
}

Caller Gate::Admit(const Request& request, std::int64_t nowMs) {
    const Caller caller = Identify(request, nowMs);
    CountWrite(request, caller, nowMs);
    return caller;
}

std::optional<Caller> Gate::AdmitRemembered(const Request& request, std::int64_t nowMs) {
    const std::string proof = Prove(request.bearer);
    if (SameProof(proof, operatorProof_)) return Caller{.isOperator = true};
    const std::string userId = request.bearer.substr(0, request.bearer.find('.'));
    if (!cloud::IsUserId(userId)) return std::nullopt;
    const std::optional<std::string> held = RememberedProof(cloud::ShortId(userId));
    if (!held || !SameProof(*held, proof)) return std::nullopt;
    const Caller caller{.userId = userId, .block = AddressBlock(request.peer)};
    CountWrite(request, caller, nowMs);
    return caller;
}

void Gate::CountWrite(const Request& request, const Caller& caller, std::int64_t nowMs) {
    if (request.method == "GET" || caller.isOperator) return;
    const double cost = 1 + static_cast<double>(request.declaredBytes) / kBytesPerWrite;
    Require(writes_.Admit(caller.userId, nowMs, cost), Status::TooManyRequests, "Too many writes");
}

std::optional<Caller> Gate::Known(const Request& request) {
    const std::string proof = Prove(request.bearer);
    if (SameProof(proof, operatorProof_)) return Caller{.isOperator = true};
    const std::string userId = request.bearer.substr(0, request.bearer.find('.'));
    if (!cloud::IsUserId(userId) || request.bearer.size() <= userId.size() + kMinSecretLength) return {};
    const std::optional<std::string> held = HeldProof(cloud::ShortId(userId));
    if (!held || !SameProof(*held, proof)) return {};
    return Caller{.userId = userId};
}

std::optional<std::string> Gate::ProofOf(std::string_view userId) {
    if (!cloud::IsUserId(userId)) return std::nullopt;
    // The proof is kept by the short id, and whoever holds it could answer for any id that begins
    // alike: it is only the proof of the whole id whose credential matched it.
    std::optional<Storage::Identity> held = storage_.IdentityOf(cloud::ShortId(userId));
    if (!held || !IsProof(held->proof) || held->userId != userId) return std::nullopt;
    return std::move(held->proof);
}

bool Gate::IsClaimed(std::string_view shortId) {
    const std::optional<std::string> held = storage_.ProofOf(shortId);
    return held && IsProof(*held);
}

void Gate::Reserve(std::string_view userId) {
    // Nobody can prove a reserved id, so the time of the claim never counts.
    storage_.Claim(cloud::ShortId(userId), "reserved", 0);
}

void Gate::Sweep(std::int64_t nowMs) {
    for (RateLimiter* limiter : {&requests_, &blockRequests_, &claims_, &blockClaims_, &writes_}) {
        limiter->Sweep(nowMs);
    }
}

std::optional<std::string> Gate::RememberedProof(const std::string& shortId) {
    const std::scoped_lock lock(provenMutex_);
    if (const auto found = proven_.find(shortId); found != proven_.end()) return found->second;
    if (const auto found = provenBefore_.find(shortId); found != provenBefore_.end()) {
        return proven_.insert(provenBefore_.extract(found)).position->second;
    }
    return std::nullopt;
}

std::optional<std::string> Gate::HeldProof(const std::string& shortId) {
    if (std::optional<std::string> remembered = RememberedProof(shortId)) return remembered;
    return storage_.ProofOf(shortId);
}

void Gate::Remember(const std::string& shortId, const std::string& proof) {
    const std::scoped_lock lock(provenMutex_);
    if (proven_.contains(shortId)) return;
    if (proven_.size() >= kProvenPerGeneration) provenBefore_ = std::exchange(proven_, {});
    proven_.emplace(shortId, proof);
}

bool Gate::Admits(RateLimiter& byAddress, RateLimiter& byBlock, const std::string& peer, std::int64_t nowMs) {
    return byAddress.Admit(peer, nowMs) && (!byBlock.IsBounded() || byBlock.Admit(AddressBlock(peer), nowMs));
}

Caller Gate::Identify(const Request& request, std::int64_t nowMs) {
    const std::string proof = Prove(request.bearer);
    if (SameProof(proof, operatorProof_)) return {.isOperator = true};

    const std::string userId = request.bearer.substr(0, request.bearer.find('.'));
    Require(cloud::IsUserId(userId) && request.bearer.size() > userId.size() + kMinSecretLength,
            Status::Unauthorized, "A credential is needed");

    const std::string shortId = cloud::ShortId(userId);
    std::optional<Storage::Identity> held = storage_.IdentityOf(shortId);
    if (!held) {
        Require(Admits(claims_, blockClaims_, request.peer, nowMs), Status::TooManyRequests,
                "Too many new players");
        storage_.Claim(shortId, proof, nowMs);
        held = storage_.IdentityOf(shortId);  // Someone else may have been quicker.
    }
    Require(held && SameProof(held->proof, proof), Status::Unauthorized, "This id belongs to someone else");
    // The proof is a hash of the whole credential, so this is the one id that it proves. A database
    // that takes no writes refuses nobody for it: the rooms wait for a later request.
    if (held->userId != userId) {
        try {
            storage_.NameClaimer(shortId, userId);
        } catch (const DatabaseError&) {
            return {.userId = userId, .block = AddressBlock(request.peer)};
        }
    }
    // Only a proof that its credential matched, and whose whole id is kept, is remembered: naming the
    // ids of others, which are no secret, must not push their proofs out, and a player who is not named
    // yet comes through here again.
    Remember(shortId, held->proof);
    return {.userId = userId, .block = AddressBlock(request.peer)};
}

}  // namespace tw::service
