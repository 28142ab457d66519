#include "service/api/day_shares.hpp"

#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "service/storage/database.hpp"
#include "support/temp_dir.hpp"

namespace tw::service {
namespace {

using namespace std::chrono_literals;

constexpr Seconds kNow = 20'000 * 86'400;

TEST(DayShareBookTest, WhatAFailedWritingCarriedIsWrittenLaterThoughItsAccountWasIdleMeanwhile) {
    TempDir folder;
    Storage storage(OpenSqlite(folder.Path("shares.sqlite")));
    DayShareBook book(storage, {});
    const Caller player{.userId = "s000000001xxxxxxxxxxxxxxxxxxxxxx", .block = "10.0.0"};
    const std::string holder = "objects:block:10.0.0";
    const std::int64_t day = kNow / 86'400;
    // Just after the book's own writing, which comes once a second, there is time to set the scene.
    book.Take(player, DayShare::Objects, 1'000, kNow).Keep();
    for (int tries = 0; storage.ShareOf(holder, day) != 1'000; ++tries) {
        ASSERT_LT(tries, 1'000);
        std::this_thread::sleep_for(5ms);
    }
    book.Take(player, DayShare::Objects, 2'000, kNow).Keep();
    book.ForgetPastDays(kNow);
    // Another program holds the file, so the next writing waits and then fails; meanwhile the sweep
    // finds the account unused since its last call.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Path("shares.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::this_thread::sleep_for(1500ms);
    try {
        book.ForgetPastDays(kNow);
    } catch (const DatabaseError&) {
    }
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    book.Write();
    EXPECT_EQ(storage.ShareOf(holder, day), 3'000);
}

}  // namespace
}  // namespace tw::service
