#include "service/storage/room_directory_table.hpp"

#include <charconv>

namespace tw::service {
namespace {

// A place's rooms are one range of the key, the oldest first.
constexpr const char* kSchema = R"(
    CREATE UNLOGGED TABLE IF NOT EXISTS room_servers (
        process TEXT PRIMARY KEY, address TEXT NOT NULL, protocol INTEGER NOT NULL,
        renewed TIMESTAMPTZ NOT NULL, players BYTEA NOT NULL);
    CREATE UNLOGGED TABLE IF NOT EXISTS room_listings (
        game_version TEXT NOT NULL, protocol INTEGER NOT NULL, place TEXT NOT NULL, created BIGINT NOT NULL,
        name TEXT NOT NULL, process TEXT NOT NULL, players INTEGER NOT NULL, max_players INTEGER NOT NULL,
        open BOOLEAN NOT NULL,
        PRIMARY KEY (game_version, protocol, place, created, name, process));
    CREATE UNLOGGED TABLE IF NOT EXISTS room_places (
        game_version TEXT NOT NULL, protocol INTEGER NOT NULL, place TEXT NOT NULL, process TEXT NOT NULL,
        address TEXT NOT NULL, room TEXT NOT NULL, claimed TIMESTAMPTZ NOT NULL,
        PRIMARY KEY (game_version, protocol, place));
)";

// A place's open rooms with a free place, and its full ones, each a range of its own, the oldest first
// and of two as old the first by name, as every lobby orders them, so that a lobby finds the first that
// will do without reading the others: where every game looks, the oldest rooms are the full ones.
// An index is built only where it is missing, once, by the first process that asks for it, because
// building it holds off the writes of the processes that are running. It waits a second at most for
// the writes under way: behind one that a stalled process holds open, every process's writes would
// queue. Then the lookups read more until a later start builds the indexes.
constexpr const char* kLookupIndexes = R"(
    DO $$ BEGIN
        PERFORM set_config('lock_timeout', '1s', true);
        IF to_regclass('room_listings_free') IS NULL THEN
            CREATE INDEX room_listings_free ON room_listings (game_version, protocol, place, created, name)
                WHERE open AND players < max_players;
        END IF;
        IF to_regclass('room_listings_full') IS NULL THEN
            CREATE INDEX room_listings_full ON room_listings (game_version, protocol, place, created, name)
                WHERE open AND players >= max_players;
        END IF;
    EXCEPTION WHEN lock_not_available THEN
        RAISE WARNING 'The rooms'' indexes are left for a later start: %', SQLERRM;
    END $$;
)";

int Number(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::int64_t LongNumber(const std::string& text) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

RoomDirectoryTable::RoomDirectoryTable(std::unique_ptr<Database> database) : database_(std::move(database)) {
    database_->Define(kSchema);
    database_->Define(kLookupIndexes);
}

bool RoomDirectoryTable::Renew(std::string_view process, std::string_view address, int protocol,
                               std::string_view players) {
    return !database_
                ->Run(R"(WITH renewed AS (
                             UPDATE room_servers SET address = $2, protocol = $3::bigint,
                                 renewed = clock_timestamp(), players = $4
                             WHERE process = $1 RETURNING process)
                         INSERT INTO room_servers SELECT $1, $2, $3::bigint, clock_timestamp(), $4
                         WHERE NOT EXISTS (SELECT 1 FROM renewed) RETURNING process)",
                      {process, address, std::int64_t{protocol}, Database::Bytes{players}})
                .empty();
}

bool RoomDirectoryTable::TakeOver(std::string_view process, std::string_view address, std::int64_t quietMs) {
    // One statement: a process that renews while it runs keeps its row, and then its rooms too.
    return !database_
                ->Run(R"(WITH gone AS (
                             DELETE FROM room_servers WHERE address = $1 AND process <> $2
                                 AND renewed < clock_timestamp() - $3::bigint * interval '1 millisecond'
                             RETURNING process),
                         listings AS (DELETE FROM room_listings WHERE process IN (SELECT process FROM gone)),
                         places AS (DELETE FROM room_places WHERE process IN (SELECT process FROM gone))
                         SELECT process FROM room_servers
                         WHERE address = $1 AND process <> $2 AND process NOT IN (SELECT process FROM gone))",
                      {address, process, quietMs})
                .empty();
}

