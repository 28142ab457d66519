/*
 * Drives the trick list, the slot bar, previews, upgrades and the draw show by scripted taps, then
 * compares widgets and skater with what DBTrick holds. Tests put copies, experience or X straight
 * into the database to reach a given case without playing for it. Open() starts with BtnMenu, so a
 * test that calls it again must first have left the trick screens.
 */
#include "engine/render/particle_effect.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "skater/skater.hpp"
#include "support/full_disk.hpp"
#include "ui/screens_fixture.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_gacha.hpp"
#include "ui/ui_trick_bar.hpp"

namespace tw {
namespace {

constexpr int kKickFlip = 110, kShoveit = 114, kIndy = 120, kOllie = TrickInfo::kOllie;

struct TrickScreensTest : ScreensTest {
    void Open() { game.Run("tap BtnMenu\n tap btnEditTrick"); }

    // Reads the slots from the database and not from the bar's widgets, so the tests see what a
    // tap has really stored.
    static std::vector<int> FirstSlots() {
        std::vector<int> ids;
        for (int slot = 0; slot < 5; ++slot) ids.push_back(Db().dbTrick.GetTrickA(slot)->ID);
        return ids;
    }
};

// Two copies and experience worth level 3.4 give the label "LV 4", while the bar is filled to 0.4.
// The extra copy counts in the label, and the bar keeps to the fraction that comes from
// experience. At the maximum level the bar's background is scaled to 0.
TEST_F(TrickScreensTest, ARowShowsCopiesInItsLevelAndOnlyExperienceInItsBar) {
    DBTrick& tricks = Db().dbTrick;
    tricks.Tricks[kShoveit] = 2;
    tricks.TrickExps[kShoveit] = 120;  // Level 3.4.
    tricks.ToLvMax(kIndy);
    Open();
    const auto& rows = Hub().uiEditTrick->listUtbAir;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1]->txScoreAdd->Text(), "LV 4");
    EXPECT_NEAR(rows[1]->rectBar->anchorMax.x, 0.4f, 1e-3f);
    EXPECT_EQ(rows[1]->txScore->Text(), "65");
    EXPECT_EQ(rows[2]->rectBarBg->scale, 0);
    // Joined so that one comparison proves both texts empty.
    EXPECT_EQ(rows[3]->txScoreAdd->Text() + rows[3]->txStar->Text(), "");
}

TEST_F(TrickScreensTest, NoTrickButTheOllieStandsInTwoSlots) {
    Open();
    game.Run("tap tableTricks[4]\n tap TrickBar[0]");
    EXPECT_EQ(FirstSlots(), (std::vector{kOllie, kShoveit, kIndy, kOllie, kKickFlip}));
    // The shoveit was in slot 1 and goes to slot 2, which held the indy. The two trade places, so
    // neither is lost or doubled.
    game.Run("tap tableTricks[1]\n tap TrickBar[2]");
    EXPECT_EQ(FirstSlots(), (std::vector{kOllie, kIndy, kShoveit, kOllie, kKickFlip}));
    game.Run("tap tableTricks[2]\n tap TrickBar[3]");
    // The shoveit is now in none of the five slots, and the ollie fills three of them, which no
    // other trick may do.
    EXPECT_EQ(FirstSlots(), (std::vector{kOllie, kIndy, kOllie, kOllie, kKickFlip}));
    EXPECT_FALSE(Hub().uiEditTrick->listUtbAir[1]->goBarOnList->IsActive());
}

TEST_F(TrickScreensTest, APreviewLandsAndEarnsNothing) {
    Db().dbTrick.Tricks[kKickFlip - 1] = 1;  // Its nollie form.
    Open();
    // Waiting for OLLIE and then for IDLE makes sure that the preview has taken off and landed
    // before score and experience are checked.
    game.Run("tap tableTricks[0]\n tap TrickBar[0]\n until skater.state OLLIE 1\n until skater.state IDLE 3");
    EXPECT_FALSE(game.OwnSkater().IsMirrored());
    game.Run("expect skater.score 0\n expect ex 0");
    // The preview must not use up a place in the queue of tricks either.
    EXPECT_EQ(Db().dbTrick.currentQueueA, 0);

    // One that is cut short by leaving does not hang in the air either.
    game.Run("tap tableTricks[1]\n tap tableTricks[1]\n tap BtnBack\n wait 2\n expect skater.state !OLLIE");
}

