/*
 * Runs the main menu: taps open screens through uiController, move the player between parks, or
 * lay a panel over the menu. Init needs the button, label and uiController handles to be set; it
 * wires the taps and fills the labels from DB, and the label setters refresh them later. DB's
 * gameMode decides which taps are refused and how the way home is made. Editing the park and going
 * to missions pass through OpenAlone, which settles the question of a shared room before the menu
 * is hidden.
 */
#include "ui/ui_main_menu.hpp"

#include <fmt/core.h>

#include "engine/scene/runtime.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_ex.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_setting.hpp"
#include "ui/ui_trick_battle.hpp"
#include "ui/ui_visitor.hpp"

namespace tw {
namespace {

using GameMode = DB::GameMode;

// Caps only what the buttons display: a count of 1,234,567 is shown as 999,999, while DB keeps the
// real value.
constexpr int kLargestCount = 999'999;
constexpr float kWideMarginShare = 0.7f;

}  // namespace

void UIMainMenu::OnCreate() {
    // The shift is added to the current position, so it must run once per object. With a
    // WideMargin of 100 the four buttons move by 70.
    if (!DB::instance().IsWide) return;
    for (const auto& button : {btnClass, btnSetting, btnVisitor, btnEx}) {
        button->position.x += kWideMarginShare * DB::instance().WideMargin;
    }
}

void UIMainMenu::Init() {
    const DB& db = DB::instance();
    WireButtons();
    SetClassOnBtn(db.GetClass(db.CurrentRankHistory));
    SetVisitorOnBtn(db.CurrentVisitor);
    SetExOnBtn();
    // The card may be absent, and then only its two actions are left unset. The card holds these
    // callbacks while they use this menu, hence WhileAlive.
    if (const Handle<UITrickBattle> card = uiController->uiTrickBattle) {
        card->ActGoBattle = WhileAlive([this] { EnterBattle(); });
        card->ActEditTrick = WhileAlive([this] { EditTricksForBattle(); });
    }
}

void UIMainMenu::WireButtons() {
    btnEditSkater->onTap.Set(*this, [this] {
        ShowBtns(false);
        uiController->OpenEditSkater(true);
    });
    btnEditTrick->onTap.Set(*this, [this] {
        ShowBtns(false);
        uiController->OpenEditTrick(true);
    });
    btnEditPark->onTap.Set(*this, &UIMainMenu::ToEditPark);
    btnGoMy->onTap.Set(*this, &UIMainMenu::toGoMyPark);
    btnGoMission->onTap.Set(*this, &UIMainMenu::ToGoMission);
    btnGoOther->onTap.Set(*this, &UIMainMenu::toGoOtherPark);
    btnGoOnline->onTap.Set(*this, &UIMainMenu::toOnlineBattle);
    btnClass->onTap.Set(*this, &UIMainMenu::ExplainClass);
    btnSetting->onTap.Set(*this, &UIMainMenu::OpenSettings);
    btnVisitor->onTap.Set(*this, &UIMainMenu::OpenVisitors);
    btnEx->onTap.Set(*this, &UIMainMenu::OpenEx);
    btnCloseInfoVisit->onTap.Set(*this, [this] { goInfoVisit->SetActive(false); });
}

void UIMainMenu::SetClassOnBtn(const std::string& c) {
    txClass->SetText(c);
}

void UIMainMenu::SetVisitorOnBtn(int v) {
    txVisitor->SetNumber(std::min(v, kLargestCount));
}

void UIMainMenu::SetExOnBtn() {
    txEx->SetNumber(std::min(DB::instance().CurrentEx, kLargestCount));
}

void UIMainMenu::ShowBtns(bool isShow) {
    goMainBtns->SetActive(isShow);
}

bool UIMainMenu::IsActive() const {
    return goMainBtns->IsActive();
}

void UIMainMenu::SwitchMainBtns(int idm) {
    // Other values, such as 2, leave the buttons as they were.
    if (idm != 0 && idm != 1 && idm != 3) return;
    btnGoMy->SetActive(idm != 0);
    btnGoMission->SetActive(idm != 1);
    btnGoOther->SetActive(idm != 3);
    // With 1 the home button takes the hidden mission button's place, and with 3 that of the
    // hidden other-park button. With 0 it is hidden itself, so its place does not matter.
    if (idm != 0) btnGoMy->SetPlace(idm == 1 ? *btnGoMission : *btnGoOther);
}

void UIMainMenu::SetInfoVisit() {
    const DB& db = DB::instance();
    txInfoVisit->SetText(
        Tr(fmt::format("{}人が遊びに来ました\n{} EX 獲得しました", db.VisitAddVisitor, db.VisitAddEx),
           fmt::format("{} skater came here.\nGot {} EX.", db.VisitAddVisitor, db.VisitAddEx)));
    goInfoVisit->SetActive(true);
}

// Builds one callback that hides the menu and then opens the screen. Outside a room it runs at
// once; inside one it waits for a Yes, and until then the menu stays visible and the room stays
// joined.
void UIMainMenu::OpenAlone(Callback open) {
    // Owns its copy of open, because the dialog answers after this method has returned.
    const Callback proceed = [this, open = std::move(open)] {
        ShowBtns(false);
        open();
    };
    if (!uiController->IsInRoom()) return proceed();
    uiController->dialog->Ask(
        Tr("マルチプレイモードを解除します\nよろしいですか？", "Disconnect multiplayer mode.\nIs it OK?"),
        [this, proceed] {
            // The room is left before the screen opens, so that the screen starts with the player
            // alone.
            uiController->DisconnectMultiplay();
            proceed();
        });
}

void UIMainMenu::ToEditPark() {
    // Checked ahead of OpenAlone, so that nobody is asked to give up a room for an edit that is
    // then refused.
    if (DB::instance().gameMode != GameMode::MYPARK) {
        return uiController->dialog->PutDialogOk(
            Tr("このパークは変更出来ません", "This park cannot be changed."));
    }
    OpenAlone([this] { uiController->OpenEditPark(true); });
}

void UIMainMenu::ToGoMission() {
    OpenAlone([this] { uiController->OpenMission(true); });
}

void UIMainMenu::toGoMyPark() {
    DB& db = DB::instance();
    // The way home depends on where the player is: from another's park or a mission the controller
    // leads back, from the toll park a scene is loaded, and at home only the skating screen opens.
    switch (db.gameMode) {
        case GameMode::OTHERPARK:
        case GameMode::MISSIONPARK: uiController->GoHome(); break;
        case GameMode::TOLL:
            // Set before the load, so that the new scene starts in the right mode.
            db.gameMode = GameMode::MYPARK;
            Runtime::Current().LoadScene("SoloPark");
            break;
        case GameMode::MYPARK: uiController->OpenSkate(); break;
        case GameMode::BATTLE: break;
    }
    ShowBtns(false);
}

void UIMainMenu::toGoOtherPark() {
    ShowBtns(false);
    uiController->OpenOtherPark();
    // Only a stay in another player's park has a visit to save; from home or a mission this is
    // skipped.
    if (DB::instance().gameMode == GameMode::OTHERPARK) uiController->connect->SaveVisit();
}

void UIMainMenu::ExplainClass() {
    uiController->dialog->PutDialogOk("S - A - B - C - D - E - F - G - N\n\n" +
                                      Tr("現在のあなたの評価です\n過去のバトル結果から算出されます",
                                         "Your current rating calculated from past battle results."));
}

void UIMainMenu::OpenSettings() {
    uiController->uiSetting->SetInfo();
    uiController->uiSetting->Object().SetActive(true);
}

void UIMainMenu::OpenVisitors() {
    // Refused before the list is filled or shown, so the menu stays as it is.
    if (DB::instance().gameMode == GameMode::TOLL) {
        return uiController->dialog->PutDialogOk("Not available from this park.");
    }
    uiController->uiVisitor->SetInfo();
    uiController->uiVisitor->Object().SetActive(true);
}

void UIMainMenu::OpenEx() {
    UIEx& ex = *uiController->uiEx;
    ex.Object().SetActive(true);
    ex.SetExNum();
    ex.ShowAddBtn(uiController->IsEnableAdBtnAndLoad());
    // The exchange covers the bar, so the copy of the balances is laid over it.
    uiController->uiHeader->ShowOver(true);
}

}  // namespace tw
