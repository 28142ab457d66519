// A real tarnwick-server with its usual bounds, against strangers who speak raw HTTP.

#include <fstream>
#include <list>
#include <thread>

#include <gmock/gmock.h>

#include "support/cloud_player.hpp"
#include "support/raw_http.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kParkBytes = 8 << 20;

std::string CredentialOf(const std::string& userId) {
    return userId + "." + userId + userId;
}

std::string Head(const std::string& method, const std::string& path, const std::string& credential,
                 std::size_t bodyBytes, const std::string& extra = "") {
    std::string head = method + " " + path + " HTTP/1.1\r\nHost: tarnwick\r\n" + extra;
    if (!credential.empty()) head += "Authorization: Bearer " + credential + "\r\n";
    if (extra.empty()) head += "Content-Length: " + std::to_string(bodyBytes) + "\r\n";
    return head + "\r\n";
}

/// A park document of exactly this many bytes.
std::string ParkOf(std::size_t bytes) {
    return "{\"x\":\"" + std::string(bytes - 8, 'x') + "\"}";
}

std::string Address(int block, int host) {
    return "127.0." + std::to_string(block) + "." + std::to_string(host);
}

std::size_t ResidentBytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:" && status >> word) return std::stoul(word) << 10;
    }
    return 0;
}

int AnswersIn(const std::string& answers) {
    int count = 0;
    for (std::size_t at = 0; (at = answers.find("HTTP/1.1 ", at)) != std::string::npos; ++at) ++count;
    return count;
}

