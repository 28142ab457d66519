/*
 * Runs the storage layer against SQLite and PostgreSQL alike, from direct calls on a Storage up to
 * whole server processes that are killed, raced and restarted. The parameterised fixture holds one
 * temporary folder or throwaway database per test, and whatever a test opens or starts through it
 * works on that data, so state passes between threads, processes and restarts through the database
 * alone. Time is handed in as plain numbers or through a clock function, which lets expiry and the
 * change of day be tested without waiting. The second fixture is for SQLite alone: it writes files
 * through a server or a Storage, damages them byte by byte, and checks that the damage is
 * reported, not served.
 */
#include "service/storage/storage.hpp"

#include <atomic>
#include <fstream>
#include <functional>
#include <latch>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/platform/date_time.hpp"
#include "engine/platform/files.hpp"
#include "service/api/tables.hpp"
#include "service/http/message.hpp"
#include "service/service.hpp"
#include "support/cloud_player.hpp"
#include "support/raw_http.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::service {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parameter names the engine and is read once, in the constructor; after that `postgres` being
// set or empty decides everything. The tests' own storages and servers are locals, so they are
// gone before the database and the folder beneath them are removed.
class StorageTest : public testing::TestWithParam<std::string> {
protected:
    StorageTest() {
        if (GetParam() == "Postgres") postgres.emplace();
    }

    // Every call makes a new Storage on the same database, so several calls in one test act as
    // rivals that share nothing in memory.
    Storage Open() const {
        return Storage(postgres ? OpenPostgres(postgres->Url()) : OpenSqlite(folder.Path("test.sqlite")));
    }

    // With PostgreSQL the server and Open() see the same tables. With SQLite the server gets the
    // folder and names its own file in it, so Open() reads a different one.
    ServerProcess StartServer() const {
        return postgres ? ServerProcess("--database", postgres->Url())
                        : ServerProcess("--data", folder.Path());
    }

    TempDir folder;
    // Empty when the engine is SQLite.
    std::optional<ThrowawayPostgres> postgres;
};

// The engine's name becomes part of the test's name, so it must consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Engines, StorageTest, testing::Values("Sqlite", "Postgres"),
                         [](const auto& engine) { return engine.param; });

TEST_P(StorageTest, RowsAreOrderedReplacedByRightAndExpire) {
    Storage storage = Open();
    const auto put = [&](std::int64_t range, std::string author, std::string body, Replace replace,
                         Seconds now = 0) {
        // Each row put this way expires 100 after the `now` it is put at: at 0 it gets 100, at 101
        // it gets 201.
        return storage.PutRow({{"T", "h", range}, author, now + 100, body}, replace, now);
    };
    // Put out of order on purpose, and with 9 beside 10, because keys compared as text would place
    // 9 after 10.
    for (const std::int64_t range : {std::int64_t{9}, kNoon, std::int64_t{10}}) {
        ASSERT_TRUE(put(range, "ann", std::to_string(range), Replace::None));
    }
    storage.PutRow({{"T", "other", 1}, "ann", kNever, "lasting"}, Replace::None, 0);
    storage.PutRow({{"U", "h", 1}, "ann", kNever, "elsewhere"}, Replace::None, 0);
    // The range in the key is an exclusive lower bound and the newest come first, so a limit of 2
    // drops 9, the oldest. The rows under the other hash and the other table must not appear.
    EXPECT_THAT(storage.RowsAfter({"T", "h", -1}, 2, 0), ElementsAre(std::to_string(kNoon), "10"));
    // A row that expires at 100 is still there at 100; further down, 101 is the first moment
    // without it.
    EXPECT_THAT(storage.RowsAfter({"T", "h", 10}, 9, 100), ElementsAre(std::to_string(kNoon)));
    EXPECT_THAT(storage.RowsAfter({"T", "h", 8}, 2, 0, Order::OldestFirst), ElementsAre("9", "10"));
    // The last argument bounds the range from above: after 9 and up to kNoon - 1 leaves 10 alone.
    EXPECT_THAT(storage.RowsAfter({"T", "h", 9}, 9, 0, Order::OldestFirst, kNoon - 1), ElementsAre("10"));

    // None gives way to any living row and SameAuthor to one by somebody else. Both refusals must
    // leave the old body in place, which the read after them checks.
    EXPECT_FALSE(put(9, "ann", "x", Replace::None));
    EXPECT_FALSE(put(9, "bob", "x", Replace::SameAuthor));
    EXPECT_EQ(storage.GetRow({"T", "h", 9}, 0), "9");
    EXPECT_TRUE(put(9, "ann", "x", Replace::SameAuthor));
    // The quote and the characters beyond ASCII must come back as plain data, which holds only if
    // the body never becomes part of the SQL text.
    EXPECT_TRUE(put(9, "bob", "'); DROP TABLE table_rows; -- 公開", Replace::Any));
    EXPECT_EQ(storage.GetRow({"T", "h", 9}, 0), "'); DROP TABLE table_rows; -- 公開");

    // Expired rows are hidden from every kind of read before anything has deleted them.
    EXPECT_EQ(storage.GetRow({"T", "h", 9}, 101), std::nullopt);
    EXPECT_THAT(storage.RowsAfter({"T", "h", -1}, 9, 101), IsEmpty());
    EXPECT_THAT(storage.ScanRows("T", 9, 101), ElementsAre("lasting"));
    // An expired row counts as absent, so even Replace::None may take its key.
    EXPECT_TRUE(put(10, "bob", "over an expired row", Replace::None, 101));
    storage.DeleteExpiredRows(101);
    // Scanning at time 0 would show rows that were merely hidden, so the missing 9 and kNoon prove
    // that they were deleted.
    EXPECT_THAT(storage.ScanRows("T", 9, 0), ElementsAre("lasting", "over an expired row"));
}

