// A real tarnwick-server whose database stops answering for a while, on both engines.

#include <functional>
#include <list>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "support/cloud_player.hpp"
#include "support/raw_http.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kWriters = 40;
constexpr auto kStall = 6s;

std::string Player(int i) {
    return "w" + std::to_string(1'000'000'000 + i).substr(1) + std::string(22, '0');
}

std::string PutFace(int i) {
    const std::string player = Player(i);
    return "PUT /objects/tw-img-face/f_" + player + ".jpg HTTP/1.1\r\nAuthorization: Bearer " + player + "." +
           player + player + "\r\nContent-Length: " + std::to_string(kSomeJpeg.size()) + "\r\n\r\n" +
           kSomeJpeg;
}

const std::string kAskTime = "POST /functions/getUtcTime HTTP/1.1\r\nContent-Length: 0\r\n\r\n";

/// Players in four blocks write while the database stalls, more of them than the server has threads,
/// and a stranger from a fifth asks the time over and over.
void AskWhileTheDatabaseStalls(std::uint16_t port, const std::function<void(bool)>& stall) {
    for (int i = 0; i < kWriters; ++i) {
        RawConnection writer(port, "127.0." + std::to_string(10 + i % 4) + ".1");
        writer.Send(PutFace(i));
        ASSERT_EQ(writer.Status(5s), 204) << "Before the stall";
    }
    stall(true);
    const auto start = Clock::now();
    std::list<RawConnection> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back(port, "127.0." + std::to_string(10 + i % 4) + "." + std::to_string(2 + i));
        writers.back().Send(PutFace(i));
    }
    RawConnection asker(port, "127.0.20.1");
    int asked = 0;
    bool judged = false;
    while (Clock::now() - start < kStall - 1s) {
        asker.Send(kAskTime);
        // Far above what it takes, far below what the database keeps it waiting.
        EXPECT_EQ(asker.Status(300ms), 200) << "The time waited for the database, " << ++asked << " asks in";
        std::this_thread::sleep_for(100ms);
        if (judged || Clock::now() - start < 2s) continue;
        judged = true;
        for (RawConnection& writer : writers) EXPECT_EQ(writer.Status(0ms), 503) << "A write waited on";
    }
    stall(false);

    RawConnection after(port, "127.0.10.1");
    after.Send(PutFace(0));
    EXPECT_EQ(after.Status(10s), 204) << "The server did not recover";
}

TEST(DatabaseStallTest, ALockedSqliteFileHoldsUpOnlyWhatNeedsIt) {
    TempDir folder;
    ChildProcess server(ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0"}));
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Await("Listening on 127.0.0.1:")));

    // Another program, such as a backup, holds the file's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Path("service.sqlite").c_str(), &other), SQLITE_OK);
    AskWhileTheDatabaseStalls(port, [&](bool locks) {
        ASSERT_EQ(sqlite3_exec(other, locks ? "BEGIN IMMEDIATE" : "COMMIT", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    });
    sqlite3_close(other);
}

TEST(DatabaseStallTest, AHangingPostgresHoldsUpOnlyWhatNeedsIt) {
    ThrowawayPostgres postgres;
    ChildProcess server(ServerCommand({"--database", postgres.Url(), "--listen", "127.0.0.1:0"}));
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Await("Listening on 127.0.0.1:")));
    AskWhileTheDatabaseStalls(port, [&](bool hangs) { postgres.Freeze(hangs); });
}

}  // namespace
}  // namespace tw