class HttpGuardTest : public testing::Test {
protected:
    TempDir folder;
    ChildProcess server{ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0"})};
    const std::uint16_t port = static_cast<std::uint16_t>(std::stoi(server.Await("Listening on 127.0.0.1:")));
};

TEST_F(HttpGuardTest, AHeadIsJudgedBeforeItsBodyIsRead) {
    struct Case {
        int status;
        std::string head;
    };
    const std::string park = "/objects/tw-json-park/pj_" + kBob + ".json";
    const std::vector<Case> cases = {
        {401, Head("PUT", park, "", kParkBytes)},
        {401, Head("PUT", park, std::string(32, 'n') + ".short", kParkBytes)},
        {413, Head("PUT", "/tables/ParkNew", CredentialOf(kAnn), kParkBytes)},
        {413, Head("PUT", "/objects/tw-img-face/f_" + kAnn + ".jpg", CredentialOf(kAnn), 2 << 20)},
        {413, Head("POST", "/functions/getUtcTime", "", 1 << 20)},
        {411, Head("PUT", "/tables/ParkNew", CredentialOf(kAnn), 0, "Transfer-Encoding: chunked\r\n")},
        // No rate can pay for it, and it is no less too large.
        {413,
         Head("PUT", "/tables/ParkNew", CredentialOf(kAnn), 0, "Content-Length: 18446744073709551615\r\n")},
    };
    for (const Case& attempt : cases) {
        RawConnection stranger(port);
        stranger.Send(attempt.head + "{\"Day\":\"2026");
        EXPECT_EQ(stranger.Status(5s), attempt.status) << attempt.head;
        EXPECT_TRUE(stranger.HungUp(5s)) << "It waits for the body of " << attempt.head;
    }
}

TEST_F(HttpGuardTest, LengthsThatDisagreeAreRefusedAndNothingAfterThemIsServed) {
    // The first length would make the rest a second request.
    RawConnection stranger(port);
    stranger.Send("POST /functions/getUtcTime HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 40\r\n\r\n" +
                  Head("POST", "/functions/getUtcTime", "", 0));
    std::string answers;
    for (std::string more; !(more = stranger.Some(2s)).empty();) answers += more;
    EXPECT_EQ(AnswersIn(answers), 1) << answers;
    EXPECT_THAT(answers, testing::StartsWith("HTTP/1.1 400"));
}

/// A player of their own for each upload, as a player's writes are bounded too.
std::string Uploader(int i, char mark) {
    return std::string(10, static_cast<char>('a' + i)) + std::string(22, mark);
}

std::string Upload(int i, char mark) {
    return Head("PUT", "/objects/tw-json-park/pj_" + Uploader(i, mark) + ".json",
                CredentialOf(Uploader(i, mark)), kParkBytes);
}

/// Sends the start of a body, all but its last byte unless told otherwise; false when the server answered
/// meanwhile.
bool SendAllButTheEnd(RawConnection& sender, const std::string& body, std::size_t bytes = 0) {
    return sender.Send(std::string_view(body).substr(0, bytes ? bytes : body.size() - 1)) &&
           sender.Status(300ms) == 0;
}

TEST_F(HttpGuardTest, BodiesInFlightAreBoundedAndABlockHasOnlyItsShare) {
    // Heads hold nothing: eight of one block declare a park each, and the server waits for the bodies.
    std::vector<RawConnection> senders;
    for (int i = 1; i <= 8; ++i) {
        senders.emplace_back(port, Address(1, i));
        senders.back().Send(Upload(i, '0'));
    }
    for (RawConnection& sender : senders) EXPECT_EQ(sender.Status(300ms), 0) << "A head was refused";

    // A park and a half fill the block's share; the second is refused as it outgrows it.
    const std::size_t before = ResidentBytes(server.Id());
    const std::string body = ParkOf(kParkBytes);
    ASSERT_TRUE(SendAllButTheEnd(senders[0], body));
    senders[1].Send(body);
    EXPECT_EQ(senders[1].Status(5s), 503);
    EXPECT_TRUE(senders[1].HungUp(5s));
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(ResidentBytes(server.Id()), before + 24 * (1 << 20));

    RawConnection neighbour(port, Address(2, 1));
    neighbour.Send(Head("PUT", "/objects/tw-json-park/pj_" + kBob + ".json", CredentialOf(kBob), 2) + "{}");
    EXPECT_EQ(neighbour.Status(5s), 204) << "Another block waits for this one";

    senders[0].Send(body.substr(body.size() - 1));
    EXPECT_EQ(senders[0].Status(10s), 204);
    senders[2].Send(body);
    EXPECT_EQ(senders[2].Status(10s), 204) << "The block's share was not given back";
}

TEST_F(HttpGuardTest, SendersWhoLeaveMidBodyGiveTheirShareBack) {
    const std::string body = ParkOf(kParkBytes);
    for (int round = 0; round < 3; ++round) {
        std::vector<RawConnection> leavers;
        for (int i = 0; i < 2; ++i) {
            leavers.emplace_back(port, Address(6, 1 + i));
            leavers.back().Send(Upload(round * 2 + i, '1'));
            EXPECT_TRUE(SendAllButTheEnd(leavers.back(), body, kParkBytes / 2))
                << "Round " << round << ": the share was kept";
        }
        RawConnection over(port, Address(6, 9));
        over.Send(Upload(10 + round, '1') + body);
        EXPECT_EQ(over.Status(5s), 503);
        leavers.clear();
        std::this_thread::sleep_for(200ms);  // They leave with the connections' end.
    }
}

TEST_F(HttpGuardTest, BodiesThatStopMovingAreCutAndFourBlocksLeaveRoomForAnotherWrite) {
    // Twelve uploads from four blocks declare a park each, then send a byte now and then.
    std::list<RawConnection> stalled;
    for (int i = 0; i < 12; ++i) {
        const std::string player = std::string(10, static_cast<char>('a' + i)) + std::string(22, '3');
        stalled.emplace_back(port, Address(30 + i % 4, 1 + i));
        stalled.back().Send(
            Head("PUT", "/objects/tw-json-park/pj_" + player + ".json", CredentialOf(player), kParkBytes) +
            "{");
    }
    std::this_thread::sleep_for(500ms);
    std::erase_if(stalled, [](RawConnection& upload) { return upload.Status(0ms) != 0; });
    EXPECT_GE(stalled.size(), 4u);

    RawConnection honest(port, Address(40, 1));
    honest.Send(Head("PUT", "/objects/tw-json-park/pj_" + kBob + ".json", CredentialOf(kBob), kParkBytes) +
                ParkOf(kParkBytes));
    EXPECT_EQ(honest.Status(10s), 204) << "Four blocks took the whole budget";

    const auto start = std::chrono::steady_clock::now();
    while (!stalled.empty() && std::chrono::steady_clock::now() - start < 30s) {
        std::this_thread::sleep_for(2s);
        std::erase_if(stalled, [](RawConnection& upload) { return !upload.Send("x") || upload.HungUp(0ms); });
    }
    EXPECT_EQ(stalled.size(), 0u) << "A byte now and then keeps a park's share for many minutes";
}

TEST_F(HttpGuardTest, UnreadAnswersShareOneCopyAndLeaveRoomForAnHonestRead) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer keeps freed memory and slows every copy, so the figures say nothing";
#endif
    const std::string park = "/objects/tw-json-park/pj_" + kBob + ".json";
    RawConnection owner(port);
    owner.Send(Head("PUT", park, CredentialOf(kBob), kParkBytes) + ParkOf(kParkBytes));
    ASSERT_EQ(owner.Status(10s), 204);