TEST_P(StorageTest, ObjectsKeepEveryByteThroughARestartOfTheDatabase) {
    Storage storage = Open();
    std::string bytes;
    // The cast wraps every 256 steps, so the object holds every byte value, zero bytes included,
    // over a thousand times.
    for (int i = 0; i < 300'000; ++i) bytes += static_cast<char>(i);
    storage.PutObject("b", "n", "old");
    storage.PutObject("b", "n", bytes);
    storage.PutObject("b", "empty", "");
    // The storage was opened before the restart and is used again after it, so it has to get over
    // the loss of its connection by itself.
    if (postgres) postgres->Restart();
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(storage.GetObject("b", "n") == bytes);
    // An empty object exists and reads as an empty string; a missing one reads as nullopt.
    EXPECT_EQ(storage.GetObject("b", "empty"), "");
    EXPECT_EQ(storage.GetObject("c", "n"), std::nullopt);
}

TEST_P(StorageTest, AnObjectEndsWithTheLastRowThatNamesIt) {
    using Use = std::pair<std::int64_t, std::int64_t>;  // Bytes, and objects that no row names.
    Storage storage = Open();
    const auto note = [&](std::string_view bucket, std::string_view name, std::int64_t bytes,
                          Seconds expires) {
        storage.NoteObject(
            {.bucket = bucket, .name = name, .owner = "ann", .bytes = bytes, .expires = expires}, 0);
        storage.PutObject(bucket, name, std::string(bytes, 'x'));
    };
    note("b", "named", 10, 100);
    storage.NameObject("b", "named", "ann", 300);
    storage.NameObject("b", "named", "ann", 200);
    // Uploading again changes the size from 10 to 11 but must not undo the naming, although the
    // new note expires at 100.
    note("b", "named", 11, 100);
    note("c", "lasting", 20, kNever);
    note("b", "unnamed", 5, 100);
    // Another owner's bytes in the same bucket, which must not show up in Ann's use.
    storage.NoteObject({.bucket = "b", .name = "bob's", .owner = "bob", .bytes = 99, .expires = kNever}, 0);
    const auto use = [&](std::string_view except, Seconds now) {
        const ObjectUse found = storage.UseOf("ann", "b", except, now);
        return Use{found.bytes, found.unnamed};
    };
    // Bytes are summed over all of Ann's buckets: 11 + 20 + 5 = 36. Of bucket b, one object has no
    // row that names it; the one in bucket c adds its bytes but not to that count.
    EXPECT_EQ(use("new", 0), Use(36, 1));
    EXPECT_EQ(use("unnamed", 0), Use(31, 0)) << "What is being replaced does not count";

    // At 101 both notes of bucket b have run out, but the rows that name "named" last longer, so
    // only "unnamed" goes and 11 + 20 = 31 bytes remain.
    storage.DeleteExpiredObjects(101);
    EXPECT_EQ(storage.GetObject("b", "unnamed"), std::nullopt);
    EXPECT_EQ(storage.GetObject("b", "named"), std::string(11, 'x'));
    EXPECT_EQ(use("new", 101), Use(31, 0));
    // At 301 the last naming row, which lasted until 300, is over too, and just the 20 lasting
    // bytes are left.
    storage.DeleteExpiredObjects(301);
    EXPECT_EQ(storage.GetObject("b", "named"), std::nullopt);
    EXPECT_EQ(storage.GetObject("c", "lasting"), std::string(20, 'x'));
    EXPECT_EQ(use("new", 301), Use(20, 0));
}

TEST_P(StorageTest, OfRivalsOnOneDatabaseExactlyOneWinsEachKey) {
    constexpr int kKeys = 50;
    // PostgreSQL's processes may even make the tables at the same moment.
    if (!postgres) Open();
    std::atomic<int> rowsWon = 0, claimsWon = 0;
    const auto compete = [&](const std::string& name) {
        Storage storage = Open();
        for (int key = 0; key < kKeys; ++key) {
            // Each rival writes under its own name as author, so SameAuthor refuses whoever comes
            // second. A key won by two rivals would push the sum above 50.
            rowsWon += storage.PutRow({{"T", "h", key}, name, kNever, name}, Replace::SameAuthor, 0);
            storage.Claim(std::to_string(key), name, key);
            // A claim is judged by reading it back: the rival whose name is stored has won, and
            // the others must find that name instead of their own.
            claimsWon += storage.ProofOf(std::to_string(key)) == name;
        }
    };
    { std::jthread a(compete, "a"), b(compete, "b"), c(compete, "c"); }
    // The threads are joined where their block closes, so both counts are final here.
    EXPECT_EQ(rowsWon, kKeys);
    EXPECT_EQ(claimsWon, kKeys);
}

TEST_P(StorageTest, OfAPlayersRivalRowsOnlyThoseThatTheBookAllowsAreKept) {
    constexpr int kRivals = 6;
    constexpr std::int64_t kThenMs = 1'775'044'800'000, kNowMs = kThenMs + 132'000;
    const Caller bob{.userId = kBob};
    const auto stamp = [](std::int64_t ms) {
        return DateTime::FromUnixMilliseconds(static_cast<double>(ms)).ToNumber();
    };
    // Adding the rival's number gives each row a ViewDate of its own, so the rows differ and a
    // simple clash of keys cannot be what keeps them apart.
    const auto view = [&](int rival) {
        return cloud::Row{{"OwnerName", kAnn.substr(0, 10)},
                          {"ViewDate", stamp(kNowMs) + rival},
                          {"ReleaseID", 4},
                          {"ViewerName", kBob.substr(0, 10)},
                          {"Good", 1}};
    };
    struct Case {
        std::string_view table;
        std::function<cloud::Row(int rival)> row;
        int accepted;
    };
    // One award since entering Ann's park, which each rival claims, and so adds once; one Good a video.
    const Case cases[] = {
        {cloud::table::kVisit, [&](int rival) { return VisitRow(kAnn, kBob, stamp(kNowMs) + rival, 11); },
         kRivals},
        {cloud::table::kVideoView, view, 1},
    };
    Storage first = Open();
    ForwardClock then([] { return kThenMs; }), now([] { return kNowMs; });
    DayShareBook firstShares(first, {});
    // Bob enters Ann's park at the earlier time, before the rivals start; the award they all claim
    // counts from this visit.
    Tables(first, then, firstShares)
        .Put(bob, cloud::table::kVisit, VisitRow(kAnn, kBob, stamp(kThenMs)), kThenMs);
    // The name ends in 4, the ReleaseID that the views carry.
    first.NameObject(cloud::bucket::kJsonVideo, "vj_" + cloud::ShortId(kAnn) + "_4.json", kAnn, kNever);
    for (const Case& c : cases) {
        std::atomic<int> accepted = 0;
        // Each rival has its own Storage, share book and Tables, as separate server processes
        // would, so only the database can settle who wins. Refusal is caught here because an
        // exception that leaves a thread ends the whole program.
        const auto put = [&](int rival) {
            Storage storage = Open();
            DayShareBook shares(storage, {});
            try {
                Tables(storage, now, shares).Put(bob, c.table, c.row(rival), kNowMs);
                ++accepted;
            } catch (const Refusal&) {
            }
        };
        {
            std::vector<std::jthread> rivals;
            for (int rival = 0; rival < kRivals; ++rival) rivals.emplace_back(put, rival);
        }
        // All six visits are accepted though a single row stays, while of the six views five are
        // refused.
        EXPECT_EQ(accepted, c.accepted) << c.table;
        // Rivals may share a hash key; the set keeps their rows from being read, and counted,
        // twice.
        std::set<std::string> hashes;
        for (int rival = 0; rival < kRivals; ++rival) {
            hashes.emplace(c.row(rival).Text(cloud::FindSchema(c.table)->hashKey));
        }
        std::vector<std::string> written;
        for (const std::string& hash : hashes) {
            // Reading strictly after the earlier time leaves out the visit with which Bob entered
            // the park.
            for (std::string& row : first.RowsAfter({std::string(c.table), hash, stamp(kThenMs)}, kRivals, 0))
                written.push_back(std::move(row));
        }
        ASSERT_EQ(written.size(), 1u) << c.table << ": only the row that was counted is kept";
        if (c.table == cloud::table::kVisit) {
            EXPECT_EQ(cloud::DecodeRow(written[0])->Number("Ex"), 10) << "What the award added";
        }
    }
}

TEST_P(StorageTest, WhatWasAcknowledgedSurvivesTheServerBeingKilled) {
    constexpr std::size_t kKillAfter = 40;
    ServerProcess first = StartServer();
    CloudPlayer ann(first.address, kAnn);
    ASSERT_TRUE(ann.Upload(cloud::bucket::kImgFace, "f_" + kAnn + ".jpg", kSomeJpeg).Ok());
    std::vector<std::int64_t> acknowledged;
    // All 900 puts are queued before the loop below waits for them, so the kill lands while many
    // are still under way.
    for (std::int64_t stamp = kNoon; stamp < kNoon + 900; ++stamp) {
        ann.client.PutRow(cloud::table::kParkNew, ParkRow(kAnn, stamp), [&, stamp](const auto& answer) {
            if (answer.Ok()) acknowledged.push_back(stamp);
            if (acknowledged.size() == kKillAfter) first.Stop(SIGKILL);
        });
    }
    while (ann.client.Busy()) ann.client.Poll();
    // At least, not exactly: answers already on their way when the server is killed may still
    // arrive.
    ASSERT_GE(acknowledged.size(), kKillAfter);

    const ServerProcess second = StartServer();
    CloudPlayer bob(second.address, kBob);
    std::vector<std::int64_t> found;
    for (const cloud::Row& row : bob.Scan(cloud::table::kParkNew).rows)
        found.push_back(row.Number("ReleaseDate"));
    // Checked in one direction only, since a row may have been written without its acknowledgement
    // getting out.
    EXPECT_THAT(acknowledged, testing::Each(testing::AnyOfArray(found)));
    EXPECT_EQ(bob.Download(cloud::bucket::kImgFace, "f_" + kAnn + ".jpg").body, kSomeJpeg);
    // This id shares Ann's short id but differs in the rest. The 401 shows that the full identity
    // bound to the short id outlived the kill as well.
    CloudPlayer twin(second.address, cloud::ShortId(kAnn) + std::string(22, 'z'));
    EXPECT_EQ(twin.Download(cloud::bucket::kImgFace, "f_" + kAnn + ".jpg").status, 401);
}

TEST_P(StorageTest, AGiftGrantedFromTheCommandLineReachesARunningServer) {
    const ServerProcess server = StartServer();
    // Runs the server program a second time, on the data that the running server has open, and
    // tells whether it succeeded.
    const auto grant = [&](const std::string& id) {
        return ChildProcess(ServerCommand({postgres ? "--database" : "--data",
                                           postgres ? postgres->Url() : folder.Path(), "grant", id, "50"}))
            .Finish();
    };
    CloudPlayer ann(server.address, kAnn);
    // An id that is no player's short id must be refused before it grants anything; the single row
    // found below confirms it.
    EXPECT_FALSE(grant("../etc"));
    ASSERT_TRUE(grant(cloud::ShortId(kAnn)));
    const cloud::Page gifts = ann.Scan(cloud::table::kCompensation);
    ASSERT_EQ(gifts.rows.size(), 1u);
    EXPECT_EQ(gifts.rows[0].Number("X"), 50);
}

TEST_P(StorageTest, RivalUploadsOfOnePlayerAreCountedOneAfterTheOther) {
    constexpr int kRivals = 11;
    const ServerProcess server = StartServer();
    std::latch ready(kRivals);
    std::atomic<int> accepted = 0, refused = 0;
    const auto upload = [&](int rival) {
        CloudPlayer ann(server.address, kAnn);
        // Holds every thread until all eleven are ready, so that the uploads overlap. If they were
        // counted side by side, several could each see room for one more.
        ready.arrive_and_wait();
        // Each rival uses another name, so no upload replaces an earlier one and each adds an
        // unnamed picture.
        const std::string name = fmt::format("v_{}_{}.jpg", cloud::ShortId(kAnn), rival);
        const int status = ann.Upload(cloud::bucket::kImgVideo, name, kSomeJpeg).status;
        ++(status == 204 ? accepted : refused);
    };
    {
        std::vector<std::jthread> rivals;
        for (int rival = 0; rival < kRivals; ++rival) rivals.emplace_back(upload, rival);
    }
    EXPECT_EQ(accepted, 2) << "Pictures of two videos without a row";
    EXPECT_EQ(refused, kRivals - 2);
}

/// Sends one PUT from `from`, as a stranger's program would, and returns its status.
int PutFrom(const std::string& from, const std::string& server, const std::string& userId,
            const std::string& path, const std::string& body) {
    // The connection leaves from the address given, since the server counts shares by the sender's
    // address block.
    RawConnection connection(static_cast<std::uint16_t>(std::stoi(server.substr(server.rfind(':') + 1))),
                             from);
    connection.Send(
        fmt::format("PUT {} HTTP/1.1\r\nHost: tarnwick\r\nAuthorization: Bearer {}.{}{}\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    path, userId, userId, userId, body.size(), body));
    return connection.Status(std::chrono::seconds(10));
}

TEST_P(StorageTest, AnAddressBlockHasADaysShareOfTheDiskHoweverManyIdsItUses) {
    std::atomic<std::int64_t> nowMs = 1'775'044'800'000;
    // Seconds are counted from an hour before the current time, so the dates move along when the
    // test advances the clock by a day.
    const auto stamp = [&](int second) {
        return DateTime::FromUnixMilliseconds(static_cast<double>(nowMs - 3'600'000 + second * 1000))
            .ToNumber();
    };
    const auto report = [&](const std::string& reporter, int second) {
        return cloud::Row{{"Version", "1476"},
                          {"CreateDate", stamp(second)},
                          {"UserName", cloud::ShortId(reporter)},
                          {"Condition", std::string(16'000, 'c')},
                          {"StackTrace", std::string(16'000, 's')}};
    };
    // The shares below are exact multiples of one report's encoded size, so reports that vary in
    // length would change the expected counts.
    const std::int64_t rowBytes = static_cast<std::int64_t>(cloud::EncodeRow(report(kAnn, 0)).size());
    // Three of these faces fit into the 1 MiB share of a block, a fourth does not: 4 x 300 KiB is
    // already 1200 KiB.
    const std::string face = kSomeJpeg + std::string(300 << 10, 'f');
    // Rates are unbounded so that a refusal can come only from the shares. The clock reads `nowMs`
    // by reference, and it is atomic because the service may read it on its own threads.
    ServiceSettings settings{.rates = Rates::Unbounded(),
                             .shares = {.rowBytesPerPlayer = 3 * rowBytes,
                                        .rowBytesPerBlock = 5 * rowBytes,
                                        .objectBytesPerBlock = 1 << 20},
                             .clockMs = [&] { return nowMs.load(); }};
    (postgres ? settings.databaseUrl : settings.dataFolder) = postgres ? postgres->Url() : folder.Path();
    std::optional<Service> service(std::in_place, settings);
    // Block 'a' and id 0 give "a00" and 29 times z, 32 characters in all. The varying part comes
    // first so that the short ids differ too.
    const auto player = [](char block, int id) { return fmt::format("{}{:02}{:z<29}", block, id, ""); };
    const auto address = [](char block, int id) {
        return fmt::format("127.7.{}.{}", block - 'a' + 1, id + 1);
    };

    // Each id of block a puts error reports, and then its face, until the block's share is used.
    const auto fill = [&](char block, int id, int second) {
        const std::string who = player(block, id), from = address(block, id);
        int reports = 0;
        // Stops at the first refusal, or after ten reports. Callers start their seconds at least
        // ten apart, so no two calls give reports the same date.
        while (reports < 10 && PutFrom(from, service->Address(), who, "/tables/TarnwickError",
                                       cloud::EncodeRow(report(who, second + reports))) == 204) {
            ++reports;
        }
        const int faces =
            PutFrom(from, service->Address(), who, "/objects/tw-img-face/f_" + who + ".jpg", face) == 204;
        return std::pair{reports, faces};
    };
    std::vector<std::pair<int, int>> blockA;
    for (int id = 0; id < 5; ++id) blockA.push_back(fill('a', id, id * 10));
    // The first id stops at its own limit of 3 reports, the second gets the 2 left of the block's
    // 5, and the third finds none but still places the third and last face.
    EXPECT_THAT(blockA, ElementsAre(std::pair{3, 1}, std::pair{2, 1}, std::pair{0, 1}, std::pair{0, 0},
                                    std::pair{0, 0}));
    EXPECT_EQ(fill('b', 0, 100), std::pair(3, 1)) << "Another block has a share of its own";
    // The shares are counted in memory, and must reach the database: a restart, or another process of
    // the same database, knows what the blocks took.
    service.reset();
    service.emplace(settings);
    // Block b has used 3 of its 5 reports, so a new id gets 2; with the count lost it would get 3.
    EXPECT_EQ(fill('b', 1, 120), std::pair(2, 1)) << "The day's shares were lost with the process";
    // One day in milliseconds.
    nowMs += 86'400'000;
    EXPECT_EQ(fill('a', 9, 200), std::pair(3, 1)) << "And the next day another";
}

/// Writes over one page of a database file, as a failing disk or a stray program might.
void OverwritePage(const std::string& file, std::int64_t page) {
    const std::string header = files::Read(file).substr(0, 18);
    // SQLite keeps the page size in bytes 16 and 17 of the file, high byte first: 0x10 0x00 is
    // 4096. The casts keep a byte above 127 from turning negative.
    const std::int64_t pageBytes = (std::uint8_t(header[16]) << 8) | std::uint8_t(header[17]);
    // Opened for reading as well, because opening for output alone would empty the file.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page 2 starts one page size into the file.
    out.seekp((page - 1) * pageBytes);
    out << std::string(pageBytes, 'Z');
}

class DamagedDatabaseTest : public testing::Test {
protected:
    // Has to match the name that the server gives its file in the data folder.
    std::string File() const { return folder.Path("service.sqlite"); }

    TempDir folder;
};

TEST_F(DamagedDatabaseTest, AServerRefusesToStartOnADamagedFileAndLeavesItAsItIs) {
    {
        ServerProcess server("--data", folder.Path());
        CloudPlayer ann(server.address, kAnn);
        for (std::int64_t stamp = kNoon; stamp < kNoon + 200; ++stamp)
            ASSERT_TRUE(ann.Put(cloud::table::kParkNew, ParkRow(kAnn, stamp)).Ok());
        // The server must have ended before the file is changed beneath it.
        server.Stop(SIGTERM);
    }
    // A page of rows in the middle, which starting alone would never read.
    OverwritePage(File(), std::filesystem::file_size(File()) / 4096 / 2);
    // Taken after the damage, so the comparison at the end shows that the refused start neither
    // repaired nor rewrote anything.
    const std::string damaged = files::Read(File());

    ChildProcess refused(ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0"}));
    ASSERT_THAT(refused.Await(""), testing::HasSubstr("tarnwick-server: " + File() + " is damaged"));
    EXPECT_FALSE(refused.Finish());
    EXPECT_TRUE(files::Read(File()) == damaged);
}

TEST_F(DamagedDatabaseTest, AWrongKeyInTheIdentitiesIndexKeepsTheServerFromStarting) {
    {
        ServerProcess server("--data", folder.Path());
        ASSERT_TRUE(CloudPlayer(server.address, kAnn).Put(cloud::table::kParkNew, ParkRow(kAnn, kNoon)).Ok());
        server.Stop(SIGTERM);
    }
    // Ann's key in the index alone changes by a letter: every page still reads well.
    std::int64_t page = 0;
    {
        sqlite3* file = nullptr;
        sqlite3_stmt* root = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &file), SQLITE_OK);
        sqlite3_prepare_v2(
            file, "SELECT rootpage FROM sqlite_schema WHERE tbl_name = 'identities' AND type = 'index'", -1,
            &root, nullptr);
        ASSERT_EQ(sqlite3_step(root), SQLITE_ROW);
        // With one identity stored, the index fits on its root page, so the key is to be found
        // there.
        page = sqlite3_column_int64(root, 0);
        sqlite3_finalize(root);
        // Closed before the file is edited directly.
        sqlite3_close(file);
    }
    const std::size_t pageBytes = 4096, start = (page - 1) * pageBytes;
    const std::size_t key = files::Read(File()).find(cloud::ShortId(kAnn), start);
    // Makes sure that the hit lies in the index page and not in a later one; a failed search gives
    // npos, which fails here too.
    ASSERT_LT(key, start + pageBytes);
    // Overwrites the last of the short id's ten characters. The page stays well formed, so the
    // fault shows only when the index is compared with its table.
    std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary).seekp(key + 9) << 'z';

    ChildProcess refused(ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0"}));
    ASSERT_THAT(refused.Await(""), testing::HasSubstr("tarnwick-server: " + File() + " is damaged"));
    EXPECT_FALSE(refused.Finish());
}

TEST_F(DamagedDatabaseTest, DamageFoundWhileServingStopsEveryLaterWrite) {
    const std::string picture = kSomeJpeg + std::string(3 << 20, 'p');
    {
        Storage storage(OpenSqlite(File()));
        // Stored first, so that it lies ahead of the picture and outside the page damaged below.
        storage.PutObject("b", "early", "before the picture");
        storage.PutObject("b", "picture", picture);
    }
    Storage storage(OpenSqlite(File()));
    // The picture fills the end of the file, and its first pages have left SQLite's cache since the check.
    const std::int64_t pages = std::filesystem::file_size(File()) / 4096;
    // The picture takes at least 768 pages at the end of the file, so this page, 760 before the
    // last, falls shortly after its start.
    OverwritePage(File(), pages - (3 << 20) / 4096 + 8);
    EXPECT_THROW(storage.GetObject("b", "picture"), DamagedDatabase);
    // Neither write touches the damaged page; they fail because the storage remembers what the
    // read found.
    EXPECT_THROW(storage.PutRow({{"T", "h", 1}, "ann", kNever, "lost"}, Replace::Any, 0), DamagedDatabase);
    EXPECT_THROW(storage.PutObject("b", "late", "lost"), DamagedDatabase);
    // Reading what is still whole goes on working.
    EXPECT_EQ(storage.GetObject("b", "early"), "before the picture");
}

TEST_F(DamagedDatabaseTest, AFolderThatCannotBeWrittenIsNamed) {
    const std::string data = folder.Path("data");
    // The folder exists beforehand, so the server fails at writing into it, not at making it. The
    // outer folder is opened to everyone so that another user can reach this one.
    files::MakeFolders(data);
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(data.c_str(), 0555);
    // Root may write anywhere, so the server runs as nobody.
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    ChildProcess refused(ServerCommand({"--data", data, "--listen", "127.0.0.1:0"}), SIGKILL, nobody);
    EXPECT_THAT(refused.Await(""), testing::HasSubstr("tarnwick-server: The data folder " + data));
    EXPECT_FALSE(refused.Finish());
}

}  // namespace
}  // namespace tw::service