std::vector<std::string> RoomDirectoryTable::OthersPlayers(std::string_view process, int protocol,
                                                           std::int64_t liveMs) {
    return database_->Run(
        R"(SELECT players FROM room_servers
           WHERE process <> $1 AND protocol = $2::bigint
             AND renewed > clock_timestamp() - $3::bigint * interval '1 millisecond')",
        {process, std::int64_t{protocol}, liveMs});
}

void RoomDirectoryTable::Withdraw(std::string_view process) {
    database_->Together([&] {
        database_->Run("DELETE FROM room_places WHERE process = $1", {process});
        database_->Run("DELETE FROM room_listings WHERE process = $1", {process});
        database_->Run("DELETE FROM room_servers WHERE process = $1", {process});
    });
}

void RoomDirectoryTable::Change(std::string_view process, int protocol, const std::vector<Room>& changed,
                                const std::vector<Room>& gone) {
    database_->Together([&] {
        for (const Room& room : changed) {
            database_->Run(
                R"(INSERT INTO room_listings VALUES ($1, $2::bigint, $3, $4::bigint, $5, $6, $7::bigint,
                                                     $8::bigint, $9::bigint = 1)
                   ON CONFLICT (game_version, protocol, place, created, name, process) DO UPDATE
                   SET players = excluded.players, max_players = excluded.max_players, open = excluded.open)",
                {room.gameVersion, std::int64_t{protocol}, room.place, room.createdMs, room.name, process,
                 std::int64_t{room.players}, std::int64_t{room.maxPlayers}, std::int64_t{room.open}});
        }
        for (const Room& room : gone) {
            database_->Run(
                R"(DELETE FROM room_listings WHERE game_version = $1 AND protocol = $2::bigint AND place = $3
                       AND created = $4::bigint AND name = $5 AND process = $6)",
                {room.gameVersion, std::int64_t{protocol}, room.place, room.createdMs, room.name, process});
        }
    });
}

std::vector<RoomDirectoryTable::Found> RoomDirectoryTable::Look(std::string_view gameVersion, int protocol,
                                                                const std::vector<std::string>& places,
                                                                std::string_view process,
                                                                std::int64_t liveMs) {
    std::string joined;
    for (const std::string& place : places) {
        if (place.empty() || place.find('\n') != place.npos) continue;
        joined += (joined.empty() ? "" : "\n") + place;
    }
    if (joined.empty()) return {};
    // The oldest room with a free place, and only when there is none the oldest open one, which is then
    // the oldest full one: each the first of its index that a live process holds. Of two as old, the
    // first by name, as the lobbies of every process pick, whichever was written last. The live processes
    // are read once, and only filter that walk: joined to it, they would have the database read and
    // sort all of a busy place's rooms for each place.
    const std::vector<std::string> cells = database_->Run(
        R"(WITH live AS MATERIALIZED (
               SELECT process, address FROM room_servers
               WHERE process <> $4 AND renewed > clock_timestamp() - $5::bigint * interval '1 millisecond')
           SELECT unnest(ARRAY[r.name, r.players::text, r.max_players::text, r.open::text, r.created::text,
                               (SELECT address FROM live WHERE live.process = r.process)])
           FROM unnest(string_to_array($3, E'\n')) AS p(place)
           CROSS JOIN LATERAL (
               SELECT * FROM (
                   (SELECT l.name, l.players, l.max_players, l.open, l.created, l.process
                    FROM room_listings AS l
                    WHERE l.game_version = $1 AND l.protocol = $2::bigint AND l.place = p.place
                      AND l.open AND l.players < l.max_players AND l.process IN (SELECT process FROM live)
                    ORDER BY l.created, l.name LIMIT 1)
                   UNION ALL
                   (SELECT l.name, l.players, l.max_players, l.open, l.created, l.process
                    FROM room_listings AS l
                    WHERE l.game_version = $1 AND l.protocol = $2::bigint AND l.place = p.place
                      AND l.open AND l.players >= l.max_players AND l.process IN (SELECT process FROM live)
                    ORDER BY l.created, l.name LIMIT 1)) AS either
               LIMIT 1) AS r)",
        {gameVersion, std::int64_t{protocol}, joined, process, liveMs});
    std::vector<Found> found;
    for (std::size_t i = 0; i + 6 <= cells.size(); i += 6) {
        found.push_back({{.gameVersion = std::string(gameVersion),
                          .name = cells[i],
                          .place = {},
                          .players = Number(cells[i + 1]),
                          .maxPlayers = Number(cells[i + 2]),
                          .open = cells[i + 3] == "true",
                          .createdMs = LongNumber(cells[i + 4])},
                         cells[i + 5]});
    }
    return found;
}