    std::list<RawConnection> idle;
    for (int i = 0; i < 256; ++i) {
        idle.emplace_back(port, Address(7, 1 + i % 64));
        idle.back().Send(Head("GET", park, CredentialOf(kAnn), 0));
    }
    // One block's reads take their turns on the threads that read, for as long as a request may wait;
    // those that find no turn in time are told that the server is busy.
    int served = 0;
    int busy = 0;
    for (RawConnection& reader : idle) {
        const int status = reader.Status(5s);
        served += status == 200;
        busy += status == 503;
    }
    EXPECT_EQ(served + busy, 256);
    EXPECT_GE(served, 64);
    std::this_thread::sleep_for(1s);
    // Two thousand megabytes when each holds its own copy.
    EXPECT_LT(ResidentBytes(server.Id()), std::size_t{200} << 20);

    RawConnection honest(port, Address(8, 1));
    honest.Send(Head("GET", park, CredentialOf(kBob), 0));
    std::string answer;
    for (std::string more; answer.size() < kParkBytes && !(more = honest.Some(5s)).empty();) answer += more;
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_GT(answer.size(), kParkBytes);
}

TEST_F(HttpGuardTest, TricklingHeadsAndBodiesAreCutAndKeepNoOtherBlockOut) {
    RawConnection slowBody(port, Address(5, 1));
    slowBody.Send(Head("PUT", "/tables/ParkNew", CredentialOf(kAnn), 60'000) + "{");
    std::list<RawConnection> tricklers;
    for (int i = 0; i < 600; ++i) {
        tricklers.emplace_back(port, Address(1, 1 + i % 20));
        tricklers.back().Send("POST /functions/getUtcTime HTTP/1.1\r\nHost: tarnwick\r\nX-Pad: ");
    }
    std::this_thread::sleep_for(1s);
    std::erase_if(tricklers, [](RawConnection& trickler) { return trickler.HungUp(0ms); });
    EXPECT_LE(tricklers.size(), 512u) << "One block holds more than its share of connections";
    tricklers.push_back(std::move(slowBody));

    RawConnection neighbour(port, Address(2, 1));
    neighbour.Send(Head("POST", "/functions/getUtcTime", "", 0));
    EXPECT_EQ(neighbour.Status(5s), 200);

    const auto start = std::chrono::steady_clock::now();
    while (!tricklers.empty() && std::chrono::steady_clock::now() - start < 30s) {
        std::this_thread::sleep_for(1s);
        std::erase_if(tricklers,
                      [](RawConnection& trickler) { return !trickler.Send("x") || trickler.HungUp(0ms); });
    }
    EXPECT_EQ(tricklers.size(), 0u) << "A byte at a time keeps a connection forever";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 5s)
        << "The head's deadline is too short for a slow phone";
}

TEST_F(HttpGuardTest, ManyCrowdedBlocksLeaveRoomForANewOne) {
    // Seventeen senders in seventeen blocks, each opening more than its bound and trickling nothing.
    std::list<RawConnection> crowd;
    for (int block = 1; block <= 17; ++block) {
        for (int i = 0; i < 300; ++i) {
            crowd.emplace_back(port, Address(block, 1));
            crowd.back().Send("POST /functions/getUtcTime HTTP/1.1\r\nX-Pad: ");
        }
    }
    std::this_thread::sleep_for(1s);

    RawConnection newcomer(port, Address(99, 1));
    newcomer.Send(Head("POST", "/functions/getUtcTime", "", 0));
    EXPECT_EQ(newcomer.Status(5s), 200) << "The crowd took every slot";
}

TEST_F(HttpGuardTest, APictureSentOverASlowHomeLineArrives) {
    // 256 kbit/s, a slow home line's upload, for a picture's 1 MiB.
    constexpr std::size_t kBytes = 1 << 20, kPerSecond = 32 << 10;
    constexpr auto kStep = 250ms;
    RawConnection player(port);
    const std::string body = ParkOf(kBytes);
    ASSERT_TRUE(
        player.Send(Head("PUT", "/objects/tw-json-park/pj_" + kBob + ".json", CredentialOf(kBob), kBytes)));
    for (std::size_t at = 0; at < body.size(); at += kPerSecond / 4) {
        ASSERT_TRUE(player.Send(std::string_view(body).substr(at, kPerSecond / 4))) << "Cut after " << at;
        std::this_thread::sleep_for(kStep);
    }
    EXPECT_EQ(player.Status(10s), 204);
}

TEST(HttpGuardBehindProxyTest, AProxysConnectionsAndUploadsAreBoundedByTheirSendersNotByTheProxy) {
    TempDir folder;
    ChildProcess server{
        ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0", "--behind-proxy"})};
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Await("Listening on 127.0.0.1:")));
    const auto forwardedFrom = [](int block) {
        return "X-Forwarded-For: 198.51." + std::to_string(block) + ".7\r\n";
    };

    // More waiting connections than one address or block may have, all from the proxy's one address.
    std::list<RawConnection> waiting;
    for (int i = 0; i < 600; ++i) {
        waiting.emplace_back(port);
        waiting.back().Send("POST /functions/getUtcTime HTTP/1.1\r\n" + forwardedFrom(i));
    }
    // Uploads of more players together than one block may send at once.
    std::vector<RawConnection> uploads;
    for (int i = 0; i < 5; ++i) {
        const std::string player = std::string(10, static_cast<char>('a' + i)) + std::string(22, '2');
        uploads.emplace_back(port);
        uploads.back().Send(
            Head("PUT", "/objects/tw-json-park/pj_" + player + ".json", CredentialOf(player), kParkBytes,
                 forwardedFrom(i) + "Content-Length: " + std::to_string(kParkBytes) + "\r\n"));
    }
    for (RawConnection& upload : uploads) EXPECT_EQ(upload.Status(500ms), 0) << "An upload was turned away";
    std::erase_if(waiting, [](RawConnection& connection) { return connection.HungUp(0ms); });
    EXPECT_EQ(waiting.size(), 600u) << "The proxy's connections were counted as one sender's";

    RawConnection asker(port);
    asker.Send(Head("POST", "/functions/getUtcTime", "", 0, forwardedFrom(200) + "Content-Length: 0\r\n"));
    EXPECT_EQ(asker.Status(5s), 200);
}

