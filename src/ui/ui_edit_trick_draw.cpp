/*
 * Runs the page on which new tricks are drawn: its buttons, the list of odds, the prices and the
 * start of a draw. ShowGachaPage puts the page in place of the slot table, and CloseDrawPage
 * reverses that. SetPrices stores the prices that startGachaOne and startGachaEleven later hand to
 * the hub, so it has to run before a draw; MakeList calls it after listing the owned tricks.
 */
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/trick_display.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_trick.hpp"

namespace tw {
namespace {

constexpr int kStartingTricks = 4;
constexpr int kPriceOfOne = 10, kPriceOfEleven = 100;
constexpr float kLeaveRoomSeconds = 0.5f;

/// The chance of each trick of so many stars.
const char* OddsOf(int stars) {
    return stars == 5 ? "0.33%" : stars == 4 ? "0.55%" : "0.85%";
}

std::string PriceText(int price) {
    return price == 0 ? "FREE" : "X " + std::to_string(price);
}

}  // namespace

void UIEditTrick::WireDrawPage() {
    btnNewTrick->onTap.Set(*this, &UIEditTrick::ShowGachaPage);
    btnGachaData->onTap.Set(*this, [this] { ShowOdds(true); });
    btnGachaDataX->onTap.Set(*this, [this] { ShowOdds(false); });
    btnGet1->onTap.Set(*this, [this] { DrawAlone("startGachaOne", &UIEditTrick::startGachaOne); });
    btnGet11->onTap.Set(*this, [this] { DrawAlone("startGachaEleven", &UIEditTrick::startGachaEleven); });
}

void UIEditTrick::ShowGachaPage() {
    ShowExplanation(false);
    goTable->SetActive(false);
    goGacha->SetActive(true);
}

void UIEditTrick::CloseDrawPage() {
    ShowOdds(false);
    goGacha->SetActive(false);
    goTable->SetActive(true);
    endSelect();
}

void UIEditTrick::ShowOdds(bool isShown) {
    goGachaList->SetActive(isShown);
    btnGachaDataX->SetActive(isShown);
    btnGachaData->SetActive(!isShown);
    uiController->BtnBack->SetActive(!isShown);
}

void UIEditTrick::makeGachaList() {
    std::string text;
    int stars = 0;
    // The tricks that can be drawn come before the ollie, the rarest first.
    for (const TrickInfo& trick : TrickCatalogue()) {
        if (trick.ID == TrickInfo::kOllie) break;
        // A heading is written whenever the star count changes, which relies on equal counts
        // standing together. Tricks of 5, 5 and 4 stars get headings before the first and the
        // third.
        if (trick.Star != stars) text += "★" + std::to_string(trick.Star) + '\n';
        stars = trick.Star;
        text += OddsOf(stars) + ("   " + FullNameOf(trick)) + '\n';
    }
    txGachaList->SetText(text);
}

void UIEditTrick::SetPrices() {
    // A player with exactly 4 listed tricks gets 10 off either draw: one is free and eleven cost
    // 90. Otherwise they cost 10 and 100.
    const int welcome = GetTrickNumAir() == kStartingTricks ? kPriceOfOne : 0;
    priceOfOne_ = kPriceOfOne - welcome;
    priceOfEleven_ = kPriceOfEleven - welcome;
    txGet1X->SetText(PriceText(priceOfOne_));
    txGet11X->SetText(PriceText(priceOfEleven_));
}

void UIEditTrick::DrawAlone(const char* name, void (UIEditTrick::*start)()) {
    if (!uiController->IsInRoom()) return (this->*start)();
    uiController->dialog->Ask(
        Tr("マルチプレイモードを解除します\nよろしいですか？", "Disconnect multiplayer mode.\nIs it OK?"),
        [this, name, start] {
            uiController->DisconnectMultiplay();
            // Leaving a room replaces the skater who performs the draw, so the draw starts half a
            // second after the disconnect.
            CallLater(name, kLeaveRoomSeconds, [this, start] { (this->*start)(); });
        });
}

void UIEditTrick::startGachaOne() {
    uiController->StartGacha(1, priceOfOne_);
}

void UIEditTrick::startGachaEleven() {
    uiController->StartGacha(11, priceOfEleven_);
}

}  // namespace tw
