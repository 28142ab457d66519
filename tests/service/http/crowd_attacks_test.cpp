// A real tarnwick-server with its usual bounds, under the attacks of a stranger who holds many /24
// blocks; after each, a player of a block of their own must get an answer to everything they ask: the
// work, or 503 within 2 s, and never a connection closed without a word.

#include <atomic>
#include <functional>
#include <list>
#include <optional>
#include <thread>

#include <fmt/core.h>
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

constexpr std::size_t kParkBytes = 8 << 20;
constexpr int kParks = 16;
constexpr auto kPatience = 2s;

std::string Address(int block, int host) {
    return fmt::format("127.{}.{}.{}", 1 + block / 250, block % 250, host);
}

/// A player of its own for each name and number, as a player's writes are bounded too.
std::string Player(char kind, int i) {
    return fmt::format("{}{:09}{:x<22}", kind, i, "");
}

std::string Put(const std::string& path, const std::string& player, std::string_view body) {
    return fmt::format(
        "PUT {} HTTP/1.1\r\nHost: tarnwick\r\nAuthorization: Bearer {}.{}{}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        path, player, player, player, body.size(), body);
}

std::string Get(const std::string& path, const std::string& player) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: tarnwick\r\nAuthorization: Bearer {}.{}{}\r\n\r\n", path,
                       player, player, player);
}

std::string ParkPath(const std::string& owner) {
    return "/objects/tw-json-park/pj_" + owner + ".json";
}

const std::string& Park() {
    static const std::string park = "{\"x\":\"" + std::string(kParkBytes - 8, 'x') + "\"}";
    return park;
}

/// A park of its own for each owner, so that no two answers share a copy.
std::string ParkOf(int owner) {
    std::string park = Park();
    park.replace(6, 9, fmt::format("{:09}", owner));
    return park;
}

/// What the stranger holds while the honest player asks.
struct Siege {
    std::list<RawConnection> connections;
    /// Each of the stranger's own requests that needs the database, with when it was sent.
    std::vector<std::pair<RawConnection*, Clock::time_point>> timed;
};

/// Connections from `blocks` blocks that each ask for a large park and never read the answer.
Siege UnreadAnswers(std::uint16_t port, int firstBlock, int blocks, int perBlock) {
    Siege siege;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < perBlock; ++i) {
            siege.connections.emplace_back(port, Address(firstBlock + block, 1 + i));
            siege.connections.back().Send(
                Get(ParkPath(Player('o', (block * perBlock + i) % kParks)), Player('r', block)));
        }
    }
    return siege;
}

/// Uploads of the largest parks, `perBlock` from each block, of which each sends only what `sent` leaves of
/// its request.
Siege Uploads(std::uint16_t port, int firstBlock, int blocks, int perBlock, char tag,
              const std::function<std::string_view(std::string_view request)>& sent) {
    Siege siege;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < perBlock; ++i) {
            const std::string uploader = Player(tag, (firstBlock + block) * perBlock + i);
            siege.connections.emplace_back(port, Address(firstBlock + block, 1 + i));
            const std::string request = Put(ParkPath(uploader), uploader, Park());
            siege.connections.back().Send(sent(request));
        }
    }
    return siege;
}

/// Three uploads from each block that send all but their last byte at once and then would keep pace for
/// as long as their deadline gives them.
Siege PacingUploads(std::uint16_t port, int firstBlock, int blocks) {
    return Uploads(port, firstBlock, blocks, 3, 'u',
                   [](std::string_view request) { return request.substr(0, request.size() - 1); });
}

/// Four heads from each block that declare the largest park and send only the first byte of its body.
Siege BodilessHeads(std::uint16_t port, int firstBlock, int blocks) {
    return Uploads(port, firstBlock, blocks, 4, 'h',
                   [](std::string_view request) { return request.substr(0, request.find("\r\n\r\n") + 5); });
}

