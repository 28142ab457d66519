// What a park's owner is paid at login for the visits since the last, from the visitors' honest rows to
// the owner's game, through the server.

#include <atomic>
#include <deque>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/game_data.hpp"
#include "net/cloud/featured_parks.hpp"
#include "online/connect.hpp"
#include "service/api/api.hpp"
#include "service/service.hpp"
#include "state/db.hpp"
#include "support/cloud_player.hpp"
#include "support/tcp_passage.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::SizeIs;

constexpr int kVisitors = 10;
/// What each row of a stay adds after its first: an award's worth, within what riding earns.
constexpr int kExPerAward = 3;

std::uint16_t PortOf(const std::string& address) {
    return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

/// Ann's park, published, and ten visitors who ride in it without a game, each a stay that goes on, and
/// write a row for each award. Ann's game logs in over a line that can drop a request.
class PaidVisits : public testing::Test {
protected:
    struct Run {
        int ex = 0, visitors = 0;
        std::vector<VisitorInfo> listed;
    };

    PaidVisits() {
        for (int v = 0; v < kVisitors; ++v) {
            visitors.emplace_back(service.Address(), fmt::format("visitor{:02}{:a<23}", v, ""));
        }
        LogIn();  // Registers.
    }

    std::string VisitorId(int v) const { return visitors[v].credential.substr(0, cloud::kUserIdLength); }

    /// Row after row, visitor after visitor, with an award's time between a visitor's rows. Returns what
    /// they added.
    int WriteRows(int count) {
        int added = 0;
        for (int row = 0; row < count; ++row) {
            const int v = row % kVisitors;
            if (v == 0) nowMs += 80'001;
            added += Write(v, owner);
        }
        return added;
    }

    /// The visitor's next row in that park, which in another ends the stay: what it adds. Each row is newer
    /// than the one before.
    int Write(int v, const std::string& park) {
        const bool isEntering = stayOwners[v] != park;
        stayOwners[v] = park;
        totals[v] = isEntering ? 1 : totals[v] + kExPerAward;
        const std::int64_t stamp = StampAt(nowMs - kVisitors + v);
        EXPECT_TRUE(
            visitors[v].Put(cloud::table::kVisit, VisitRow(park, VisitorId(v), stamp, totals[v])).Ok())
            << totals[v];
        if (park != owner) return 0;
        stamps.push_back(stamp);
        adds.push_back(isEntering ? 1 : kExPerAward);
        return adds.back();
    }

    static std::int64_t StampAt(std::int64_t ms) {
        return DateTime::FromUnixMilliseconds(static_cast<double>(ms)).ToNumber();
    }

    /// A run of Ann's game, an hour after everything before unless said otherwise.
    Run LogIn(std::int64_t afterMs = 3'600'000) {
        nowMs += afterMs;
        Driver game({.dataFolder = folder.Path("ann"), .seed = 1, .server = "127.0.0.1:" + port});
        DB& db = DB::instance();
        EXPECT_TRUE(db.connect->isSuccessLogin);
        owner = db.UserID;
        Prefs().SetInt("ParkOpen", 1);  // Published from the first run on.
        return {db.VisitAddEx, db.VisitAddVisitor, db.Visitors};
    }

    TempDir folder;
    std::atomic<std::int64_t> nowMs = DateTime::FromNumber(kNoon)->UnixMilliseconds();
    service::ServiceSettings settings{.dataFolder = folder.Path("service"),
                                      .operatorFolder = game_data::Path(cloud::kOperatorFolder),
                                      .operatorToken = "token",
                                      .rates = service::Rates::Unbounded(),
                                      .clockMs = [this] { return nowMs.load(); }};
    service::Service service{settings};
    test::TcpPassage passage{PortOf(service.Address())};
    const std::string port = std::to_string(passage.Port());
    std::deque<CloudPlayer> visitors;
    std::string owner;
    std::map<int, std::string> stayOwners;
    std::map<int, int> totals;
    std::vector<std::int64_t> stamps;  ///< Of the rows in the owner's park, and what each added.
    std::vector<int> adds;
};

TEST_F(PaidVisits, EveryRowSinceTheMarkIsPaidOnce) {
    // Fewer rows than the newest page, as many, one more, and ten pages.
    for (const int count : {99, 100, 101, 1000}) {
        SCOPED_TRACE(count);
        WriteRows(7);
        LogIn();
        const int added = WriteRows(count);
        const Run paid = LogIn();
        EXPECT_EQ(paid.ex, added);
        EXPECT_EQ(paid.visitors, std::min(count, kVisitors)) << "Each visitor counts once a login";
        // A row in the second of the last one paid, which came after the login had read.
        const std::int64_t last = stamps.back();
        ASSERT_TRUE(
            visitors[0]
                .Put(cloud::table::kVisit, VisitRow(owner, VisitorId(0), last + 1, totals[0] += kExPerAward))
                .Ok());
        EXPECT_EQ(LogIn().ex, kExPerAward);
        EXPECT_EQ(LogIn().ex, 0) << "Nothing is paid twice";
    }
}

TEST_F(PaidVisits, ALoginCutShortPaysTheRestAtTheNext) {
    WriteRows(7);
    LogIn();
    const std::size_t since = stamps.size();
    const int added = WriteRows(1000);
    int firstPage = 0;
    for (std::size_t row = since; row < since + 500; ++row) firstPage += adds[row];
    // The line drops the request for the page after the first, however often it is sent again.
    passage.Cut(fmt::format("after={}&", stamps[since + 499]), 100);
    const Run cut = LogIn();
    passage.Cut("", 0);
    EXPECT_EQ(cut.ex, firstPage);
    EXPECT_EQ(LogIn().ex, added - firstPage);
    EXPECT_EQ(LogIn().ex, 0);
}

TEST_F(PaidVisits, AStayOfManyRowsIsOneVisitInTheList) {
    // Bob's thirty rows of one stay; then he rides elsewhere, and comes back for a stay of two.
    const auto ride = [&](int rows, const std::string& park) {
        for (int row = 0; row < rows; ++row) {
            nowMs += 80'001;
            Write(0, park);
        }
    };
    ride(30, owner);
    ride(1, kAnn);
    ride(2, owner);
    const Run paid = LogIn();
    EXPECT_EQ(paid.ex, 1 + 29 * kExPerAward + 1 + kExPerAward);
    EXPECT_EQ(paid.visitors, 1);
    ASSERT_THAT(paid.listed, SizeIs(2));
    EXPECT_EQ(paid.listed[0].Ex, 1 + kExPerAward) << "The latest stay first";
    EXPECT_EQ(paid.listed[1].Ex, 1 + 29 * kExPerAward);
}

TEST_F(PaidVisits, ARowDatedBeforeOneThatTheLoginReadButKeptAfterItIsPaidOnce) {
    WriteRows(7);
    LogIn();
    const int added = WriteRows(kVisitors);
    // Ann logs in a second after the last row; then a row of Bob's comes, dated by his game a few seconds
    // before the last, as a row on its way while she read.
    const Run first = LogIn(1000);
    nowMs += 2000;
    ASSERT_TRUE(visitors[0]
                    .Put(cloud::table::kVisit,
                         VisitRow(owner, VisitorId(0), StampAt(nowMs - 8000), totals[0] += kExPerAward))
                    .Ok());
    EXPECT_EQ(first.ex, added) << "The rows of the last moments are paid at once";
    EXPECT_EQ(LogIn().ex, kExPerAward);
    EXPECT_EQ(LogIn().ex, 0) << "Nothing is paid twice";
}

TEST_F(PaidVisits, AServerThatGivesOnlyTheNewestFirstLosesNoRowAndPaysNoneTwice) {
    WriteRows(7);
    LogIn();
    passage.Strip("&order=oldest");
    // Fewer rows than its page, which then holds all since the mark, are paid; a full page is not, as the
    // rows between the mark and it are not read, until the server reads the oldest first.
    int added = WriteRows(101);
    EXPECT_EQ(LogIn().ex, added);
    added = WriteRows(1000);
    EXPECT_EQ(LogIn().ex, 0);
    passage.Strip("");
    EXPECT_EQ(LogIn().ex, added);
    EXPECT_EQ(LogIn().ex, 0);
}

TEST_F(PaidVisits, AVisitDatedFarAheadWaitsForItsTimeAndHoldsUpNoOther) {
    // Only the operator can write one: the server dates a player's row no later than its own time.
    const std::int64_t nextYear = StampAt(nowMs + 365LL * 86'400'000);
    const service::Response written =
        service::Api(settings).Handle({.method = "PUT",
                                       .path = {"tables", std::string(cloud::table::kVisit)},
                                       .bearer = settings.operatorToken,
                                       .body = cloud::EncodeRow(VisitRow(owner, kBob, nextYear, 500))});
    ASSERT_EQ(written.status, service::Status::Done);
    for (const int count : {3, 2}) {
        const int added = WriteRows(count);
        EXPECT_EQ(LogIn().ex, added);
    }
}

}  // namespace
}  // namespace tw