TEST_F(HttpGuardTest, RequestsAreCountedByBlockAsWellAsByAddress) {
    // Each address keeps within its own allowance, but together they ask far more than a block may.
    constexpr int kAddresses = 6, kBatches = 20, kBatch = 50;
    const std::string ask = Head("POST", "/functions/getUtcTime", "", 0);
    std::vector<RawConnection> askers;
    for (int i = 1; i <= kAddresses; ++i) askers.emplace_back(port, Address(3, i));
    int refused = 0, answered = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        for (RawConnection& asker : askers) {
            std::string batchOfAsks;
            for (int i = 0; i < kBatch; ++i) batchOfAsks += ask;
            ASSERT_TRUE(asker.Send(batchOfAsks));
            std::string answers;
            while (AnswersIn(answers) < kBatch) {
                const std::string more = asker.Some(5s);
                ASSERT_FALSE(more.empty()) << "The server fell silent";
                answers += more;
            }
            for (std::size_t at = 0; (at = answers.find("HTTP/1.1 ", at)) != std::string::npos; ++at) {
                (answers.compare(at + 9, 3, "429") == 0 ? refused : answered) += 1;
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(answered, 0);

    RawConnection neighbour(port, Address(4, 1));
    neighbour.Send(ask);
    EXPECT_EQ(neighbour.Status(5s), 200);
}

}  // namespace
}  // namespace tw