/// Forty writers of four blocks whose writes all need the database at once.
Siege CrowdOfWriters(std::uint16_t port, int firstBlock) {
    Siege siege;
    for (int i = 0; i < 40; ++i) {
        const std::string writer = Player('w', i);
        siege.connections.emplace_back(port, Address(firstBlock + i % 4, 1 + i));
        siege.connections.back().Send(
            Put("/objects/tw-img-face/f_" + writer + ".jpg", writer, kSomeJpeg + std::string(100, 'f')));
        siege.timed.emplace_back(&siege.connections.back(), Clock::now());
    }
    return siege;
}

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer slows the server's own work, such as reading a park of 8 MiB, past the wait that it gives
/// a request, so there a park written that is answered with 503 in time is answered too.
constexpr bool kWorkIsSlowed = true;
#else
constexpr bool kWorkIsSlowed = false;
#endif

/// What a real game asks, each on a connection of its own: a claim, the time, a list, a picture, a visit,
/// and the largest park read and written. Returns what went wrong.
std::vector<std::string> AskAsAPlayer(std::uint16_t port, int block, const std::string& player,
                                      bool mustWriteAPark) {
    struct Ask {
        std::string what;
        std::string request;
        bool mustBeServed = false;
    };
    const std::string visit = cloud::EncodeRow(VisitRow(Player('o', 0), player, kNoon + block));
    const std::vector<Ask> asks = {
        {"a claim", Put("/identity", player, "")},
        {"the time", "POST /functions/getUtcTime HTTP/1.1\r\nContent-Length: 0\r\n\r\n", true},
        {"a list", Get("/tables/ParkNew/20260401?limit=48", player)},
        {"a picture", Get("/objects/tw-img-park/p_" + Player('o', 0) + ".jpg", player)},
        {"a visit", Put("/tables/TarnwickVisit", player, visit)},
        {"a park read", Get(ParkPath(Player('o', 1)), player)},
        {"a park written", Put(ParkPath(player), player, Park()), mustWriteAPark && !kWorkIsSlowed},
    };
    std::vector<std::string> faults;
    for (const Ask& ask : asks) {
        RawConnection connection(port, Address(block, 1));
        connection.Send(ask.request);
        const Clock::time_point sent = Clock::now();
        const int status = connection.Status(10s);
        const auto waited = Clock::now() - sent;
        if (status == 200 || status == 204) continue;
        if (status == 503 && waited < kPatience && !ask.mustBeServed) continue;
        faults.push_back(fmt::format("{}: {} after {} ms", ask.what,
                                     status == 0 ? "no answer" : std::to_string(status),
                                     std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
    }
    return faults;
}

class CrowdAttacksTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "Postgres") postgres.emplace();
        server.emplace(
            ServerCommand({postgres ? "--database" : "--data", postgres ? postgres->Url() : folder.Path(),
                           "--listen", "127.0.0.1:0"}));
        port = static_cast<std::uint16_t>(std::stoi(server->Await("Listening on 127.0.0.1:")));
        // Parks of owners of sixteen blocks to ask for, and a picture.
        for (int owner = 0; owner < kParks; ++owner) {
            RawConnection connection(port, Address(200 + owner, 1));
            connection.Send(Put(ParkPath(Player('o', owner)), Player('o', owner), ParkOf(owner)));
            ASSERT_EQ(connection.Status(10s), 204);
        }
        RawConnection connection(port, Address(200, 2));
        connection.Send(Put("/objects/tw-img-park/p_" + Player('o', 0) + ".jpg", Player('o', 0),
                            kSomeJpeg + std::string(30'000, 'p')));
        ASSERT_EQ(connection.Status(10s), 204);
    }

    TempDir folder;
    std::optional<ThrowawayPostgres> postgres;
    std::optional<ChildProcess> server;
    std::uint16_t port = 0;
};

TEST_P(CrowdAttacksTest, APlayerOfAnotherBlockIsAnsweredWhateverTheCrowdHolds) {
    struct Case {
        std::string name;
        std::function<Siege(int firstBlock)> besiege;
        bool mustWriteAPark = false;
    };
    const std::vector<Case> cases = {
        {"unread answers from 4 blocks", [&](int first) { return UnreadAnswers(port, first, 4, 4); }},
        {"unread answers from 9 blocks", [&](int first) { return UnreadAnswers(port, first, 9, 2); }},
        {"unread answers from 32 blocks", [&](int first) { return UnreadAnswers(port, first, 32, 2); }},
        {"pacing uploads from 8 blocks", [&](int first) { return PacingUploads(port, first, 8); }, true},
        {"pacing uploads from 16 blocks", [&](int first) { return PacingUploads(port, first, 16); }, true},
        {"bodiless heads from 8 blocks", [&](int first) { return BodilessHeads(port, first, 8); }, true},
    };
    int block = 1;
    for (const Case& attack : cases) {
        Siege siege = attack.besiege(block);
        const int honest = block + 39;
        block += 40;
        std::this_thread::sleep_for(1s);
        EXPECT_THAT(AskAsAPlayer(port, honest, Player('p', honest), attack.mustWriteAPark),
                    testing::IsEmpty())
            << attack.name;
    }
}

TEST_P(CrowdAttacksTest, APlayerOfAnotherBlockIsAnsweredWhileOneBlockAsksForParksAndHangsUp) {
    // Each ask costs the stranger a connection and a few hundred bytes, and the server a park's read.
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> crowd;
    for (int i = 0; i < 8; ++i) {
        crowd.emplace_back([&, i] {
            while (!isOver) {
                RawConnection connection(port, Address(1, 1 + i));
                connection.Send(Get(ParkPath(Player('o', i)), Player('r', 1)));
            }
        });
    }
    std::this_thread::sleep_for(1s);
    EXPECT_THAT(AskAsAPlayer(port, 2, Player('p', 2), true), testing::IsEmpty());
    isOver = true;
}

INSTANTIATE_TEST_SUITE_P(Engines, CrowdAttacksTest, testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return info.param; });

class LockedSqliteTest : public CrowdAttacksTest {};

TEST_P(LockedSqliteTest, EveryRequestThatNeedsTheLockedFileIsAnsweredInTime) {
    // The writers are known already, so each write is judged by its head first, and then done.
    Siege known = CrowdOfWriters(port, 1);
    for (auto& [writer, sent] : known.timed) ASSERT_EQ(writer->Status(10s), 204);
    // Another program, such as a backup, holds the file's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Path("service.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Siege crowd = CrowdOfWriters(port, 1);
    // Read in turn, so each is timed no earlier than its answer came.
    for (auto& [writer, sent] : crowd.timed) {
        const int status = writer->Status(5s);
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        EXPECT_TRUE(status == 503 && waited < kPatience) << status << " after " << waited.count() << " ms";
    }
    // While the crowd's writes still wait for the file.
    EXPECT_THAT(AskAsAPlayer(port, 10, Player('p', 0), false), testing::IsEmpty());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_P(LockedSqliteTest, AWriteThatComesWhileOthersWaitOnTheFileIsAnsweredInTime) {
    Siege known = CrowdOfWriters(port, 1);
    for (auto& [writer, sent] : known.timed) ASSERT_EQ(writer->Status(10s), 204);
    // Half of the writers are known to the database only, as after a restart, so their heads are judged
    // there before their writes are done.
    server.reset();
    server.emplace(ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0"}));
    port = static_cast<std::uint16_t>(std::stoi(server->Await("Listening on 127.0.0.1:")));
    for (int i = 0; i < 20; ++i) {
        RawConnection connection(port, Address(1 + i % 4, 1 + i));
        connection.Send(Put("/identity", Player('w', i), ""));
        ASSERT_EQ(connection.Status(10s), 204);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Path("service.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A steady stream of writes, over the moments when the database's threads give up on the file and
    // take the next work: a write that was judged only then still has its answer within the wait.
    std::vector<std::string> late(120);
    {
        std::vector<std::jthread> writes;
        for (int i = 0; i < static_cast<int>(late.size()); ++i) {
            writes.emplace_back([&, i] {
                const std::string writer = Player('w', i % 40);
                RawConnection connection(port, Address(1 + i % 4, 1 + i % 40));
                connection.Send(Put("/tables/TarnwickVisit", writer,
                                    cloud::EncodeRow(VisitRow(Player('o', 0), writer, kNoon + i))));
                const Clock::time_point sent = Clock::now();
                const int status = connection.Status(8s);
                const auto waited =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
                if (status == 0 || waited >= kPatience) {
                    late[i] = fmt::format("write {}: {} after {} ms", i, status, waited.count());
                }
            });
            std::this_thread::sleep_for(100ms);
        }
    }
    std::erase(late, "");
    EXPECT_THAT(late, testing::IsEmpty());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

INSTANTIATE_TEST_SUITE_P(Engines, LockedSqliteTest, testing::Values("Sqlite"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tw