TEST_F(TrickScreensTest, TheBackKeyLeavesNoPanelOpenAndNoBackButtonHidden) {
    // Each way opens something different on top of the trick list. The two taps on BtnBack must
    // lead all the way out, or Open() would fail in the next round.
    for (const char* way :
         {"tap tableTricks[3]", "tap btnTglManual", "tap btnNewTrick\n tap btnGachaData\n key escape"}) {
        SCOPED_TRACE(way);
        Open();
        game.Run(std::string(way) + R"(
            key escape
            tap btnEditTrick
            expect widgets.btnNewTrick true
            expect widgets.btnLvUp !true
            tap BtnBack
            tap BtnBack)");
    }
}

// First 9 X are too few for the upgrade. Then 90 X are enough, but the disk is full until the end
// of the test, so both the upgrade and the draw of eleven fail while being saved. The X, the
// trick's score and the draw state must then be as before.
TEST_F(TrickScreensTest, WhatIsRefusedOrCannotBeSavedCostsNothing) {
    Db().CurrentFreeX = 9;
    Open();
    game.Run(R"(tap tableTricks[7]
                tap btnLvUp
                expect dialog ~cannot
                tap btnOk
                tap tableTricks[0]
                tap btnLvUp
                tap btnYes
                until dialog ~enough 1
                tap btnYes)");
    Db().CurrentFreeX = 90;
    const FullDisk full;
    game.Run(R"(tap btnLvUp
                tap btnYes
                expect dialog ~room
                tap btnOk
                tap btnNewTrick
                tap btnGet11
                tap btnYes
                expect dialog ~room
                expect camera TABTRICK
                expect x 90)");
    EXPECT_EQ(Db().dbTrick.GetScore(kKickFlip), 100);
    EXPECT_TRUE(Db().dbTrick.IsUnknowTrick());
}

TEST_F(TrickScreensTest, TheShowTakesItsStageAndLightAwayAgain) {
    // A reference, so later reads see the light as it is then, while the direction below is a copy
    // to compare with.
    const Sun& sun = game.CurrentScene().Get<Stage>().environment.sun;
    const Vec3 before = sun.direction;
    Open();
    game.Run("tap btnNewTrick\n tap btnGet1\n tap btnYes\n until widgets.btnTap true 6");
    EXPECT_NE(sun.direction, before);
    // The space key does here what a tap on btnTap does in the other tests.
    game.Run("key space\n until widgets.btnOkSingle true 6\n tap btnOkSingle\n wait 0.1");
    EXPECT_EQ(sun.direction, before);
    EXPECT_FALSE(game.CurrentScene().Find("ShowStage"));
}

TEST_F(TrickScreensTest, ElevenTricksAreJumpedOneByOneWithTheEffectsOfTheirRarity) {
    Db().CurrentFreeX = 90;
    Open();
    game.Run("tap btnNewTrick\n tap btnGet11\n tap btnYes\n expect x 0");
    DBTrick& tricks = Db().dbTrick;
    // The results are replaced after the draw has been paid for, so the show runs through known
    // tricks instead of random ones. The count of the kick flip is raised by hand to match, since
    // the draw itself did not add it.
    tricks.GachaResults = {0, 2, 9, 3, 20, 21, 56, 89, 121, 113, kKickFlip};
    ++tricks.Tricks[kKickFlip];

    for (int count = 1; const int id : tricks.GachaResults) {
        SCOPED_TRACE(id);
        const int stars = tricks.GetTrickInfo(id)->Star;
        game.Run("until widgets.btnTap true 6");
        const auto& effects = game.OwnSkater().effectsGacha;
        // The first effect plays from three stars up, the second at exactly four and the third at
        // exactly five. A trick with five stars thus plays the first and the third, but not the
        // second.
        EXPECT_EQ(std::tuple(effects[0]->IsPlaying(), effects[1]->IsPlaying(), effects[2]->IsPlaying()),
                  std::tuple(stars >= 3, stars == 4, stars == 5));
        game.Run("tap btnTap\n wait 0.4\n expect skater.state OLLIE");
        EXPECT_LT(Time::Scale(), 1);
        // The count goes from "1 / 11" to "11 / 11", raised after each comparison.
        EXPECT_EQ(game.Value("texts.txCount"), std::to_string(count++) + " / 11");
    }
    game.Run("until widgets.btnOkResult true 6");
    EXPECT_EQ(Hub().uiGacha->resultBars[0]->txStar->Text(), "★ ★ ★ ★ ★");
    EXPECT_TRUE(Hub().uiGacha->goTxDuplicate->IsActive());
    game.Run("tap btnOkResult\n tap btnNewTrick\n expect texts.txGet11X \"X 100\"\n expect errors 0");
    // Time is slowed during the jumps, and the slowing must not outlive the show.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tw
