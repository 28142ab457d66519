/*
 * Puts dialogs up directly through UIDialog, answers them by button or back key, and checks what
 * is shown next and which callbacks ran. The callbacks write to locals of the test, so one left
 * over from an earlier dialog shows up as an extra letter or count.
 */
#include "ui/ui_dialog.hpp"

#include "ui/screens_fixture.hpp"

namespace tw {
namespace {

using DialogTest = ScreensTest;

TEST_F(DialogTest, AnAnswerRunsOnceAndClearsBothCallbacks) {
    UIDialog& dialog = *Hub().dialog;
    std::string answers;
    dialog.Ask(
        "first", [&] { answers += 'y'; }, [&] { answers += 'n'; });
    EXPECT_FALSE(dialog.goExtJoyL->IsActive());
    game.Run("expect widgets.btnOllie !true\n tap btnYes");
    EXPECT_TRUE(dialog.goExtJoyL->IsActive());

    // These questions come without callbacks. If either old one were still held, its button would
    // add a second letter to answers.
    for (const char* button : {"btnYes", "btnNo"}) {
        dialog.PutDialogYesNo("later");
        game.Tap(button);
    }
    EXPECT_EQ(answers, "y");
}

TEST_F(DialogTest, AMessageClosedByTheBackKeyLeavesItsActionToNoLaterMessage) {
    UIDialog& dialog = *Hub().dialog;
    int quits = 0;
    game.Tap("BtnMenu");
    game.Tap("btnSetting");
    dialog.PutDialogOk("reboot", [&] { ++quits; });
    // The back key closes the message without running its action, and the action must be dropped
    // too, or the next btnOk would run it.
    game.Run("key escape");
    dialog.PutDialogOk("later");
    game.Tap("btnOk");
    EXPECT_EQ(quits, 0);

    dialog.PutDialogOk("reboot", [&] { ++quits; });
    game.Tap("btnOk");
    EXPECT_EQ(quits, 1);
}

TEST_F(DialogTest, LoadingOutlastsTheBackKeyButNotItsClock) {
    UIDialog& dialog = *Hub().dialog;
    game.Tap("BtnMenu");
    game.Tap("btnSetting");
    dialog.PutDialogLoading();
    // Still loading after 59 seconds and replaced by a message at 61, so the limit lies between
    // the two. In OTHERPARK mode below, loading is gone within 5.1 seconds.
    game.Run("key escape\n wait 59");
    EXPECT_TRUE(dialog.IsLoading());
    game.Run("wait 2\n expect dialog ~response\n key escape");
    EXPECT_FALSE(dialog.IsDialogActive());

    Db().gameMode = DB::GameMode::OTHERPARK;
    dialog.PutDialogLoading();
    game.Wait(5.1);
    EXPECT_FALSE(dialog.IsDialogActive());
}

TEST_F(DialogTest, ANoticeOverADialogBringsItBackAsItWasWithWhatWasPutBeneathMeanwhile) {
    UIDialog& dialog = *Hub().dialog;
    int oks = 0;
    dialog.PutDialogOk("first", [&] { ++oks; });
    dialog.PutNoticeOver("notice");
    game.Run("expect dialog notice\n tap btnOk\n expect dialog first");
    EXPECT_EQ(oks, 0);
    game.Tap("btnOk");
    EXPECT_EQ(oks, 1);

    dialog.PutDialogLoading();
    dialog.PutNoticeOver("notice");
    EXPECT_TRUE(dialog.IsLoading());
    // Loading ends while the notice still covers it. The message put up next has to wait beneath
    // the notice and appear once that is closed.
    dialog.RemoveDialogLoading();
    EXPECT_FALSE(dialog.IsLoading());
    dialog.PutDialogOk("done", [&] { ++oks; });
    game.Run("expect dialog notice\n key escape\n expect dialog done\n tap btnOk");
    EXPECT_EQ(oks, 2);

    dialog.PutNoticeOver("notice");
    game.Run("key escape");
    EXPECT_FALSE(dialog.IsDialogActive());
}

}  // namespace
}  // namespace tw
