/*
 * Runs driver scripts in which the player leaves one park for another halfway through something,
 * such as a shared park for a trick draw, and checks the mode, scene, camera and mission state
 * afterwards. The script constants are joined by plain concatenation, so the newlines at their
 * ends keep the commands apart.
 */
#include <algorithm>

#include "skater/skater.hpp"
#include "support/park_visit.hpp"
#include "ui/screens_fixture.hpp"

namespace tw {
namespace {

constexpr const char* kMeet = "meet somebody\n until room.players 1 10\n wait 0.5\n";
constexpr const char* kToFreeDraw = "tap BtnMenu\n tap btnEditTrick\n tap btnNewTrick\n tap btnGet1\n";
// The raw string begins and ends with a newline, so it can follow "tap btnYes" directly and be
// followed by one more command. The two escapes lead from the trick tab back to skating.
constexpr const char* kThroughTheShow = R"(
    until widgets.btnTap true 6
    tap btnTap
    until widgets.btnOkSingle true 6
    tap btnOkSingle
    expect camera TABTRICK
    key escape
    key escape
    expect camera SKATE
    expect errors 0
)";

using ParkSwitchingTest = ScreensTest;

// Counts a skater only if it is both AI and active, so a bot that still exists but is switched off
// counts as out of sight.
auto BotsInSight() {
    return std::ranges::count_if(DB::instance().Skaters,
                                 [](const auto& each) { return each->IsAi && each->Object().IsActive(); });
}

TEST_F(ParkSwitchingTest, ADrawBegunInASharedParkIsShownAtHomeWithNobodyElseOnStage) {
    game.Run(std::string(kMeet) + kToFreeDraw + R"(
        tap btnYes
        until dialog ~trick 1
        expect camera TABTRICK
        tap btnYes
        expect mode MYPARK)");
    EXPECT_FALSE(Hub().IsInRoom());
    EXPECT_EQ(BotsInSight(), 0);
    EXPECT_LT(Hub().skaterPosBack.y, 8) << "the menu would hold the skater in the sky";
    game.Run(kThroughTheShow);
    // The three bots count as in sight again only once the show is over and the camera is back at
    // SKATE.
    EXPECT_EQ(BotsInSight(), 3);
}

TEST_F(ParkSwitchingTest, ADrawBegunInAMissionParkGivesTheMissionUp) {
    game.Run(R"(
        tap BtnMenu
        tap btnGoMission
        tap btns[0]
        tap btnGoMis
        until widgets.btnNext true 20
        tap btnNext
        tap btnAchieve
        until widgets.btnEnd true 2
        tap btnEnd
        key escape
        tap btnEditTrick
        tap btnNewTrick
        tap btnGet1
        tap btnYes
        expect mode MYPARK)");
    game.Run(kThroughTheShow);
    EXPECT_EQ(Db().CurrentMissionId, -1);
}

// The question is dismissed first by the back key and then by btnNo. After the first, BtnMenu must
// be tappable again; after the second, one more escape has to bring btnGoOnline back.
TEST_F(ParkSwitchingTest, BackFromTheQuestionAboutMultiplayerLeavesAScreenToPlayOn) {
    game.Run(R"(
        tap BtnMenu
        tap btnGoOther
        until dialog ~multiplayer 10
        key escape
        tap BtnMenu
        tap btnGoOther
        until dialog ~multiplayer 10
        tap btnNo
        expect widgets.btnGoOnline !true
        key escape
        expect widgets.btnGoOnline true)");
}

// The same escape key is pressed in the editor after two ways in: through btnEdit it must lead to
// btnBattle, through btnEditTrick to btnGoOnline.
TEST_F(ParkSwitchingTest, TheTrickEditorGoesBackToTheBattleCardOnlyWhenItCameFromThere) {
    game.Run(R"(
        tap BtnMenu
        tap btnGoOnline
        tap btnEdit
        key escape
        expect widgets.btnBattle true
        key escape
        tap btnEditTrick
        key escape
        expect widgets.btnGoOnline true)");
}

TEST(AmusementParkDraw, LeavesThePlayerInTheAmusementPark) {
    ParkVisit visit;
    const Vec3 before = visit.Where();
    visit.game.Run(std::string(kToFreeDraw) + "tap btnYes" + kThroughTheShow + "expect scene AmusementPark");
    EXPECT_LT(glm::distance(visit.Where(), before), 1);
}

}  // namespace
}  // namespace tw
