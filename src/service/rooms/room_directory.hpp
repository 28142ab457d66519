#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
    std::vector<SharedRoom> rooms;
};

/// Rooms whose names differ only after their last "_" are one place: the random tail that a game gives
/// a new room's name keeps it apart on one server, but two servers that both make one for the same place
/// within moments of each other should not split its players.
std::string PlaceOf(std::string_view roomName);

/// "HOST:PORT" for players on other machines: a host that listens everywhere goes by the machine's name.
std::string ListeningAddress(const std::string& host, std::uint16_t port);

/// Connects to "HOST:PORT" as players would, and says whether the rooms there are the ones that know
/// the nonce they challenge with as their own; none when no rooms challenge it within `patience`.
std::optional<bool> ProbeRooms(const std::string& address, std::chrono::milliseconds patience,
                               const std::function<bool(const std::string& nonce)>& isOwn);

/// A room of another process, and where players reach it.
struct ListedRoom {
    SharedRoom room;
    std::string address;
};

/// What a hub asks of the directory about the other processes' rooms.
struct Question {
    enum class Kind {
        Claim,  ///< A room of a place that this process is about to make, to be weighed against the others.
        Look,   ///< The rooms of `places` that a game entering the lobby looks for.
        Where,  ///< Which process holds `room`.
    };
    Kind kind = Kind::Look;
    std::uint64_t ticket = 0;
    std::string gameVersion;
    std::string room;
    std::vector<std::string> places;
};

struct Answer {
    std::uint64_t ticket = 0;
    /// A claim: when another live process made a room of that place first, that room. Where: the room.
    std::optional<std::string> room;
    std::string address;
    bool nameTaken = false;          ///< A claim: another live process lists a room of that very name.
    std::vector<ListedRoom> listed;  ///< Look: for each place, the room that a game would pick there.
};

/// The rooms of every process that shares a database, as one process's RoomHub sees them. None of
/// these waits for the database: what is written goes out soon after, and questions are answered in
/// a later round; an answer that the database cannot give leaves out the other processes.
class RoomDirectory {
public:
    virtual ~RoomDirectory() = default;

    /// This process's rooms as they are now, from the thread that serves them. The process is listed
    /// only while it keeps saying so, and withdrawn when the directory ends.
    virtual void Publish(ProcessRecord own) = 0;
    /// The players of the other live processes of that game version, as last read.
    virtual int PlayersElsewhere(const std::string& gameVersion) = 0;

    virtual void Ask(Question question) = 0;
    virtual std::vector<Answer> TakeAnswers() = 0;
};

}  // namespace tw::rooms
