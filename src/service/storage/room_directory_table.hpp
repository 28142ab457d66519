#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/storage/database.hpp"

namespace tw::service {

/// The shared directory of rooms in PostgreSQL: a row for each rooms process, renewed while it serves,
/// a row for each room, written when it changes, and the places for which a process has just made a
/// room. The tables are unlogged: what they hold lives only as long as the processes that renew it, so
/// it need not survive a crash of the database, and its churn never reaches the log that must. Times
/// are the database's own, so that the machines' clocks need not agree. Any call may throw a
/// DatabaseError.
class RoomDirectoryTable {
public:
    /// Makes the tables that are missing.
    explicit RoomDirectoryTable(std::unique_ptr<Database> database);

    /// A process's own row. `players` is its count of players by game version, as it encodes it.
    /// Returns whether the row was missing: new, or lost with its rooms' rows (to a crash of the
    /// database, or to the others' sweep while the process was cut off from it).
    bool Renew(std::string_view process, std::string_view address, int protocol, std::string_view players);
    /// The processes that named this process's address and have not renewed for `quietMs` are gone:
    /// their rows and claims go. Returns whether another process that still renews names it.
    bool TakeOver(std::string_view process, std::string_view address, std::int64_t quietMs);
    /// The `players` of the other processes that were renewed within the last `liveMs`.
    std::vector<std::string> OthersPlayers(std::string_view process, int protocol, std::int64_t liveMs);
    /// The process's rows and claims, at once.
    void Withdraw(std::string_view process);

    struct Room {
        std::string gameVersion;
        std::string name;
        std::string place;  ///< Which the directory tells by the name.
        int players = 0;
        int maxPlayers = 0;
        bool open = true;
        std::int64_t createdMs = 0;
    };
    /// Writes the rooms that changed and removes those that are gone, all at once.
    void Change(std::string_view process, int protocol, const std::vector<Room>& changed,
                const std::vector<Room>& gone);

    struct Found {
        Room room;
        std::string address;
    };
    /// For each of `places`, the oldest open room of another live process of that protocol that has a
    /// free place, or else its oldest open room.
    std::vector<Found> Look(std::string_view gameVersion, int protocol,
                            const std::vector<std::string>& places, std::string_view process,
                            std::int64_t liveMs);
    /// The live process of that protocol, other than this one, that lists the room.
    std::optional<std::string> Where(std::string_view gameVersion, int protocol, std::string_view place,
                                     std::string_view room, std::string_view process, std::int64_t liveMs);

    struct Holder {
        std::string address;
        std::string room;
    };

    /// Claims the place for this process's new room, unless another process that still lives has
    /// claimed it within the last `holdMs`: then it returns that one's room. A claim by a process of
    /// the same address counts for nothing, since players who go there reach this one.
    std::optional<Holder> Claim(std::string_view gameVersion, int protocol, std::string_view place,
                                std::string_view process, std::string_view address, std::string_view room,
                                std::int64_t holdMs, std::int64_t liveMs);
    /// Gives up the claim of the place when it is still for that room.
    void Release(std::string_view gameVersion, int protocol, std::string_view place, std::string_view process,
                 std::string_view room);
    /// Forgets processes, their rooms and claims that nobody has renewed for `staleMs`.
    void Sweep(std::int64_t staleMs);

private:
    std::unique_ptr<Database> database_;
};

}  // namespace tw::service
