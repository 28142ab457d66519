/*
 * Edits the set of tricks: fills the slots and the list of owned tricks, puts a tapped trick into
 * the selected slot, and sells level-ups. MekeTable reads the slots from the database; after a
 * change the boxes lead, and setQueue copies their tricks back into queueTrickA, from which
 * setUtbOnList marks the rows. currentSelectIndex outlives endSelect, because the methods that
 * replace or level up a trick still need to know its slot.
 */
#include <algorithm>

#include "engine/scene/scene.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_trick_bar.hpp"
#include "ui/ui_trick_box.hpp"

namespace tw {
namespace {

constexpr int kLevelUpXPerStar = 10;

DBTrick& Tricks() {
    return DB::instance().dbTrick;
}

/// The level without the extra copies.
float ExperienceOf(const TrickInfo& trick) {
    return Tricks().GetLv(trick.ID, false);
}

void Fill(UITrickBox& slot, const TrickInfo& trick) {
    slot.SetInfo(trick, ExperienceOf(trick));
}

void Fill(UITrickBar& row, const TrickInfo& trick) {
    row.SetInfo(trick, ExperienceOf(trick), false);
}

/// The first of the slots or rows that shows the trick, or null.
template <class Display>
Display* Showing(const std::vector<Handle<Display>>& displays, const TrickInfo& trick) {
    const auto found = std::ranges::find(displays, trick.ID, [](const auto& one) { return one->TrickId; });
    return found == displays.end() ? nullptr : found->Get();
}

}  // namespace

void UIEditTrick::MekeTable() {
    for (int slot = 0; slot < std::ssize(tableTricks); ++slot) {
        Fill(*tableTricks[slot], *Tricks().GetTrickA(slot));
        tableTricks[slot]->ActTap = [this, slot] { TapSlot(slot); };
    }
}

void UIEditTrick::MakeList() {
    // Rows and handles go together, or listUtbAir would keep referring to destroyed rows.
    listAir->Content().DestroyChildren();
    listUtbAir.clear();
    for (const TrickInfo& trick : Tricks().TrickInfoes) {
        if (!trick.IsAirTrick() || Tricks().Tricks[trick.ID] == 0) continue;
        SceneObject& object = GetScene().Instantiate(UITrickBar::kTemplate, &listAir->Content().Object());
        object.name += '[' + std::to_string(listUtbAir.size()) + ']';
        UITrickBar& row = object.Get<UITrickBar>();
        Fill(row, trick);
        // The row holds a reference into TrickInfoes, not a copy, so the entries there must stay
        // in place as long as the rows exist.
        row.ActTap = [this, &trick] { TapRow(trick); };
        listUtbAir.emplace_back(&row);
    }
    setUtbOnList();
    // The prices depend on the number of rows, so this has to follow the loop.
    SetPrices();
}

void UIEditTrick::ShowInventory(int ind) {
    ShowExplanation(false);
    // Must come before the new index is stored: it runs endSelect, which clears the highlight of
    // the slot selected until now. It also turns the back button on, which is why that is hidden
    // further down.
    CloseDrawPage();
    currentSelectIndex = ind;
    tableTricks.at(ind)->button->isSelected = true;
    goInventory->SetActive(true);
    btnLvUp->SetActive(true);
    uiController->BtnBack->SetActive(false);

    const UITrickBar* held = Showing(listUtbAir, SelectedTrick());
    for (const auto& row : listUtbAir) row->button->isSelected = row.Get() == held;
    // For an empty slot the list opens at its rarest tricks, not at the ollie that ends it.
    held && held->TrickId != TrickInfo::kOllie ? listAir->Reveal(*held->button) : listAir->ScrollTo(0);
}

void UIEditTrick::endSelect() {
    goInventory->SetActive(false);
    btnLvUp->SetActive(false);
    tableTricks[currentSelectIndex]->button->isSelected = false;
    uiController->BtnBack->SetActive(true);
}

const TrickInfo& UIEditTrick::SelectedTrick() const {
    return *Tricks().GetTrickInfo(tableTricks[currentSelectIndex]->TrickId);
}

void UIEditTrick::TapSlot(int slot) {
    // The first tap on a slot opens the list for it. A second tap on the same slot closes the list
    // and has the skater show the trick.
    if (!goInventory->IsActive() || slot != currentSelectIndex) return ShowInventory(slot);
    Preview(SelectedTrick());
}

void UIEditTrick::TapRow(const TrickInfo& trick) {
    Preview(trick);
    const TrickInfo& replaced = SelectedTrick();
    if (replaced.ID == trick.ID) return;

    // Only the ollie may stand in several slots.
    UITrickBox* other = trick.ID == TrickInfo::kOllie ? nullptr : Showing(tableTricks, trick);
    // A trick that already stands in another slot changes places with the one it replaces: with A
    // in slot 0 and B in slot 3, choosing B for slot 0 puts A into slot 3. The search comes before
    // the selected slot is filled, or it could find that slot itself.
    if (other) Fill(*other, replaced);
    Fill(*tableTricks[currentSelectIndex], trick);
    setTotalScore();
    // setUtbOnList reads the queue, so the queue has to be rebuilt first.
    setQueue();
    setUtbOnList();
}

void UIEditTrick::Preview(const TrickInfo& trick) {
    // Closes the list and frees the back button, but leaves currentSelectIndex alone, so TapRow
    // can still fill the slot afterwards.
    endSelect();
    uiController->Own().ShowTrick(trick.MotionName, trick.Type == TrickInfo::TrickType::NOLLIE);
}

void UIEditTrick::setTotalScore() {
    int total = 0;
    for (const auto& slot : tableTricks) total += slot->ScoreAdded;
    txTotal->SetNumber(total);
}

void UIEditTrick::setQueue() {
    Tricks().queueTrickA.clear();
    for (const auto& slot : tableTricks) Tricks().queueTrickA.push_back(Tricks().GetTrickInfo(slot->TrickId));
}

void UIEditTrick::setUtbOnList() {
    for (const auto& row : listUtbAir) {
        row->SetOnList(std::ranges::count(Tricks().queueTrickA, row->TrickId, &TrickInfo::ID) > 0);
    }
}

void UIEditTrick::toLvUp() {
    const TrickInfo& trick = SelectedTrick();
    UIDialog& dialog = *uiController->dialog;
    if (ExperienceOf(trick) >= TrickDisplay::kMaxLevel) {
        return dialog.PutDialogOk(Tr("すでにLevelMaxです。", "Already level is max."));
    }
    if (trick.ID == TrickInfo::kOllie) {
        return dialog.PutDialogOk(Tr("このTrickはLevelUpできません。", "This trick cannot be level up."));
    }

    // A trick of 4 stars costs 4 * 10 = 40 X.
    const int price = trick.Star * kLevelUpXPerStar;
    const std::string amount = std::to_string(price);
    // The price is captured by value, so the amount charged is the one named in the question.
    dialog.Ask(IsJapanese()
                   ? "X" + amount + "を消費してこのTrickのLevelを最大まで上げますか？"
                   : "Would you like to level up\nthis trick to the max？\nIt is exchange with X " + amount,
               [this, &trick, price] { BuyLevels(trick, price); });
    uiController->uiHeader->ShowOver(true);
}

void UIEditTrick::BuyLevels(const TrickInfo& trick, int price) {
    DB& db = DB::instance();
    // The balance is checked once the player has agreed; the question itself is put even to a
    // player who is short of X.
    if (db.GetTotalX() < price) return uiController->dialog->ShortX();
    // Payment and level-up belong in the same Purchase, whose one result decides between the
    // failure message and the refresh below.
    const bool isBought = db.Purchase([&] {
        db.PayX(price, true);
        db.dbTrick.ToLvMax(trick.ID);
    });
    if (!isBought) return uiController->dialog->PutDialogOk(SaveFailedText());

    // Box and row keep what they were last filled with, so both need the new level, and the box
    // needs it before the total is added up.
    Fill(*tableTricks[currentSelectIndex], trick);
    if (UITrickBar* row = Showing(listUtbAir, trick)) Fill(*row, trick);
    setTotalScore();
    uiController->uiHeader->ResetHeaderInfo();
}

}  // namespace tw
