// Visits of another player's park, from the visitor's game to its owner's account.

#include <csignal>

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/platform/date_time.hpp"
#include "support/cloud_player.hpp"
#include "support/game_process.hpp"
#include "support/park_scripts.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::SizeIs;

// One record is enough, since the visitor's script checks for exactly one object on arrival.
const std::string kOneBox = R"({"idmg":3,"parkInfo":[{"a":0,"sx":100,"sy":100,"sz":100}]})";

// Waiting for the mode ends the script inside the park, so whatever stops the game next does so in
// the middle of a visit.
const std::string kGoToTheNewPark = kOpenNewParks + "\n tap btnGoPark\n until mode OTHERPARK 10";

/// Ann has published a park today, without a game.
class AnnsPark : public testing::Test {
protected:
    AnnsPark() {
        // The park text goes up before the row that lists it, so a game that finds the row can
        // also fetch the park.
        ann.Upload(cloud::bucket::kJsonPark, "pj_" + kAnn + ".json", kOneBox);
        EXPECT_TRUE(ann.Put(cloud::table::kParkNew, ParkRow(kAnn, DateTime::SystemUtcNow().ToNumber())).Ok());
    }

    std::vector<cloud::Row> Visits() { return ann.Read({cloud::table::kVisit, kAnn}).rows; }

    // Construction runs from top to bottom and destruction from bottom to top: the server needs
    // the folder's path and Ann the server's address, and the folder outlives the server.
    const TempDir folder;
    const ServerProcess server{"--data", folder.Path("service")};
    CloudPlayer ann{server.address, kAnn};
};

TEST_F(AnnsPark, AVisitIsWrittenWhenTheScriptEndsOrTheGameIsStoppedThere) {
    std::string visitor;
    {
        // The inner scope destroys Bob's driver before the visits are read, which is what makes
        // the end of his script count.
        Driver bob({.server = server.address});
        bob.Run(kGoToTheNewPark + "\n expect objects 1");
        visitor = bob.Value("user").AsString();
    }
    ASSERT_THAT(Visits(), SizeIs(1));
    EXPECT_EQ(Visits()[0].Text("VisitorName"), visitor);
    EXPECT_EQ(Visits()[0].Number("Ex"), 1);

    GameProcess carl = GameProcess::Unpaced(server.address);
    carl.Do(kGoToTheNewPark);
    EXPECT_TRUE(carl.Stop(SIGTERM));
    // Bob's row is still there, so Carl's brings the count to two.
    EXPECT_THAT(Visits(), SizeIs(2));
}

}  // namespace
}  // namespace tw
