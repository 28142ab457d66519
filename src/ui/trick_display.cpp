/*
 * Shows one trick with its score, level and progress bar, and passes taps on to ActTap. Show also
 * keeps the trick's ID, motion name and score in the public fields for other code to read.
 */
#include "ui/trick_display.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "state/db.hpp"

namespace tw {

std::string StarsText(int stars) {
    // Zero or less still gives one star.
    std::string text = "★";
    for (int star = 1; star < stars; ++star) text += " ★";
    return text;
}

std::string FullNameOf(const TrickInfo& trick) {
    return trick.Type == TrickInfo::TrickType::NOLLIE ? "NOLLIE " + trick.Name : trick.Name;
}

TrickDisplay::TrickDisplay(Button& tapArea) : button(&tapArea) {}

void TrickDisplay::OnCreate() {
    // BarTap is virtual, so an override in a subclass receives the tap.
    button->onTap.Set(*this, &TrickDisplay::BarTap);
}

void TrickDisplay::BarTap() {
    RunAction(ActTap);
}

void TrickDisplay::toggleTextColor(bool is_active) {
    txTrickName->style.color = kWhite.WithAlpha(is_active ? 1 : 0.5f);
}

void TrickDisplay::Show(const TrickInfo& trick, float lv, Label& levelText) {
    const DBTrick& tricks = DB::instance().dbTrick;
    const bool isEmpty = trick.ID == TrickInfo::kOllie;
    TrickId = trick.ID;
    MotionName = trick.MotionName;
    ScoreAdded = tricks.GetScore(trick.ID);

    txTrickName->SetText(trick.Name);
    toggleTextColor(!isEmpty);
    txScore->SetNumber(ScoreAdded);
    levelText.SetText(isEmpty ? "" : "LV " + std::to_string(static_cast<int>(tricks.GetLv(trick.ID, true))));

    const bool canGrow = !isEmpty && lv < kMaxLevel;
    // At lv 3.25 the bar is a quarter full; at kMaxLevel it is hidden.
    rectBar->anchorMax.x = canGrow ? lv - std::floor(lv) : 0;
    rectBarBg->scale = canGrow ? 1 : 0;
}

}  // namespace tw
