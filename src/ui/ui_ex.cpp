/*
 * Shows the EX balance and exchanges EX for COIN or X. Both exchanges go through Exchange and
 * differ only in the price, the balance raised, the gain and the message. Exchange first refuses
 * what is not allowed, then books the change in one Purchase, and refreshes the displays only if
 * that succeeded.
 */
#include "ui/ui_ex.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/numbers.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {

void UIEx::OnCreate() {
    btnExCoin->onTap.Set(*this, &UIEx::toChangeCoin);
    btnExX->onTap.Set(*this, &UIEx::toChangeX);
    btnAddEx->onTap.Set(*this, &UIEx::toAddEx);
    SetExNum();
}

void UIEx::SetExNum(bool /*isForceHideBtn*/) {
    txEx->SetText(std::to_string(DB::instance().CurrentEx) + " EX");
    txDescription->SetText(Tr("* EXはゲームをプレイすると増えていく経験値です",
                              "EX is the experience that increases as you play the game"));
}

void UIEx::ShowAddBtn(bool isshow) {
    btnAddEx->SetActive(isshow);
}

void UIEx::toChangeCoin() {
    // Hands over the balance itself by reference, so Exchange raises the database's own field.
    Exchange(priceCoin, DB::instance().CurrentCoin, kCoinsGained,
             Tr("300 COIN を獲得しました", "Got 300 COIN."));
}

void UIEx::toChangeX() {
    Exchange(priceX, DB::instance().CurrentFreeX, kXGained, Tr("X 10 を獲得しました", "Got X 10."));
}

void UIEx::toAddEx() {
    uiController->ReqAdMovie();
}

void UIEx::Exchange(int price, int& balance, int gain, const std::string& successText) {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // Tested before the price, so a player who has already exchanged today is told that, even when
    // also short of EX.
    if (db.Exed) {
        return dialog.PutDialogOk(
            Tr("EX交換は1日1回までです。", "EX exchange is \nlimited to once per day."));
    }
    // A balance equal to the price is enough: 1000 EX buys the coins and leaves 0.
    if (db.CurrentEx < price) {
        return dialog.PutDialogOk(Tr("EX が足りません", "You don't have enough EX\n to exchange this."));
    }

    // Both ways out below end in PutDialogOk, so the loading dialog is always followed by a
    // result.
    dialog.PutDialogLoading();
    const bool isExchanged = db.Purchase([&] {
        AddSaturating(balance, gain);
        db.connect->SaveChangeParam();
        db.AddExNum(-price);
        db.FluctEx();
    });
    if (!isExchanged) return dialog.PutDialogOk(SaveFailedText());
    SetExNum();
    uiController->uiMainMenu->SetExOnBtn();
    uiController->uiHeader->ResetHeaderInfo();
    dialog.PutDialogOk(successText);
}

}  // namespace tw
