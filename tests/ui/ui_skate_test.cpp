/*
 * Plays the run screen in a live game, partly through script lines and partly by calling UISkate
 * directly, then checks what its widgets and texts show. The waits matter as much as the calls:
 * they put a check while a popup or a move is under way, or after it has had time to leave.
 */
#include "ui/ui_skate.hpp"

#include "engine/widgets/widget.hpp"
#include "skater/skater.hpp"
#include "ui/screens_fixture.hpp"

namespace tw {
namespace {

using RunScreenTest = ScreensTest;

TEST_F(RunScreenTest, KeysSteerAndFlickAtOnce) {
    const Skater& skater = game.OwnSkater();
    game.Run("place 120 0 0 0 0\n wait 1\n keydown w\n wait 1\n keydown space\n keydown right\n wait 0.2");
    game.Run("expect skater.state CROUCH\n keyup space\n wait 0.1\n expect skater.state OLLIE");
    EXPECT_EQ(skater.VecPush, Vec2(0, 1));
    EXPECT_EQ(skater.spinType, Skater::SpinType::RIGHT);
}

TEST_F(RunScreenTest, OnFootOnlyTheWayBackIsOffered) {
    game.Run(R"(place 120 0 0 0 0
                wait 1
                tap btnRun
                expect widgets.btnCoffin !true
                key f
                expect widgets.btnCoffin true
                expect widgets.btnSkateBack !true
                tap btnReplay
                expect dialog ~10 seconds)");
}

TEST_F(RunScreenTest, PopupsRoundToEvenAndLeaveByThemselves) {
    UISkate& screen = *Hub().uiSkate;
    const auto& tricks = Db().dbTrick.TrickInfoes;
    const TrickInfo& nollie = *std::ranges::find(tricks, TrickInfo::TrickType::NOLLIE, &TrickInfo::Type);
    // 12.5 and 13.5 both lie halfway between whole numbers. Rounding to even gives 12 and 14,
    // while rounding halves up would give 13 here.
    screen.SetTrick(nollie, 12.5f, 0);
    game.Run("expect texts.txScore \"12\"\n expect texts.txTrick \" + 0   N " + nollie.Name +
             "\"\n wait 1.5");

    screen.PutScore(true, 1.234f, 13.5f);
    screen.SetTrickNext(nollie);
    game.Run(R"(wait 1.5
                expect texts.txScore "14"
                expect texts.txTrick " x 1.23 "
                wait 1
                expect texts.txScore null
                expect texts.txTrickNext ~NEXT
                wait 2
                expect texts.txTrickNext null)");
}

TEST_F(RunScreenTest, ASecondAwardReplacesTheLevelUpsOfTheFirst) {
    UISkate& screen = *Hub().uiSkate;
    screen.PutAddEx(5000, 1, 2);
    game.Run("wait 0.1\n expect texts.txLvAfter ~LV");
    // Comes 0.1 seconds after the first award, while its level text still shows. The waits that
    // follow give leftovers of that award time to run, and to be counted if they log an error.
    screen.PutAddEx(0, 0, 0);
    game.Run("wait 3.5\n expect texts.txLvAfter null\n wait 2\n expect errors 0");

    game.Run("tap btnHowto\n tap btnHowOk\n tap btnHowOk\n expect widgets.btnOllie true");
    screen.PutAddEx(1, 1, 1);
    game.Run("wait 6\n expect widgets.btnHowto !true");
}

TEST_F(RunScreenTest, TheFogRisesOverTheScreenAndStartsFromBelowEachTime) {
    UISkate& screen = *Hub().uiSkate;
    // A fog that stayed where the first pass left it, near -200, would miss the 500 expected one
    // second into the second pass.
    for (int fall = 0; fall < 2; ++fall) {
        screen.ShowFallFog(true);
        game.Wait(1);
        EXPECT_NEAR(screen.rectFallFog->Bounds().min.y, 500, 40);
        game.Wait(2);
        EXPECT_NEAR(screen.rectFallFog->Bounds().min.y, -200, 20);
        screen.ShowFallFog(false);
    }
}

}  // namespace
}  // namespace tw
