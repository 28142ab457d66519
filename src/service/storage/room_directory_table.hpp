#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/storage/database.hpp"

namespace tw::service {

/// The shared directory of rooms in PostgreSQL: a record from each rooms process, renewed while it
/// lives, and the places for which a process has just made a room. Times are the database's own, so
/// that the machines' clocks need not agree. Any call may throw a DatabaseError.
class RoomDirectoryTable {
public:
    /// Makes the tables that are missing.
    explicit RoomDirectoryTable(std::unique_ptr<Database> database);

    void Renew(std::string_view process, std::string_view record);
    /// The records of the other processes that were renewed within the last `liveMs`.
    std::vector<std::string> OthersRecords(std::string_view process, std::int64_t liveMs);
    /// The process's record and claims, at once.
    void Withdraw(std::string_view process);

    struct Holder {
        std::string address;
        std::string room;
    };

    /// Claims the place for this process's new room, unless another process that still lives has
    /// claimed it within the last `holdMs`: then it returns that one's room.
    std::optional<Holder> Claim(std::string_view gameVersion, std::string_view place,
                                std::string_view process, std::string_view address, std::string_view room,
                                std::int64_t holdMs, std::int64_t liveMs);
    /// Gives up the claim of the place when it is still for that room.
    void Release(std::string_view gameVersion, std::string_view place, std::string_view process,
                 std::string_view room);
    /// Forgets records and claims that nobody has renewed for `staleMs`.
    void Sweep(std::int64_t staleMs);

private:
    std::unique_ptr<Database> database_;
};

}  // namespace tw::service
