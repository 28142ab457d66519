/*
 * Runs whole games through the Driver's script lines and checks the script language itself:
 * repeatable runs, expectations, widget names, taps and the command-line program. Lines that
 * cannot be met throw DriveError, which the tests catch, while the program reports them by line
 * number.
 */
#include "drive/driver.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scene.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/survey.hpp"
#include "support/built_program.hpp"
#include "support/child_process.hpp"

namespace tw {
namespace {

TEST(Driver, TheSameSeedGivesTheSameRun) {
    const auto run = [](std::uint64_t seed) {
        Driver game({.seed = seed});
        game.Run("stick push 0.3 1\nwait 10\nmonkey 10");
        return game.State().Dump();
    };
    const std::string first = run(7);
    // The other seed runs in between, so the last run also shows that nothing left over from an
    // earlier game changes the result.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

TEST(Driver, AnExpectationHoldsOrFails) {
    Driver game;
    for (const char* holds : {"expect coin 300.0\t# a comment", "expect coin >299", "expect dialog \"\"",
                              "expect skaters.length <5", "until skater.state IDLE 0"}) {
        EXPECT_NO_THROW(game.RunLine(holds)) << holds;
    }
    // Besides plain mismatches, these cover unknown names, a text compared as a number, a wait
    // that runs out, a widget that is not there and a malformed line.
    for (const char* fails : {"expect coin >300", "expect scene >0", "expect texts.txNone \"\"",
                              "expect gold 1", "until coin 0 0.1", "tap btnYes", "wait soon"}) {
        EXPECT_THROW(game.RunLine(fails), DriveError) << fails;
    }
}

TEST(Driver, AWidgetAnswersToItsNameWithOrWithoutItsOwners) {
    Driver game;
    // The exchange shows a second header above the first.
    game.Run(R"(tap BtnMenu
                expect texts.UIHeader/txCoin 300
                expect widgets.UIMainMenu/btnEditPark true
                tap btnAddCoin
                expect texts.txCoin 300
                expect widgets.btnEditPark false)");
    EXPECT_THROW(game.Tap("btnEditPark"), DriveError);
}

TEST(Driver, ATapOnAGreyedButtonDoesNothing) {
    Driver game;
    game.Tap("BtnMenu");
    survey::Find(game.CurrentScene().Get<Canvas>(), "btnEditPark")->Object().Get<Button>().isInteractable =
        false;
    game.Run(R"(expect widgets.btnEditPark false
                tap btnEditPark
                expect widgets.btnEditTrick true)");
}

TEST(Driver, StandardInputEndsAtTheLineThatFails) {
    // The shell takes the argument after its script as $0, so the program's path needs no quoting
    // inside the script.
    ChildProcess program(
        {"sh", "-c", "(echo state scene; echo expect coin 1) | \"$0\" -", BuiltProgram("tarnwick-drive")});
    EXPECT_EQ(program.Await("\"Solo"), "Park\"");
    EXPECT_EQ(program.Await("line 2: "), "expect coin 1: coin is 300");
    EXPECT_FALSE(program.Finish());
}

}  // namespace
}  // namespace tw
