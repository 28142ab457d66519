/*
 * Plays the menus as a player would, by taps, keys and touches, and checks what they leave in the
 * game's state. Scripts carry most of the steps and expectations, while the C++ around them sets
 * up balances and failures and reads Db() or the device directly. Where a result must outlast the
 * session, the script restarts the game before it looks, so the value has to come from what was
 * saved.
 */
#include "engine/platform/device.hpp"
#include "online/ad_reward.hpp"
#include "support/full_disk.hpp"
#include "ui/screens_fixture.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {
namespace {

using MenusTest = ScreensTest;

TEST_F(MenusTest, BackAsksBeforeQuittingAndClosesQuestionsUnanswered) {
    // No must leave the quit flag down, and a single Escape from the class board must lead
    // straight back to riding.
    game.Run("key escape\n expect dialog ~quit\n tap btnNo\n key tab\n tap btnClass\n key escape");
    game.Run("expect dialog \"\"\n expect camera SKATE");
    EXPECT_FALSE(Device::Current().IsQuitRequested());
    // With nothing left to close, Escape raises the question again, and Enter accepts it.
    game.Run("key escape");
    game.Send(KeyEvent{Key::Enter, true});
    EXPECT_TRUE(Device::Current().IsQuitRequested());
}

TEST_F(MenusTest, ExIsExchangedOnceADayAndTheTradeIsKept) {
    // One short of the coin trade, which 1000 would pay for. The X trade takes 100 and leaves 899;
    // that is too little for coins as well, so the last refusal shows that the daily limit is
    // tested before the balance.
    Db().AddExNum(999);
    game.Run(R"(tap BtnMenu
                tap btnEx
                tap btnExCoin
                expect dialog ~enough
                tap btnOk
                tap btnExX
                expect texts.txXOver "20"
                restart
                expect ex 899
                expect x 20
                tap BtnMenu
                tap btnEx
                tap btnExCoin
                expect dialog ~limited)");
}

TEST_F(MenusTest, ATradeThatCannotBeSavedCostsNothing) {
    Db().AddExNum(1000);
    // Exactly the price of 300 coins, so that only the failed save can stop the purchase.
    Db().CurrentFreeX = 30;
    game.Run("tap BtnMenu\n tap btnEx");
    // Made after the menu is open and held to the end of the test, so both trades below meet a
    // full disk.
    const FullDisk full;
    game.Run(R"(tap btnExCoin
                expect dialog ~room
                tap btnOk
                key escape
                tap btnAddCoin
                tap btnCoin300
                expect dialog ~room
                expect ex 1000
                expect x 30
                expect coin 300)");
    EXPECT_FALSE(Db().Exed);
}

TEST_F(MenusTest, CoinsCostATenthInX) {
    // One X short of the 30 that 300 coins cost. The charged X added below makes up the
    // difference, so the price must be drawn from both balances: 29 + 1 - 30 = 0.
    Db().CurrentFreeX = 29;
    game.Run("tap BtnMenu\n tap btnAddCoin\n tap btnCoin300\n until dialog ~enough 1\n tap btnYes");
    Db().CurrentChargedX = 1;
    game.Run("tap btnCoin300\n tap btnOk\n restart\n expect coin 600\n expect x 0");
}

TEST_F(MenusTest, OnlyShortPlainNamesAreTaken) {
    // Four punctuation marks and 26 digits make 30 characters, the most that is taken; one more is
    // objected to as 1 too many.
    const std::string longest = "a-_." + std::string(26, '9');
    const std::pair<std::string, std::string> cases[] = {{longest, "\"\""},
                                                         {longest + "b", "~by 1 characters"},
                                                         {"", "~Invalid"},
                                                         {"a b", "~alphanumeric"},
                                                         {"あ", "~alphanumeric"}};
    // Only the look editor offers it.
    game.Run("tap BtnMenu\n expect widgets.btnNameBase !true\n tap btnEditSkater");
    // The accepted name must come first: the refused ones after it are checked to have left it in
    // place.
    for (const auto& [name, objection] : cases) {
        game.Tap("btnNameBase");
        // The field starts with the current name, so as many backspaces as the longest name has
        // characters empty it.
        for (size_t i = 0; i < longest.size(); ++i) game.PressKey(Key::Backspace);
        game.Send(TextEvent{name});
        // The first Enter submits the name and the second dismisses the objection.
        game.Run("key enter\n expect dialog " + objection + "\n key enter");
        EXPECT_EQ(Db().UserDisplayName, longest);
    }
}

TEST_F(MenusTest, TheRenamePencilStaysWithTheLookEditorThroughItsLists) {
    game.Run(R"(tap BtnMenu
                tap btnEditSkater
                tap btnsWearSelect[1]
                tap btnName
                type x
                key enter
                expect name ~x
                expect widgets.btnName true
                key escape
                expect widgets.btnName true
                key escape
                until widgets.btnEditSkater true 1
                expect widgets.btnName !true)");
}

TEST_F(MenusTest, TheVideoPaysOnlyWhenWatchedToItsEnd) {
    // The first video is left as soon as it can be closed. The wait of 7 seconds is as long as the
    // second video is given to pay, so a late payment for the first would show.
    game.Run(R"(tap BtnMenu
                tap btnEx
                tap btnAddEx
                tap btnYes
                until widgets.btnCloseAd true 1
                key escape
                wait 7
                expect ex 0
                tap btnAddEx
                tap btnYes
                until ex 50 7
                tap btnOk
                expect widgets.btnAddEx true)");
}

TEST_F(MenusTest, AVideoThatFailsToLoadPaysWhoWaitedAndIsSoonGivenUp) {
    Device::Current().SetReachable(false);
    AdReward& video = *Hub().adReward;
    EXPECT_FALSE(video.Show());
    // The failed video still pays its 50, once: the retry below is allowed but adds nothing, and
    // after it no further one is prepared.
    game.Run("wait 1\n expect ex 50");
    EXPECT_TRUE(video.PrepareVideo());
    game.Run("wait 1\n expect ex 50");
    EXPECT_FALSE(video.PrepareVideo());
}

TEST_F(MenusTest, TheEleventhBattleCostsTenXAndTheResetIsKept) {
    Db().UpdRankHistory(5);
    while (Db().CountBattle <= 10) Db().FluctCountBattle();
    game.Tap("BtnMenu");
    Hub().uiMainMenu->EnterBattle();
    game.Run("tap btnYes\n expect dialog ~has been reset\n restart\n expect x 0");
    EXPECT_EQ(Db().CountBattle, 1);
}

TEST_F(MenusTest, SwitchesTakeTapsAndSwipesAndOutlastARestart) {
    game.Run(
        "tap BtnMenu\n tap btnSetting\n tap btnLangJa\n tap btnSoundOff\n tap btnBotOff\n tap btnMulOn\n tap "
        "btnOk");
    // Presses at x = 800 and lets go the given number of pixels to the right, then returns the
    // frame rate that results. The switch must stand at 60 beforehand, so the drag that is too
    // short to move it has to be tried first.
    const auto dragFromSixty = [this](int pixels) {
        game.Run("touch 1 down 800 545\n touch 1 up " + std::to_string(800 + pixels) + " 545");
        return Device::Current().TargetFrameRate();
    };
    // 15 pixels are too few for a swipe and 25 are enough.
    EXPECT_EQ(dragFromSixty(15), 60);
    EXPECT_EQ(dragFromSixty(25), 30);

    // The first Escape closes only the policy and returns to the settings; the second leaves
    // those.
    game.Run("tap btnPolicy\n key escape\n expect widgets.btnPolicy true\n key escape\n restart");
    EXPECT_EQ(Db().Lang, "ja");
    EXPECT_EQ(Db().IsAllowMO, 1);
    EXPECT_FALSE(Db().IsSound || Db().IsBot || Db().IsFpsFull);
}

}  // namespace
}  // namespace tw
