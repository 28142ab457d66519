#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/secure_random.hpp"
#include "net/rooms/transport.hpp"
#include "net/rooms/wire.hpp"
#include "service/rooms/proof_desk.hpp"
#include "service/rooms/room_server_settings.hpp"

namespace tw::rooms {

/// Who comes into the rooms: each connection is challenged as it opens and counted by its block of
/// addresses; its hello is proven by the ProofDesk; those who say none in time, and a crowded block's
/// idlers in the lobby, are ended. What a proven player does after that is the RoomHub's.
class RoomDoor {
public:
    /// An IPv4 /24: one household, school or provider's corner.
    using AddressBlock = std::uint32_t;

    /// A hello that has been checked, and what its connection sent meanwhile.
    struct Verdict {
        PeerId peer = 0;
        std::optional<Hello> proven;  ///< None when it proved nothing.
        std::vector<Packet> held;
    };

    /// A player waiting in the lobby.
    struct Idler {
        PeerId peer = 0;
        std::int64_t sinceMs = 0;
    };

    RoomDoor(Transport& transport, const ServerSettings& settings);

    /// A new connection is challenged, unless its block holds as many as it may: then it is dropped and
    /// this returns false.
    bool Open(PeerId peer, std::uint32_t address, std::int64_t nowMs);
    /// The connection is gone, whether it had been let in or not.
    void Close(PeerId peer);

    /// Whether its hello is being checked: what it sends meanwhile is held.
    bool IsProving(PeerId peer) const;
    /// Returns false when the connection has sent more than it may while it waits.
    bool Hold(PeerId peer, const Packet& packet);
    /// Asks the identities; the verdict comes in a later round. Returns why the connection is to be
    /// ended instead, or Farewell::None.
    Farewell Ask(PeerId peer, Hello hello, std::int64_t nowMs);
    std::vector<Verdict> TakeVerdicts();

    /// The connections that have said no hello in time.
    std::vector<PeerId> Silent(std::int64_t nowMs);
    /// Whether the lobbies are due to be weighed for crowds.
    bool CrowdsDue(std::int64_t nowMs);
    /// Of the players in the lobby, those of a block beyond its share who must make room.
    std::vector<PeerId> Crowded(std::int64_t nowMs, std::span<const Idler> lobby);

    /// Whether these rooms challenged a connection that is still open with `nonce`. From any thread.
    bool Challenged(const std::string& nonce) const;

    void Sweep(std::int64_t nowMs) { hellos_.Sweep(nowMs); }

private:
    struct Visitor {
        AddressBlock block = 0;
        std::string nonce;             ///< Of the challenge that its hello answers.
        bool admitted = false;         ///< Its hello has been proven.
        std::optional<Hello> proving;  ///< Its hello, while the identities are asked.
        std::uint64_t ticket = 0;      ///< Of that question.
        std::vector<Packet> held;      ///< Sent meanwhile, taken once the hello is proven.
        std::size_t heldBytes = 0;
    };

    struct Greeting {
        std::int64_t deadlineMs = 0;
        PeerId peer = 0;
    };

    /// Whether one more connection from the block leaves room enough for the others.
    bool HasShare(AddressBlock block) const;
    /// The visitor has said hello, or is gone: it no longer counts against its block.
    void StopWaiting(Visitor& visitor);

    Transport& transport_;
    const ServerSettings& settings_;
    std::map<PeerId, Visitor> visitors_;
    std::deque<Greeting> greetings_;  ///< Of the visitors that were silent when they came, the oldest first.
    std::map<AddressBlock, int> silentByBlock_;
    std::map<AddressBlock, int> byBlock_;  ///< Every visitor.
    std::int64_t crowdsCheckedMs_ = 0;
    /// When each block last had players ended as beyond its share of the lobby: until `crowdedAfter`
    /// has passed, those who come back beyond it are ended without waiting again.
    std::map<AddressBlock, std::int64_t> crowdedMs_;
    service::RateLimiter hellos_{settings_.rates.hellos};
    SecureRandom random_;
    mutable std::mutex challengedMutex_;
    std::set<std::string> challenged_;  ///< The nonces of the open connections, for Challenged.
    ProofDesk proofs_{settings_.identities,
                      {.maxWaiting = settings_.maxProving,
                       .maxKnown = settings_.maxKnownPlayers,
                       .knownFor = settings_.knownFor}};
    std::map<std::uint64_t, PeerId> proving_;  ///< Whose hello each question is.
    std::uint64_t lastTicket_ = 0;
};

}  // namespace tw::rooms
