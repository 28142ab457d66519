/*
 * Runs the game through a Driver and checks what ProgressManager sets up when a scene starts,
 * returns from the background or is left by force. Scripts given to Run act as the player and look
 * at the result from outside, while the C++ around them changes DB, Prefs or the scene directly to
 * bring about cases that a player could hardly reach. The last test adds a real service, to see
 * which log messages arrive there as error reports.
 */
#include "state/progress_manager.hpp"

#include <gtest/gtest.h>

#include "bots/skater_ai.hpp"
#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/runtime.hpp"
#include "net/cloud/names.hpp"
#include "net/cloud/row.hpp"
#include "service/api/api.hpp"
#include "service/service.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

// Looks the manager up at each call, since loading a scene may replace it. The current scene must
// have one, as the result is dereferenced unchecked.
ProgressManager& Progress(const Driver& game) {
    return *game.CurrentScene().FindComponent<ProgressManager>();
}

TEST(SceneStart, ALostIdentityEndsInTheDialogAndNothingIsSetUp) {
    Driver game;
    // The earlier copy has to go before the identity is spoilt, because this test is about the
    // case with nothing to fall back on. Neither a pause and resume nor the escape key may then
    // start the setup.
    files::Remove(game.DataFolder() + "/preferences.json.last-good");
    Prefs().SetString("U", "not what was stored");
    game.Run(R"(restart
                expect dialog "~no earlier copy"
                wait 2
                pause
                resume
                key escape
                wait 2
                expect skaters.length 0
                expect objects 0)");
}

TEST(SceneStart, EachModeHasRoomForSoManyComputerSkaters) {
    using Mode = DB::GameMode;
    const struct {
        Mode mode;
        int multiplayer;
        size_t bots;
    } cases[] = {{Mode::MYPARK, 0, 3}, {Mode::OTHERPARK, -1, 1}, {Mode::OTHERPARK, 1, 0}, {Mode::TOLL, 0, 0}};

    Driver game;
    DB& db = DB::instance();
    EXPECT_EQ(db.Skaters.size(), 4u);
    // Five bots are asked for in each case, more than any mode has room for, so the count shows
    // the limit. RemoveBots leaves the player's own skater, which is the 1 added to the expected
    // number.
    for (const auto& each : cases) {
        db.RemoveBots();
        db.gameMode = each.mode;
        db.IsAllowMO = each.multiplayer;
        for (int i = 0; i < 5; ++i) Progress(game).PutBot(false);
        EXPECT_EQ(db.Skaters.size(), 1 + each.bots) << DB::NameOf(each.mode);
    }
}

TEST(SceneStart, ANewOpponentTakesARecordThatNobodyPlays) {
    Driver game;
    DB& db = DB::instance();
    db.BotStock = {BotInfo("ann", "Ann", "", "", "A"), BotInfo("bob", "Bob", "", "", "B")};
    // An empty id asks for a record that no skater is using, so once Ann is playing, Bob comes
    // next. Asking for "ann" by id still finds her.
    db.Skaters.at(1)->skai->botInfo = db.GetBot("");
    EXPECT_EQ(db.GetBot("").UserName, "bob");
    EXPECT_EQ(db.GetBot("ann").Class, "A");

    db.Skaters.at(2)->skai->botInfo = db.GetBot("");
    // With both records in use the answer is one of class G, which neither of them has. Removing
    // the bots frees Ann again.
    EXPECT_EQ(db.GetBot("").Class, "G");
    db.RemoveBots();
    EXPECT_EQ(db.GetBot("").UserName, "ann");
}

// The first return finds all four skaters and must not add a second set. Before the next one the
// player's skater is destroyed while the game is paused, and it has to come back as the only
// skater, without errors.
TEST(SceneStart, AReturnFromTheBackgroundReplacesOnlyASkaterThatWasLost) {
    Driver game;
    DB::instance().IsAllowMO = 1;
    game.Run("wait 1.5\npause\nresume\nwait 1.5\nexpect skaters.length 4\npause");
    Progress(game).skater->Object().Destroy();
    game.Run(R"(resume
                wait 1.5
                expect skaters.length 1
                expect skaters.0.role own
                expect errors 0)");
}

TEST(SceneStart, AForcedLeaveIsToldOnceAtHome) {
    Driver game;
    Progress(game).forceLeft();
    game.Run(R"(until dialog "Exited battle due to an error." 1
                expect skaters.length 4)");
    // Entering the park once more must neither repeat the message nor count as another login.
    Runtime::Current().LoadScene("SoloPark");
    game.Run(R"(wait 0.5
                expect dialog ""
                expect logins 1
                expect errors 0)");
}

TEST(SceneStart, TheWipeSwitchLeavesNothingStoredAndSetsNothingUp) {
    Driver game;
    const std::size_t skaters = DB::instance().Skaters.size();
    SceneObject& wiper = game.CurrentScene().Create("Wiper");
    // The object is switched off while the component is added, so that DELETEDATA is already set
    // when SetActive(true) sets it going. The keys must be gone straight after that, before any
    // frame has run.
    wiper.SetActive(false);
    wiper.Add<ProgressManager>().DELETEDATA = true;
    wiper.SetActive(true);
    EXPECT_FALSE(Prefs().HasKey("U") || Prefs().HasKey("LOGIN_COUNT") || Prefs().HasKey("Language"));
    EXPECT_EQ(DB::instance().Skaters.size(), skaters);
    game.Run("wait 1\n expect errors 0");
}

TEST(ErrorReports, AnEndedSceneKeepsItsOneReport) {
    const TempDir folder;
    // In 2020, before reports were sampled.
    const service::ServiceSettings settings{
        .dataFolder = folder.Path(), .operatorToken = "token", .clockMs = [] { return 1'600'000'000'000; }};
    // Stands between folder and game on purpose: the driver needs its address, and on the way out
    // the game ends first, then the service, then the folder with its data.
    const service::Service service(settings);
    Driver game({.server = service.Address()});
    // Writes one message, gives the report time to arrive and reads the error table through an Api
    // on the same settings. The conditions of all rows are joined, so an unchanged result means
    // that no row was added.
    const auto reportsAfter = [&](log::Kind kind, const std::string& text) {
        log::Write(kind, text);
        game.Wait(0.1);
        const auto answer = service::Api(settings).Handle(
            {.method = "GET", .path = {"tables", std::string(cloud::table::kError)}, .bearer = "token"});
        std::string conditions;
        const auto rows = cloud::DecodeRows(answer.body).value();
        for (const cloud::Row& row : rows) conditions += row.Text("Condition");
        return conditions;
    };

    EXPECT_EQ(reportsAfter(log::Kind::Warning, "mild"), "");
    EXPECT_EQ(reportsAfter(log::Kind::Error, "Screen position out of view frustum (1, 2)"), "");
    // The two messages above left no report, so the exception that follows the scene change is the
    // first to be stored. The error after it must add nothing.
    Runtime::Current().LoadScene("SoloPark");
    game.Wait(0.1);
    const std::string reported = reportsAfter(log::Kind::Exception, "first");
    EXPECT_TRUE(reported.starts_with("first")) << reported;
    EXPECT_EQ(reportsAfter(log::Kind::Error, "second"), reported);
}

}  // namespace
}  // namespace tw
