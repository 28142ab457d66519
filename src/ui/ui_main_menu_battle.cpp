/*
 * Takes the player from the menu into an online battle. toOnlineBattle opens the battle card,
 * whose buttons lead to EnterBattle or EditTricksForBattle. EnterBattle applies the daily limit,
 * then prepareBattle checks the network and leaves a connected room, and goBattle sets DB up and
 * loads the battle scene. ResetBattleCount is the paid way past the limit; it returns to the card
 * and does not enter by itself.
 */
#include "engine/platform/device.hpp"
#include "engine/scene/runtime.hpp"
#include "online/connect.hpp"
#include "online/rooms/rooms_link.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "store/vorlix.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_trick_battle.hpp"

namespace tw {
namespace {

// Compared inclusively: a CountBattle of 10 still enters, and 11 brings the offer to reset.
constexpr int kBattlesADay = 10;
constexpr int kResetPriceX = 10;
constexpr float kDisconnectSeconds = 0.5f;

}  // namespace

void UIMainMenu::toOnlineBattle() {
    if (DB::instance().gameMode == DB::GameMode::OTHERPARK) uiController->connect->SaveVisit();
    uiController->OpenTrickBattle(true);
    ShowBtns(false);
}

void UIMainMenu::EditTricksForBattle() {
    uiController->OpenTrickBattle(false);
    uiController->OpenEditTrick(true);
}

void UIMainMenu::EnterBattle() {
    const DB& db = DB::instance();
    const auto enter = [this] {
        uiController->OpenTrickBattle(false);
        prepareBattle();
    };
    // Class N is asked to confirm, and the daily count is not looked at for it. Other classes
    // enter without a question while within the limit.
    if (db.GetClass(db.CurrentRankHistory) == "N") {
        uiController->dialog->Ask(Tr("10人同時バトルです\n入場しますか?",
                                     "10 skaters online battle simultaneously.\nWould you like to enter?"),
                                  enter);
    } else if (db.CountBattle <= kBattlesADay) {
        enter();
    } else {
        uiController->dialog->Ask(Tr("バトルは1日に10回までです\nX10消費してリセットしますか?",
                                     "Battle is up to 10 times a day\nWould you reset by consume X10 ?"),
                                  [this] { ResetBattleCount(); });
    }
}

void UIMainMenu::ResetBattleCount() {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // The balance is checked first: with 9 X the player is told it is short, and no purchase is
    // begun.
    if (db.GetTotalX() < kResetPriceX) return dialog.ShortX();

    // The payment and the new count form one purchase. When it reports failure, the header and the
    // card are not refreshed and the player is told that saving failed.
    const bool isPaid = db.Purchase([&db] {
        db.PayX(kResetPriceX, true);
        // Restarts at 1, not 0, so the values from 1 to 10 are the ten that pass the check.
        db.CountBattle = 1;
        Vorlix::WriteEnc("COUNT_BATTLE", db.CountBattle);
    });
    if (!isPaid) return dialog.PutDialogOk(SaveFailedText());
    uiController->uiHeader->ResetHeaderInfo();
    uiController->uiTrickBattle->SetCountBattle();
    dialog.PutDialogOk(Tr("バトル回数がリセットされました", "Battle count has been reset."));
}

void UIMainMenu::prepareBattle() {
    uiController->dialog->PutDialogLoading();
    if (!Device::Current().IsReachable()) {
        // The card is closed by now; without the menu the player would be left with no screen at all.
        uiController->toMain();
        return uiController->dialog->PutDialogOk(ConnectionFailedText());
    }
    // Without a connection there is nothing to wait for, and the battle starts in this call.
    if (!RoomsLink::Client().Connected()) return goBattle();
    RoomsLink::Client().Disconnect();
    // Gives the disconnection half a second before the scene changes; the loading dialog stays up
    // meanwhile.
    CallLater("goBattle", kDisconnectSeconds, [this] { goBattle(); });
}

void UIMainMenu::goBattle() {
    DB& db = DB::instance();
    db.dbTrick.SaveQueueTricks();
    db.FluctCountBattle();
    db.CurrentParkOwnerName = db.UserID;
    uiController->connect->ClearVisitCache();
    uiController->RemoveSkaters();
    // DB carries the mode into the next scene, so it is set before LoadScene.
    db.gameMode = DB::GameMode::BATTLE;
    uiController->dialog->RemoveDialog();
    Runtime::Current().LoadScene("BattlePark");
}

}  // namespace tw
