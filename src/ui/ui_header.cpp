/*
 * Keeps the name, X and COIN in the header up to date, and handles renaming and the purchase of
 * COIN. Init wires the buttons and records where the name button rests, which PlaceNameButton
 * needs. Renaming goes from changeName, which opens the input field, to endEdit, which stores the
 * text only if ObjectionTo finds nothing wrong. For COIN, the dialog reports the chosen amount
 * through ActCoin, which leads to BuyCoins.
 */
#include "ui/ui_header.hpp"

#include <optional>

#include <fmt/core.h>

#include "engine/platform/text.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/text_field.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

constexpr int kLongestName = 30;  // In UTF-16 units.
constexpr const char* kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";

// Returns the first objection in the order empty, too long, wrong characters, or nullopt for an
// acceptable name.
std::optional<std::string> ObjectionTo(const std::string& name) {
    if (name.empty()) return Tr("無効な文字列です", "Invalid string");
    // A name of 33 units gives an excess of 3. Characters outside the basic plane count as two
    // units.
    if (const int excess = static_cast<int>(text::ToUtf16(name).size()) - kLongestName; excess > 0) {
        return Tr(fmt::format("30字以内で入力してください\n{}文字オーバーしています", excess),
                  fmt::format("Please enter within 30 characters. "
                              "You exceeds the specified number by {} characters.",
                              excess));
    }
    if (name.find_first_not_of(kNameCharacters) != std::string::npos) {
        return Tr("英数字 . - _ 以外は使用できません",
                  "It cannot be used except alphanumeric or . - _ characters");
    }
    return std::nullopt;
}

}  // namespace

void UIHeader::OnCreate() {
    if (!DB::instance().IsWide) return;
    for (Widget* widget : std::initializer_list<Widget*>{&*inputName, &*txName, &*btnName, &*btnNameBase}) {
        widget->position.x += DB::instance().WideMargin / 2;
    }
}

void UIHeader::Init() {
    btnName->onTap.Set(*this, &UIHeader::changeName);
    btnNameBase->onTap.Set(*this, &UIHeader::changeName);
    btnAddCoin->onTap.Set(*this, &UIHeader::ShowAddCoin);
    inputName->onEndEdit.Set(*this, &UIHeader::endEdit);
    ResetHeaderInfo();
    // Recorded before PlaceNameButton first moves the button, so later placements start from the
    // same x and do not add up.
    defRectX_btnName_ = btnName->position.x;
    PlaceNameButton();
}

void UIHeader::ResetHeaderInfo() {
    const DB& db = DB::instance();
    txName->SetText(db.UserDisplayName);
    for (const auto& label : {txX, txXOver}) label->SetNumber(db.GetTotalX());
    for (const auto& label : {txCoin, txCoinOver}) label->SetNumber(db.CurrentCoin);
}

void UIHeader::ShowHeader(bool isShow) {
    if (isShow) {
        ResetHeaderInfo();
    } else {
        goHeaderOver->SetActive(false);
        inputName->SetActive(false);
    }
    goHeader->SetActive(isShow);
}

void UIHeader::ShowOver(bool isShow) {
    // The upper layer can be switched on only while the header is shown, but switched off at any
    // time.
    if (!isShow || goHeader->IsActive()) goHeaderOver->SetActive(isShow);
}

void UIHeader::ShowNameBtn(bool isShow) {
    // The name is changed only in the look editor, which is where the name area takes taps too.
    btnName->SetActive(isShow);
    btnNameBase->SetActive(isShow);
}

void UIHeader::PlaceNameButton() {
    // The button follows the end of the name but stops at the label's edge: in a label 200 wide, a
    // name of 80 moves it by 80 and one of 260 by 200.
    btnName->position.x = defRectX_btnName_ + std::min(txName->PreferredWidth(), txName->size.x);
}

void UIHeader::changeName() {
    // The name area still takes taps during editing, and a second one would replace the typed text
    // with the stored name.
    if (inputName->IsActive()) return;
    btnName->SetActive(false);
    inputName->SetActive(true);
    inputName->SetText(DB::instance().UserDisplayName);
    inputName->Focus();
}

void UIHeader::endEdit(const std::string& str) {
    inputName->SetActive(false);
    // Editing can end after the look editor has been left, and there the button must stay hidden.
    if (uiController->IsDressing()) btnName->SetActive(true);
    // On an objection the label and the database keep the old name.
    if (const auto objection = ObjectionTo(str)) return uiController->dialog->PutDialogOk(*objection);
    txName->SetText(str);
    DB::instance().ChangeName(str);
    // Measures the label, so it has to follow the new text.
    PlaceNameButton();
}

void UIHeader::ShowAddCoin() {
    uiController->dialog->ActCoin = [this](int coins) { BuyCoins(coins); };
    uiController->dialog->PutDialogCoin();
}

void UIHeader::BuyCoins(int coins) {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // This is an integer division, so the price is exact only for multiples of kCoinsPerX.
    const int price = coins / kCoinsPerX;
    if (db.GetTotalX() < price) return dialog.ShortX();

    dialog.PutDialogLoading();
    const bool isBought = db.Purchase([&] {
        db.FluctCoin(coins, false);
        db.PayX(price, false);
        db.connect->SaveChangeParam();
    });
    if (!isBought) return dialog.PutDialogOk(SaveFailedText());
    dialog.PutDialogOk(Tr(fmt::format("{} COIN を取得しました", coins), fmt::format("Got {} COIN.", coins)));
    ResetHeaderInfo();
    // The park editor may be absent; if it is there, its coin display needs the new balance too.
    if (uiController->uiEditPark) uiController->uiEditPark->ResetHeaderCoin();
}

}  // namespace tw
