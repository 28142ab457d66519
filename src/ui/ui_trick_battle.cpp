/*
 * Fills the card with the set's tricks, their total score, the class and the battle count each
 * time it is shown. Tapping a trick has the own skater perform it, while the two buttons run
 * whatever actions the owner has assigned by then.
 */
#include "ui/ui_trick_battle.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_trick_bar.hpp"

namespace tw {
namespace {

constexpr int kCountShownFrom = 8;

}  // namespace

void UITrickBattle::Init() {
    btnEdit->onTap.Set(*this, [this] { RunAction(ActEditTrick); });
    btnBattle->onTap.Set(*this, [this] { RunAction(ActGoBattle); });
}

void UITrickBattle::OnStart() {
    if (DB::instance().IsWide) rectTrick->position.x -= DB::instance().WideMargin;
}

void UITrickBattle::ShowTrickBattle(bool isshow) {
    // Filled before it is shown, so the card does not appear with old values.
    if (isshow) setInfo();
    goTrickBattle->SetActive(isshow);
}

bool UITrickBattle::IsActive() const {
    return goTrickBattle->IsActive();
}

void UITrickBattle::setInfo() {
    const DB& db = DB::instance();
    int total = 0;
    for (int slot = 0; slot < std::ssize(utbs); ++slot) {
        const TrickInfo* info = db.dbTrick.GetTrickA(slot);
        utbs[slot]->SetInfo(*info, db.dbTrick.GetLv(info->ID, false), false);
        utbs[slot]->ActTap = WhileAlive([this, info] {
            uiController->Own().ShowTrick(info->MotionName, info->Type == TrickInfo::TrickType::NOLLIE);
        });
        total += db.dbTrick.GetScore(info->ID);
    }
    txTotal->SetNumber(total);
    // Must precede SetCountBattle, which reads the class back from this label.
    txClass->SetText(db.GetClass(db.CurrentRankHistory));
    SetCountBattle();
}

void UITrickBattle::SetCountBattle() {
    const int count = DB::instance().CountBattle;
    // A count of 8 reads "7 / 10"; 7 or less, or class N, leaves the label blank.
    const bool isShown = count >= kCountShownFrom && txClass->Text() != "N";
    txCount->SetText(isShown ? std::to_string(count - 1) + " / 10" : "");
}

}  // namespace tw
