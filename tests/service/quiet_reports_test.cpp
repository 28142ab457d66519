/*
 * Checks that a lasting trouble is told at once and afterwards only counted, so that a log stays
 * short however often the trouble recurs. The first test drives QuietReports directly with a clock
 * of its own; the others stop a real database under a server and under an Api and count the lines
 * that come out.
 */
#include "service/quiet_reports.hpp"

#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/text.hpp"
#include "service/api/api.hpp"
#include "support/cloud_player.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::service {
namespace {

using testing::ElementsAre;

TEST(QuietReportsTest, ATroubleIsToldOnceAndThenCountedEachMinute) {
    std::int64_t nowMs = 0;
    std::vector<std::string> told;
    QuietReports reports([&](const std::string& line) { told.push_back(line); }, [&] { return nowMs; });
    // Sets the clock before the call, as the reports read the time through it. An empty trouble
    // stands for a bare Tick.
    const auto at = [&](std::int64_t seconds, const std::string& trouble) {
        nowMs = seconds * 1000;
        trouble.empty() ? reports.Tick() : reports.Report(trouble);
    };
    at(0, "down");
    at(1, "down");
    at(2, "down");
    at(30, "refused");
    at(61, "down");
    at(121, "");
    at(181, "");  // Nothing in the last minute: the trouble is over.
    at(242, "down");
    // The reports at 1 and 2 seconds make the "2 more" told at 61. The one at 61 is itself held
    // back and becomes the "1 more" at 121.
    EXPECT_THAT(told, ElementsAre("down", "refused", "down (and 2 more in the last minute)",
                                  "down (and 1 more in the last minute)", "down"));

    told.clear();
    nowMs = 400'000;
    for (int i = 0; i < 100; ++i) reports.Report("trouble " + std::to_string(i));
    nowMs += 60'000;
    reports.Tick();
    // Of 100 different texts 32 are told at once; the other 68 share one closing line, which makes
    // 33.
    EXPECT_EQ(told.size(), 33u) << "Changing texts are not told apart without end";
    EXPECT_EQ(told.back(), "68 other troubles in the last minute");
}

TEST(QuietReportsTest, ALostDatabaseDoesNotFloodTheServersLog) {
    ThrowawayPostgres postgres;
    ServerProcess server("--database", postgres.Url());
    CloudPlayer ann(server.address, kAnn);
    ASSERT_TRUE(ann.Put(cloud::table::kParkNew, ParkRow(kAnn, kNoon)).Ok());
    server.Said();

    // Read as it comes, since a log that nobody reads would stop the server.
    std::string log;
    std::jthread reader([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            log += server.Said();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    postgres.Stop();
    int failed = 0;
    for (int i = 0; i < 500; ++i) failed += !ann.Read({cloud::table::kParkNew, "20260401"}).error.empty();
    EXPECT_EQ(failed, 500);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    reader.request_stop();
    // The log belongs to the reader thread until this join; searching it earlier would be a data
    // race.
    reader.join();
    int troubles = 0;
    for (std::size_t at = 0; (at = log.find("service: ", at)) != std::string::npos; ++at) ++troubles;
    EXPECT_GE(troubles, 1) << "The outage went untold";
    EXPECT_LE(troubles, 4) << log;
}

TEST(QuietReportsTest, CredentialChecksOfTheRoomsDoNotFloodTheLogEither) {
    ThrowawayPostgres postgres;
    std::vector<std::string> told;
    Api api(
        {.databaseUrl = postgres.Url(), .report = [&](const std::string& line) { told.push_back(line); }});
    postgres.Stop();
    for (int i = 0; i < 200; ++i) EXPECT_THROW(api.ProofOf(kAnn), std::runtime_error);
    EXPECT_THAT(told, testing::SizeIs(1));
}

}  // namespace
}  // namespace tw::service
