/*
 * Runs the trick tab as a whole: wires its buttons, shows and hides it, and switches between
 * automatic and manual control. ShowTrick refills the tab from the database on opening and closes
 * its inner pages on leaving. Until SaveAM writes it to the database, the chosen mode exists only
 * as which of goAuto and goManual is active.
 */
#include "ui/ui_edit_trick.hpp"

#include "engine/platform/device.hpp"
#include "engine/widgets/button.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"

namespace tw {

void UIEditTrick::OnCreate() {
    if (!DB::instance().IsWide) return;
    // Clear of the screen's rounded corners on both sides.
    rectTrick->position.x -= DB::instance().WideMargin;
    // The width loses one margin per side: with a margin of 40, a width of 1000 becomes 920.
    rectTrick->size.x -= 2 * DB::instance().WideMargin;
}

void UIEditTrick::Init() {
    btnLvUp->onTap.Set(*this, &UIEditTrick::toLvUp);
    btnTglAuto->onTap.Set(*this, [this] { ChooseMode(false); });
    btnTglManual->onTap.Set(*this, [this] { ChooseMode(true); });
    btnHowOk->onTap.Set(*this, [this] { ShowExplanation(false); });
    btnHowOkDont->onTap.Set(*this, [this] {
        ShowExplanation(false);
        DB::instance().DontShowManual = 1;
        Prefs().SetInt("DontShowManual", 1);
    });
    WireDrawPage();
    makeGachaList();
}

void UIEditTrick::ShowTrick(bool isshow) {
    if (isshow) {
        setInfo();
    } else {
        // The back key leaves from anywhere; nothing is to be found open the next time.
        ShowExplanation(false);
        // This also runs endSelect, so an open inventory is closed as well.
        CloseDrawPage();
    }
    goTrick->SetActive(isshow);
}

bool UIEditTrick::IsActive() const {
    return goTrick->IsActive();
}

void UIEditTrick::setInfo() {
    MekeTable();
    setTotalScore();
    MakeList();
    if (DB::instance().AutoManual == 1) ShowMode(true);
}

bool UIEditTrick::IsCanBack() {
    if (!goGacha->IsActive()) return true;
    CloseDrawPage();
    return false;
}

void UIEditTrick::SaveAM() {
    const int chosen = goManual->IsActive() ? 1 : 0;
    if (chosen != DB::instance().AutoManual) DB::instance().SwitchAutoManual(chosen);
}

void UIEditTrick::ShowMode(bool isManual) {
    goAuto->SetActive(!isManual);
    goManual->SetActive(isManual);
    btnTglAuto->isSelected = !isManual;
    btnTglManual->isSelected = isManual;
}

void UIEditTrick::ChooseMode(bool isManual) {
    // Tapping the mode already in force must not end a selection under way.
    if (goManual->IsActive() == isManual) return;
    ShowMode(isManual);
    // endSelect turns the back button on, so it has to run before ShowExplanation, which hides
    // that button while the explanation is open.
    endSelect();
    ShowExplanation(isManual && DB::instance().DontShowManual == 0);
}

void UIEditTrick::ShowExplanation(bool isShown) {
    goTxHowJp->SetActive(IsJapanese());
    goTxHowEn->SetActive(!IsJapanese());
    goHowManual->SetActive(isShown);
    uiController->BtnBack->SetActive(!isShown);
}

}  // namespace tw
