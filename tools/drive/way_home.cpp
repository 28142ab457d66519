/*
 * Steers the game back to riding in the own park by looking at the screen, doing one thing about
 * it and looking again. FindWayHome runs that loop and reads the state afresh through
 * Driver::Value each time, so nothing but the step count is carried over. Looking like home is not
 * enough: RidesOff must also get the skater moving before the search ends.
 */
#include "drive/way_home.hpp"

#include "drive/driver.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

// With a wait of 0.5 after each step, the waits alone add up to 300 before the search gives up.
constexpr int kMostSteps = 600;
/// After so many steps that lead nowhere, the monkey tries one.
constexpr int kStepsBetweenWhims = 7;
/// Of the screens that the back key does not leave.
constexpr const char* kWaysOut[] = {"btnGoMy", "btnNext",  "btnAchieve", "btnEnd",
                                    "btnToNo", "btnLeave", "btnRepBack", "btnScreen"};

bool Offers(const Driver& driver, const std::string& widget) {
    return driver.Value("widgets." + widget).AsBool();
}

bool IsHome(const Driver& driver) {
    // Mode and camera can be right while something covers the park, so both buttons must be
    // tappable too.
    return driver.Value("mode") == Json("MYPARK") && driver.Value("camera") == Json("SKATE") &&
           Offers(driver, "btnOllie") && Offers(driver, "btnReturn");
}

bool RidesOff(Driver& driver) {
    try {
        // What the monkey built may stand in the way.
        driver.Run("tap btnReturn\nwait 1\nplace 150 0 150 0 0\nstick push 0 1\nuntil skater.speed >1 3");
    } catch (const DriveError&) {
        // A skater that does not get going is no error here, only a reason to search on.
        return false;
    }
    // The script leaves the stick pushed, so it is let go before the last look.
    driver.Stick("push", {});
    return IsHome(driver);
}

void StepHomewards(Driver& driver) {
    if (Offers(driver, "UIDialog/btnYes")) {
        const std::string question = driver.Value("dialog").AsString();
        // Every question gets a yes except the one that would end the game, known by its English
        // or Japanese words.
        const bool quits =
            text::Contains(question, "quit this app") || text::Contains(question, "ゲームを終了");
        return driver.Tap(quits ? "UIDialog/btnNo" : "UIDialog/btnYes");
    }
    for (const char* way : kWaysOut) {
        if (Offers(driver, way)) return driver.Tap(way);
    }
    if (driver.Value("mode") != Json("MYPARK") && Offers(driver, "BtnMenu")) return driver.Tap("BtnMenu");
    // The last resort, when no dialog, way out or menu button is offered.
    driver.PressKey(Key::Escape);
}

}  // namespace

void FindWayHome(Driver& driver) {
    for (int step = 1; step <= kMostSteps; ++step) {
        if (IsHome(driver) && RidesOff(driver)) return;
        step % kStepsBetweenWhims == 0 ? driver.Monkey(0.1) : StepHomewards(driver);
        driver.Wait(0.5);
    }
    throw DriveError("a dead end: " + driver.State().Dump());
}

}  // namespace tw
