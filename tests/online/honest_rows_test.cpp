#include <atomic>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/game_data.hpp"
#include "net/cloud/featured_parks.hpp"
#include "service/service.hpp"
#include "state/db.hpp"
#include "support/cloud_player.hpp"
#include "support/tcp_passage.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

const std::string kOneBox = R"({"idmg":3,"parkInfo":[{"a":0,"sx":100,"sy":100,"sz":100}]})";
const std::string kEnter =
    "tap BtnMenu\n tap btnGoOther\n wait 0.5\n tap btnTabNew\n wait 0.5\n tap thmPark[0]\n tap btnGoPark\n"
    " until mode OTHERPARK 2";
const std::string kLeave = "tap BtnMenu\n tap btnGoMy";

std::uint16_t PortOf(const std::string& address) {
    return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

/// The service checks each row against the time that it took; here its clock keeps pace with the game's.
class HonestRows : public testing::Test {
protected:
    void Play(std::string_view script) {
        game.Run(script);
        nowMs = Device::Current().UtcNow().UnixMilliseconds();
    }

    void RideFor(int seconds) {
        for (int lap = 0; lap < seconds / 2; ++lap) Play("tap btnOllie\n wait 2");
    }

    /// Ann, without a game, has published a park today.
    void PublishAnnsPark() {
        EXPECT_TRUE(owner.Upload(cloud::bucket::kJsonPark, "pj_" + kAnn + ".json", kOneBox).Ok());
        const std::int64_t today = DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber();
        EXPECT_TRUE(owner.Put(cloud::table::kParkNew, ParkRow(kAnn, today)).Ok());
        db.IsAllowMO = -1;
    }

    TempDir folder;
    std::atomic<std::int64_t> nowMs = DateTime::SystemUtcNow().UnixMilliseconds();
    service::Service service{{.dataFolder = folder.Path("service"),
                              .operatorFolder = game_data::Path(cloud::kOperatorFolder),
                              .rates = service::Rates::Unbounded(),
                              .clockMs = [this] { return nowMs.load(); }}};
    // The game's line to the service, which may drop a request.
    test::TcpPassage passage{PortOf(service.Address())};
    Driver game{{.server = "127.0.0.1:" + std::to_string(passage.Port())}};
    CloudPlayer owner{service.Address(), kAnn};
    DB& db = DB::instance();
};

TEST_F(HonestRows, EveryVisitOfALongRideThroughAnotherParkIsBelieved) {
    PublishAnnsPark();
    const std::string pause = "pause\n resume";

    // One short stay, and a longer one that the game's going to the background splits. Entering writes
    // the stay's first visit, and each later one carries all its EX so far; the server keeps what it adds.
    std::vector<int> added;
    int earned = 0;
    for (const std::vector<std::string>& stay : {std::vector{kLeave}, {pause, pause, kLeave}}) {
        Play(kEnter);
        ASSERT_EQ(db.CurrentParkOwnerName, kAnn);
        const int before = db.CurrentEx;
        added.push_back(1);
        int written = 1;
        for (const std::string& end : stay) {
            RideFor(170);
            Play(end);
            const int total = 1 + db.CurrentEx - before;
            if (total != written) added.push_back(total - written);
            written = total;
        }
        earned += written;
        RideFor(10);
    }
    ASSERT_GT(earned, 40) << "Several awards were earned";

    std::vector<int> credited;
    int paid = 0;
    for (const cloud::Row& visit : owner.Read({cloud::table::kVisit, kAnn}).rows) {
        credited.insert(credited.begin(), static_cast<int>(visit.Number("Ex")));
        paid += credited.front();
    }
    EXPECT_EQ(credited, added);
    EXPECT_EQ(paid, earned) << "Each EX is paid once";
}

TEST_F(HonestRows, AStayWhoseEnteringVisitTheLineDroppedIsPaidInFull) {
    PublishAnnsPark();
    passage.Cut("PUT /tables/TarnwickVisit", 2);
    Play(kEnter);
    ASSERT_EQ(db.CurrentParkOwnerName, kAnn);
    const int before = db.CurrentEx;
    RideFor(170);
    Play(kLeave);
    const int earned = 1 + db.CurrentEx - before;
    ASSERT_GT(earned, 1) << "An award was earned";
    int paid = 0;
    for (const cloud::Row& visit : owner.Read({cloud::table::kVisit, kAnn}).rows) paid += visit.Number("Ex");
    EXPECT_EQ(paid, earned);
}

}  // namespace
}  // namespace tw
