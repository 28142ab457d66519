#include "service/storage/room_directory_table.hpp"

namespace tw::service {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS room_processes (
        process TEXT PRIMARY KEY, renewed TIMESTAMPTZ NOT NULL, record BYTEA NOT NULL);
    CREATE TABLE IF NOT EXISTS room_claims (
        game_version TEXT NOT NULL, place TEXT NOT NULL, process TEXT NOT NULL, address TEXT NOT NULL,
        room TEXT NOT NULL, claimed TIMESTAMPTZ NOT NULL,
        PRIMARY KEY (game_version, place));
)";

}  // namespace

RoomDirectoryTable::RoomDirectoryTable(std::unique_ptr<Database> database) : database_(std::move(database)) {
    database_->Define(kSchema);
}

void RoomDirectoryTable::Renew(std::string_view process, std::string_view record) {
    database_->Run(
        R"(INSERT INTO room_processes VALUES ($1, clock_timestamp(), $2)
           ON CONFLICT (process) DO UPDATE SET renewed = excluded.renewed, record = excluded.record)",
        {process, Database::Bytes{record}});
}

std::vector<std::string> RoomDirectoryTable::OthersRecords(std::string_view process, std::int64_t liveMs) {
    return database_->Run(
        R"(SELECT record FROM room_processes
           WHERE process <> $1 AND renewed > clock_timestamp() - $2::bigint * interval '1 millisecond'
           ORDER BY process)",
        {process, liveMs});
}

void RoomDirectoryTable::Withdraw(std::string_view process) {
    database_->Run("DELETE FROM room_claims WHERE process = $1", {process});
    database_->Run("DELETE FROM room_processes WHERE process = $1", {process});
}

std::optional<RoomDirectoryTable::Holder> RoomDirectoryTable::Claim(
    std::string_view gameVersion, std::string_view place, std::string_view process, std::string_view address,
    std::string_view room, std::int64_t holdMs, std::int64_t liveMs) {
    // One statement, so that of two processes that claim at once exactly one wins.
    const std::vector<std::string> won = database_->Run(
        R"(INSERT INTO room_claims VALUES ($1, $2, $3, $4, $5, clock_timestamp())
           ON CONFLICT (game_version, place) DO UPDATE
           SET process = excluded.process, address = excluded.address, room = excluded.room,
               claimed = excluded.claimed
           WHERE room_claims.process = excluded.process
              OR room_claims.claimed < clock_timestamp() - $6::bigint * interval '1 millisecond'
              OR NOT EXISTS (SELECT 1 FROM room_processes AS p WHERE p.process = room_claims.process
                             AND p.renewed > clock_timestamp() - $7::bigint * interval '1 millisecond')
           RETURNING room)",
        {gameVersion, place, process, address, room, holdMs, liveMs});
    if (!won.empty()) return std::nullopt;

    const std::vector<std::string> holder = database_->Run(
        R"(SELECT unnest(ARRAY[address, room]) FROM room_claims WHERE game_version = $1 AND place = $2)",
        {gameVersion, place});
    // Given up in between: the place is free after all.
    if (holder.size() != 2) return std::nullopt;
    return Holder{holder[0], holder[1]};
}

void RoomDirectoryTable::Release(std::string_view gameVersion, std::string_view place,
                                 std::string_view process, std::string_view room) {
    database_->Run(
        "DELETE FROM room_claims WHERE game_version = $1 AND place = $2 AND process = $3 AND room = $4",
        {gameVersion, place, process, room});
}

void RoomDirectoryTable::Sweep(std::int64_t staleMs) {
    database_->Run(
        "DELETE FROM room_claims WHERE claimed < clock_timestamp() - $1::bigint * interval '1 millisecond'",
        {staleMs});
    database_->Run(
        "DELETE FROM room_processes WHERE renewed < clock_timestamp() - $1::bigint * interval '1 "
        "millisecond'",
        {staleMs});
}

}  // namespace tw::service
