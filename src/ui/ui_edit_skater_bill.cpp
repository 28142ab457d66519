/*
 * Works out what the tried look costs and buys it. Reckon settles the T-shirt under outer wear and
 * then has setCheckBtn price each category the body offers; Bill adds up that body's row. The
 * shirt has no category of its own and is charged within the tops, so it has to be settled first.
 * check compares the bill with the coins and asks, and Buy clears the bill only after the save has
 * succeeded.
 */
#include <numeric>

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "skater/skater_edit.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/avater.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_skater.hpp"
#include "ui/ui_header.hpp"

namespace tw {
namespace {

bool IsLocked(int category, int item) {
    return DB::instance().ClothUnlocks[category][item] == 0;
}

}  // namespace

void UIEditSkater::setPriceTags(int ind) {
    for (int i = 0; i < kItems; ++i) {
        // Hidden buttons get no tag, whatever their unlock state says.
        priceTags[i]->SetActive(btnsTex[i]->IsActive() && IsLocked(ind, i));
        prices[i]->SetNumber(DB::ClothPrices[ind][i]);
    }
    ShowSelectedPrice();
}

void UIEditSkater::ShowSelectedPrice() {
    priceSelect->SetNumber(DB::ClothPrices[open_][marked_[kItem]]);
    priceTagSelect->SetActive(IsLocked(open_, marked_[kItem]));
}

void UIEditSkater::resetPriceTag() {
    priceTagSelect->SetActive(false);
    priceSelect->SetNumber(0);
    Hold(-1);
}

void UIEditSkater::Hold(int inner) {
    const bool isHeld = inner >= 0;
    lockInnerId = inner;
    lockInnerPrice = isHeld ? DB::ClothPrices[kTops][inner] : 0;
    if (isHeld) innerSelector->position = btnsTex[inner]->position;
    // The marker belongs to the list of tops, while the price tag below shows in whichever
    // category is open.
    innerSelector->SetActive(isHeld && open_ == kTops);
    priceTagSelectInner->SetActive(isHeld);
    priceSelectInner->SetNumber(lockInnerPrice);
}

void UIEditSkater::SettleInner() {
    const Avater& worn = *Look().avater;
    const bool isSeen = HasClothes() && Avater::ShowsInner(worn.numCurrentTexTops, worn.outerType);
    // A shirt is held only if it shows and is not owned; otherwise -1 drops the earlier one and
    // its price.
    Hold(isSeen && IsLocked(kTops, worn.InnerTexture) ? worn.InnerTexture : -1);
}

/// All of it anew: a body may still have on what has since been bought for another.
void UIEditSkater::Reckon() {
    SettleInner();
    for (int category = 0; category < kCategories; ++category) {
        // Skipping matters for bodies without clothes: ChoiceOf would give them the clothes of row
        // 0, and those would be billed.
        if (Offers(category)) setCheckBtn(category, ChoiceOf(category)[kItem]);
    }
}

void UIEditSkater::setCheckBtn(int ind, int n) {
    int& price = cordinatePrices[sex][ind];
    price = IsLocked(ind, n) ? DB::ClothPrices[ind][n] : 0;
    // With a locked jacket at 50 over a locked shirt at 20 the tops cost 70; if the jacket is
    // owned, 20 remain.
    if (ind == kTops && n >= Avater::kFirstOuter) price += lockInnerPrice;
    txCheckNum->SetNumber(Bill());
    BtnCheck->SetActive(Bill() > 0);
}

int UIEditSkater::Bill() const {
    return std::accumulate(cordinatePrices[sex].begin(), cordinatePrices[sex].end(), 0);
}

void UIEditSkater::ClearBill() {
    resetPriceTag();
    cordinatePrices[sex] = {};
    txCheckNum->SetNumber(0);
    BtnCheck->SetActive(false);
}

void UIEditSkater::check() {
    if (DB::instance().CurrentCoin < Bill()) return uiController->dialog->ShortCoin();
    uiController->dialog->Ask(Tr("購入しますか？", "Would you like to check ?"),
                              WhileAlive([this] { Buy(); }));
    uiController->uiHeader->ShowOver(true);
}

void UIEditSkater::Buy() {
    DB& db = DB::instance();
    uiController->dialog->PutDialogLoading();
    db.PreCoin = db.CurrentCoin;
    for (int category = 0; category < kCategories; ++category) {
        if (Offers(category)) db.GetItem(category, ChoiceOf(category)[kItem]);
    }
    // The tops' choice is the outer wear here, so the loop has not covered the shirt beneath it.
    if (lockInnerId >= 0) db.GetItem(kTops, lockInnerId);

    const auto showBought = [this] {
        // Hides the tag of the selected item, after which setPriceTags shows tags again by the new
        // unlocks.
        ClearBill();
        setPriceTags(open_);
        uiController->uiHeader->ResetHeaderInfo();
        uiController->dialog->RemoveDialog();
    };
    db.GetItemSave(showBought, [this] { uiController->dialog->PutDialogOk(SaveFailedText()); });
}

}  // namespace tw
