#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "service/api/rate_limiter.hpp"
#include "service/rooms/identity_check.hpp"

namespace tw::rooms {

class RoomDirectory;

/// How much one client may send. What a player sends while alone in a room reaches nobody and is
/// not counted, so a lone game may run as much faster than real time as it likes.
struct Rates {
    service::Rate calls{.perSecond = 200, .burst = 600};   ///< The excess is dropped.
    service::Rate streams{.perSecond = 80, .burst = 160};  ///< The excess is dropped.
    /// To a room's properties and objects. None can be dropped, so excess ends the connection.
    service::Rate changes{.perSecond = 20, .burst = 200};
    service::Rate entries{.perSecond = 5, .burst = 100};  ///< Into rooms. Excess ends the connection.
    /// From one /24, since each is checked against the identities. Excess ends the connection.
    service::Rate hellos{.perSecond = 10, .burst = 100};

    static Rates Unbounded() { return {{}, {}, {}, {}, {}}; }
};

struct ServerSettings {
    /// Who may play. Without it nobody can say hello.
    IdentityCheck identities;
    int maxPlayers = 2048;  ///< At most 4095.
    int maxPlayersPerAddress = 64;
    std::size_t maxRooms = 1024;
    std::chrono::milliseconds timeout{8000};  ///< A client that is silent for this long has left.
    /// A connection that has said no valid hello after this long is ended: it holds a player's slot.
    std::chrono::milliseconds helloDeadline{5000};
    /// Connections that have not yet said hello, from one IPv4 /24; as many again may be half-open.
    int maxSilentPerBlock = 16;
    /// Beyond `maxSilentPerBlock`, a block holds less than 1/`shareOfFree` of the slots that are still
    /// free, as on the HTTP side, so that a few crowded blocks never leave the server without a slot
    /// for a newcomer. 0 for no bound.
    int shareOfFree = 4;
    /// Hellos being checked against the identities at once, from every block together. Each holds
    /// a slot, so as many as there are slots may wait: a crowd that arrives at once is seated.
    std::size_t maxProving = 2048;
    /// Players proven lately, who get in without the identities being asked again.
    std::size_t maxKnownPlayers = 16384;
    std::chrono::milliseconds knownFor{std::chrono::hours(1)};
    /// Players of one /24 who may wait in the lobby for as long as they like. Beyond that, those
    /// that have been there for `crowdedAfter` are ended, the longest waiting first.
    int lobbySharePerBlock = 32;
    std::chrono::milliseconds crowdedAfter{60'000};
    Rates rates;

    /// Shares the rooms with other processes; null when this process keeps them to itself.
    std::shared_ptr<RoomDirectory> directory;
    /// "HOST:PORT", where players reach these rooms from outside: the listening address by default.
    std::string address;
};

}  // namespace tw::rooms