std::optional<std::string> RoomDirectoryTable::Where(std::string_view gameVersion, int protocol,
                                                     std::string_view place, std::string_view room,
                                                     std::string_view process, std::int64_t liveMs) {
    const std::vector<std::string> address = database_->Run(
        R"(SELECT s.address FROM room_listings AS l JOIN room_servers AS s ON s.process = l.process
           WHERE l.game_version = $1 AND l.protocol = $2::bigint AND l.place = $3 AND l.name = $4
             AND l.process <> $5 AND s.renewed > clock_timestamp() - $6::bigint * interval '1 millisecond'
           LIMIT 1)",
        {gameVersion, std::int64_t{protocol}, place, room, process, liveMs});
    if (address.empty()) return std::nullopt;
    return address.front();
}

std::optional<RoomDirectoryTable::Holder> RoomDirectoryTable::Claim(
    std::string_view gameVersion, int protocol, std::string_view place, std::string_view process,
    std::string_view address, std::string_view room, std::int64_t holdMs, std::int64_t liveMs) {
    // One statement, so that of two processes that claim at once exactly one wins.
    const std::vector<std::string> won = database_->Run(
        R"(INSERT INTO room_places VALUES ($1, $2::bigint, $3, $4, $5, $6, clock_timestamp())
           ON CONFLICT (game_version, protocol, place) DO UPDATE
           SET process = excluded.process, address = excluded.address, room = excluded.room,
               claimed = excluded.claimed
           WHERE room_places.process = excluded.process OR room_places.address = excluded.address
              OR room_places.claimed < clock_timestamp() - $7::bigint * interval '1 millisecond'
              OR NOT EXISTS (SELECT 1 FROM room_servers AS s WHERE s.process = room_places.process
                             AND s.renewed > clock_timestamp() - $8::bigint * interval '1 millisecond')
           RETURNING room)",
        {gameVersion, std::int64_t{protocol}, place, process, address, room, holdMs, liveMs});
    if (!won.empty()) return std::nullopt;

    const std::vector<std::string> holder = database_->Run(
        R"(SELECT unnest(ARRAY[address, room]) FROM room_places
           WHERE game_version = $1 AND protocol = $2::bigint AND place = $3)",
        {gameVersion, std::int64_t{protocol}, place});
    // Given up in between: the place is free after all.
    if (holder.size() != 2) return std::nullopt;
    return Holder{holder[0], holder[1]};
}

void RoomDirectoryTable::Release(std::string_view gameVersion, int protocol, std::string_view place,
                                 std::string_view process, std::string_view room) {
    database_->Run(
        R"(DELETE FROM room_places
           WHERE game_version = $1 AND protocol = $2::bigint AND place = $3 AND process = $4 AND room = $5)",
        {gameVersion, std::int64_t{protocol}, place, process, room});
}

void RoomDirectoryTable::Sweep(std::int64_t staleMs) {
    database_->Run(
        "DELETE FROM room_places WHERE claimed < clock_timestamp() - $1::bigint * interval '1 millisecond'",
        {staleMs});
    database_->Run(
        "DELETE FROM room_servers WHERE renewed < clock_timestamp() - $1::bigint * interval '1 millisecond'",
        {staleMs});
    database_->Run(
        R"(DELETE FROM room_listings AS l
           WHERE NOT EXISTS (SELECT 1 FROM room_servers AS s WHERE s.process = l.process))",
        {});
}

}  // namespace tw::service
