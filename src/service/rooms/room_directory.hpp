#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/rooms/room_types.hpp"

namespace tw::rooms {

/// One room as every process lists it.
struct SharedRoom {
    std::string gameVersion;
    RoomListing listing;
    std::int64_t createdMs = 0;  ///< Since 1970, by the clock of the process that holds it.
};

/// Longer addresses are not believed from another process's record, so a process may not claim one.
inline constexpr std::size_t kMaxRoomsAddressBytes = 300;

/// What one rooms process holds, as it last said.
struct ProcessRecord {
    std::string address;                       ///< "HOST:PORT", where players reach its rooms.
    std::map<std::string, int> playersOnline;  ///< By game version.
    std::vector<SharedRoom> rooms;             ///< The oldest first.
};

/// Rooms whose names differ only after their last "_" are one place: the random tail that a game gives
/// a new room's name keeps it apart on one server, but two servers that both make one for the same place
/// within moments of each other should not split its players.
std::string PlaceOf(std::string_view roomName);

/// "HOST:PORT" for players on other machines: a host that listens everywhere goes by the machine's name.
std::string ListeningAddress(const std::string& host, std::uint16_t port);

/// A room of a place that a process is about to make, for the directory to weigh against the others.
struct Claim {
    std::uint64_t ticket = 0;
    std::string gameVersion;
    std::string room;
};

struct ClaimAnswer {
    std::uint64_t ticket = 0;
    /// When another live process made a room of that place first: that room, and where it is.
    std::optional<std::string> room;
    std::string address;
};

/// The rooms of every process that shares a database, as one process's RoomHub sees them. None of
/// these waits for the database: what is written goes out soon after, and what is read is a copy
/// that is renewed every second or so.
class RoomDirectory {
public:
    virtual ~RoomDirectory() = default;

    /// This process's rooms as they are now. The latest one is renewed for as long as the directory
    /// lives, and withdrawn when it ends.
    virtual void Publish(ProcessRecord own) = 0;
    /// The other live processes' records; none when the database has not answered for a few seconds.
    virtual std::shared_ptr<const std::vector<ProcessRecord>> Others() = 0;

    /// Answered by a later `TakeAnswers`; an answer that the database cannot give lets the room be made.
    virtual void Ask(Claim claim) = 0;
    virtual std::vector<ClaimAnswer> TakeAnswers() = 0;
};

}  // namespace tw::rooms
