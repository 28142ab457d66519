// The lobby's lookup in the shared directory, held against the rule that it stands for on the same rows.

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "service/storage/room_directory_table.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::service {
namespace {

constexpr int kProtocol = 7;
constexpr const char* kVersion = "1.95";
constexpr int kPlaces = 60;

struct Row {
    std::string process;
    int protocol;
    RoomDirectoryTable::Room room;
};

/// What every lobby lists for a place: of the open rooms of this game version and protocol that live
/// processes other than the asking one hold, the oldest with a free place, or else the oldest; of two
/// as old, the first by name, as the lobbies of all processes order them.
std::map<std::string, std::tuple<std::string, int, std::int64_t, std::string>> Picked(
    const std::vector<Row>& rows, const std::map<std::string, std::string>& live) {
    std::map<std::string, const Row*> best;
    const auto key = [](const Row& row) {
        return std::tuple(row.room.players >= row.room.maxPlayers, row.room.createdMs, row.room.name);
    };
    for (const Row& row : rows) {
        if (row.room.gameVersion != kVersion || row.protocol != kProtocol || !row.room.open ||
            !live.contains(row.process))
            continue;
        const Row*& found = best[row.room.place];
        if (!found || key(row) < key(*found)) found = &row;
    }
    std::map<std::string, std::tuple<std::string, int, std::int64_t, std::string>> picked;
    for (const auto& [place, row] : best)
        picked[place] = {row->room.name, row->room.players, row->room.createdMs, live.at(row->process)};
    return picked;
}

TEST(DirectoryLookup, ListsForEachPlaceTheRoomThatTheRuleGivesOfEveryKindOfRow) {
    ThrowawayPostgres postgres;
    RoomDirectoryTable table(OpenPostgres(postgres.Url()));
    std::mt19937 random(30);
    const auto draw = [&](int below) { return static_cast<int>(random() % below); };
    const auto players = [&] { return draw(2) == 0 ? 5 : 1 + draw(4); };

    // Rooms of live processes, of the asking one, of one that stopped renewing and of one that has no
    // row at all; of two game versions and two protocols; free, full and closed; many as old as another.
    constexpr const char* kProcesses[] = {"live1", "live2", "asking", "stalled", "unknown"};
    std::vector<Row> rows;
    std::vector<std::string> places;
    for (int place = 0; place < kPlaces; ++place) {
        places.push_back(fmt::format("free_owner{:02d}_", place));
        std::string suffixes = "abcdefg";
        std::ranges::shuffle(suffixes, random);
        for (const char suffix : suffixes.substr(0, draw(8))) {
            rows.push_back({.process = kProcesses[draw(5)],
                            .protocol = kProtocol + (draw(6) == 0),
                            .room = {.gameVersion = draw(6) == 0 ? "1.94" : kVersion,
                                     .name = places.back() + suffix,
                                     .place = places.back(),
                                     .players = players(),
                                     .maxPlayers = 5,
                                     .open = draw(5) != 0,
                                     .createdMs = draw(3)}});
        }
    }
    // Enough rooms of other places that the database walks the indexes rather than the whole table.
    std::vector<RoomDirectoryTable::Room> others;
    for (int i = 0; i < 5'000; ++i) {
        std::string place = fmt::format("free_busy{}_", i % 100);
        others.push_back({kVersion, fmt::format("{}r{}", place, i), std::move(place), 5, 5, true, i});
    }
    table.Change("live1", kProtocol, others, {});
    const auto write = [&](const Row& row) { table.Change(row.process, row.protocol, {row.room}, {}); };
    std::ranges::for_each(rows, write);
    // Rooms change as players come and go, and so does where their rows lie.
    for (Row& row : rows) {
        if (draw(2) != 0) continue;
        row.room.players = players();
        row.room.open = draw(5) != 0;
        write(row);
    }

    const std::map<std::string, std::string> live{{"live1", "127.0.0.1:1"}, {"live2", "127.0.0.1:2"}};
    for (const auto& [process, address] : live) table.Renew(process, address, kProtocol, "");
    table.Renew("asking", "127.0.0.1:4", kProtocol, "");
    table.Renew("stalled", "127.0.0.1:3", kProtocol, "");
    OpenPostgres(postgres.Url())
        ->Run("UPDATE room_servers SET renewed = renewed - interval '1 hour' WHERE process = 'stalled'", {});

    places.push_back("free_nobody_");
    const std::vector<RoomDirectoryTable::Found> found =
        table.Look(kVersion, kProtocol, places, "asking", 60'000);
    std::map<std::string, std::tuple<std::string, int, std::int64_t, std::string>> listed;
    for (const RoomDirectoryTable::Found& room : found) {
        EXPECT_TRUE(room.room.open);
        EXPECT_EQ(room.room.maxPlayers, 5);
        listed[room.room.name.substr(0, room.room.name.size() - 1)] = {room.room.name, room.room.players,
                                                                       room.room.createdMs, room.address};
    }
    const auto expected = Picked(rows, live);
    EXPECT_EQ(listed, expected);
    // The draw gives every kind of place: one with a free room, one of full ones only, one with none.
    const auto full = [](const auto& picked) { return std::get<1>(picked.second) == 5; };
    EXPECT_TRUE(std::ranges::any_of(expected, full));
    EXPECT_FALSE(std::ranges::all_of(expected, full));
    EXPECT_LT(expected.size(), kPlaces);
}

TEST(DirectoryLookup, AStartBesideAWriteHeldOpenLeavesTheIndexesToALaterStart) {
    ThrowawayPostgres postgres;
    { RoomDirectoryTable first(OpenPostgres(postgres.Url())); }
    const auto database = OpenPostgres(postgres.Url());
    const auto indexed = [&] {
        return database->Run(R"(SELECT (to_regclass('room_listings_free') IS NOT NULL
                                        AND to_regclass('room_listings_full') IS NOT NULL)::text)",
                             {}) == std::vector<std::string>{"true"};
    };
    // A database of processes that had no indexes, one of which stalls in the middle of a write.
    database->Define("DROP INDEX room_listings_free; DROP INDEX room_listings_full;");
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false, released = false, ended = false;
    std::jthread stalled([&] {
        const auto writer = OpenPostgres(postgres.Url());
        writer->Together([&] {
            writer->Run("LOCK TABLE room_listings IN ROW EXCLUSIVE MODE", {});
            std::unique_lock lock(mutex);
            writing = true;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(20), [&] { return released; });
        });
        const std::lock_guard lock(mutex);
        ended = true;
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return writing; });
    }

    // A process of this release starts without them, and without waiting for that write.
    RoomDirectoryTable second(OpenPostgres(postgres.Url()));
    {
        const std::lock_guard lock(mutex);
        EXPECT_FALSE(ended);
        released = true;
        changed.notify_all();
    }
    EXPECT_FALSE(indexed());
    stalled.join();
    RoomDirectoryTable third(OpenPostgres(postgres.Url()));
    EXPECT_TRUE(indexed());
}

}  // namespace
}  // namespace tw::service
