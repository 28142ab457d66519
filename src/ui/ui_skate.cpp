/*
 * Connects the riding screen's buttons and sticks to the skater. Init stores the skater and wires
 * the handlers, so it has to run before the methods that use the skater; OnStep then copies the
 * stick axes into the skater at each step. The stance buttons and the back button replace one
 * another through setBtns, according to whether the skater is in a special stance. The rest covers
 * the replay button, the two-page how-to and the fog that rises after a fall, which OnFrame moves.
 */
#include "ui/ui_skate.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/button_ud.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

using State = SkaterState::State;

// The fog's top edge, in canvas units above the top of the screen.
constexpr float kFogSunk = -1500;
constexpr float kFogRisen = 200;
// From -1500 to 200 the fog takes about 1.7 seconds.
constexpr float kFogUnitsPerSecond = 1000;

constexpr float kWideScoreShift = 20;  // On top of the wide margin.
constexpr float kTabletDrop = 200;

// The replay button is wired, and the how-to offered, in these modes alone.
bool IsFreeRiding() {
    const DB::GameMode mode = DB::instance().gameMode;
    return mode == DB::GameMode::MYPARK || mode == DB::GameMode::OTHERPARK;
}

}  // namespace

void UISkate::OnCreate() {
    const DB& db = DB::instance();
    // With a margin of 100, the skate buttons move 50 to the left and the scores 120 to the right.
    // The tablet's shift applies just when the screen is not wide. These are relative moves, so
    // running this twice would shift everything twice.
    if (db.IsWide) {
        rectSkateBtns->position.x -= db.WideMargin / 2;
        rectAllScore->position.x += db.WideMargin + kWideScoreShift;
        if (db.gameMode != DB::GameMode::BATTLE)
            rectPosScoreDef->position.x += db.WideMargin + kWideScoreShift;
        rectPlayerList->position.x += db.WideMargin + kWideScoreShift;
        rectPosScoreMul->position.x += db.WideMargin + kWideScoreShift;
    } else if (db.IsPad) {
        rectSkateBtns->position.y += kTabletDrop;
    }
}

void UISkate::Init(Skater& sk) {
    skater = sk;
    WireSticks();
    WireButtons();
    if (!DB::instance().IsBattle()) WireChat();
    const DB& db = DB::instance();
    // Hidden at first here; OfferHowto is what shows it later.
    if (db.LoginCount == 1 && db.gameMode == DB::GameMode::OTHERPARK) btnHowto->SetActive(false);
}

void UISkate::WireSticks() {
    // A flick may be over between two steps, so a release reads its stick once more.
    btnOllie->ActBtnDown = skater->WhileAlive([this] { skater->OllieBtnDown(nullptr); });
    // The stick has to be read before OllieBtnUp, so that the skater acts on the flick's latest
    // direction and not on that of the last step. The same holds for the push button below.
    btnOllie->ActBtnUp = skater->WhileAlive([this] {
        UpdateJoyOllieVec();
        skater->OllieBtnUp();
    });
    btnPush->ActBtnDown = skater->WhileAlive([this] { skater->PushBtnDown(); });
    btnPush->ActBtnUp = skater->WhileAlive([this] {
        UpdateJoyPushVec();
        skater->PushBtnUp();
    });
}

void UISkate::WireButtons() {
    const auto wireStance = [this](Button& button, bool worksOnRails, Callback enter) {
        // Captures by copy, because the parameters of wireStance are gone by the time the button
        // is tapped.
        button.onTap.Set(*skater, [=, this] {
            // A fallen skater cannot enter a stance. On a rail the two manuals are allowed, but
            // running and the coffin are not.
            if (IsFallen() || (!worksOnRails && IsGrinding())) return;
            enter();
            setBtns(false);
        });
    };
    wireStance(*btnRun, false, [this] { skater->skrun->RunStart(); });
    wireStance(*btnCoffin, false, [this] { skater->Coffin(true); });
    wireStance(*btnTailManual, true, [this] { skater->ToManual(true, true); });
    wireStance(*btnNoseManual, true, [this] { skater->ToManual(true, false); });

    btnReturn->onTap.Set(*skater, [this] {
        if (!IsFallen()) skater->ToEntry();
    });
    btnSkateBack->onTap.Set(*skater, [this] { SkateBack(); });
    btnHowto->onTap.Set(*skater, [this] { OpenHowto(); });
    if (IsFreeRiding()) btnReplay->onTap.Set(*skater, [this] { StartReplay(); });
}

void UISkate::OnStep() {
    // Steps may come before Init has supplied a skater.
    if (!skater) return;
    UpdateJoyPushVec();
    UpdateJoyOllieVec();
}

void UISkate::UpdateJoyPushVec() {
    skater->VecPush = {Input::Current().Axis("Horizontal"), Input::Current().Axis("Vertical")};
}

void UISkate::UpdateJoyOllieVec() {
    // The ollie stick counts only while TimeOllieBtn is above 0; otherwise VecOllie keeps its last
    // value.
    if (skater->TimeOllieBtn <= 0) return;
    skater->VecOllie = {Input::Current().Axis("HorizontalOllie"), Input::Current().Axis("VerticalOllie")};
}

bool UISkate::IsFallen() const {
    return skater->skst->IsIn(State::FALLOVER);
}

bool UISkate::IsGrinding() const {
    return skater->grind->grindType != SkaterGrind::GrindType::NONE;
}

void UISkate::SkateBack() {
    // Either manual ends through the same call. Any other state goes to EndRunCoffin, which brings
    // the buttons back itself.
    if (!skater->skst->IsIn(State::TAILMANUAL, State::NOSEMANUAL)) return EndRunCoffin();
    skater->ToManual(false, true);
    setBtns(true);
}

void UISkate::EndRunCoffin() {
    if (skater->skst->IsIn(State::COFFIN, State::COFFINJUMP)) {
        skater->Coffin(false);
    } else if (skater->skrun->OnRun) {
        skater->skrun->RunEnd();
    }
    // Runs even if neither stance was active, so the back button cannot stay behind when the
    // skater has already left the stance by other means.
    setBtns(true);
}

// Shows either the four stance buttons or the back button, so a stance has to be left before
// another can be chosen.
void UISkate::setBtns(bool isDef) {
    for (const Handle<Button>& button : {btnRun, btnCoffin, btnTailManual, btnNoseManual})
        button->SetActive(isDef);
    btnSkateBack->SetActive(!isDef);
}

void UISkate::ShowHowOllie(bool isShow) {
    goHowOllie->SetActive(isShow);
}

void UISkate::ShowReturnBtns(bool isShow) {
    btnReturn->SetActive(isShow);
}

void UISkate::ShowReplayBtns(bool isShow) {
    btnReplay->SetActive(isShow);
}

void UISkate::ShowOtherBtns(bool isShow) {
    goOthers->SetActive(isShow);
}

void UISkate::StartReplay() {
    if (IsFallen()) skater->rgd();
    // Without a playable recording the button explains itself instead, and the skater is stopped
    // so as not to roll on behind the message.
    if (skater->skrep->IsPlayable()) {
        skater->uiController->ShowSkateUI(false);
        skater->ToReplay(true);
        return;
    }
    skater->Rigi->SetVelocity(kZero);
    skater->uiController->dialog->PutDialogOk(
        Tr("過去10秒間のリプレイを\n再生するボタンです",
           "This is a button that plays a replay of the last 10 seconds"));
}

void UISkate::OfferHowto() {
    const DB& db = DB::instance();
    if (db.LoginCount == 1 && !db.IsEndHowtoTrick && IsFreeRiding()) btnHowto->SetActive(true);
}

void UISkate::OpenHowto() {
    // Set at the opening, not at the last page, so OfferHowto does not offer it again even if the
    // player stops halfway.
    DB::instance().IsEndHowtoTrick = true;
    // Stays off until TurnHowtoPage closes the last page, which is where it is enabled again.
    skater->uiController->dialog->EnableExtJoy(false);
    putHowto();
    skater->Rigi->SetVelocity(kZero);
    btnHowto->SetActive(false);
}

void UISkate::putHowto() {
    // All four pages are hidden first, because TurnHowtoPage tells from the visible page how far
    // the player has come.
    for (const auto& page : {goHowFirst, goHowFirstJp, goHowSecond, goHowSecondJp}) page->SetActive(false);
    (IsJapanese() ? goHowFirstJp : goHowFirst)->SetActive(true);
    goHowto->SetActive(true);
    btnHowOk->onTap.Set(*this, &UISkate::TurnHowtoPage);
}

void UISkate::TurnHowtoPage() {
    // Checks both languages' first pages. If neither is showing, the second page was, and the
    // how-to closes.
    if (goHowFirst->IsActive() || goHowFirstJp->IsActive()) {
        goHowFirst->SetActive(false);
        goHowFirstJp->SetActive(false);
        (IsJapanese() ? goHowSecondJp : goHowSecond)->SetActive(true);
    } else {
        goHowto->SetActive(false);
        skater->uiController->dialog->EnableExtJoy(true);
    }
}

void UISkate::ShowFallFog(bool iss) {
    flgFall_ = iss;
    // Sinks the fog when it is hidden, so that the next fall starts from the bottom again.
    if (!iss) SetFogTop(kFogSunk);
    goFallFog->SetActive(iss);
}

void UISkate::OnFrame() {
    // The sign is the reverse of the one in SetFogTop, and the two must stay matched. The last
    // step may pass 200 by one frame's distance, about 17 units at 60 frames a second.
    const float top = -rectFallFog->position.y;
    if (flgFall_ && top < kFogRisen) SetFogTop(top + Time::Delta() * kFogUnitsPerSecond);
}

void UISkate::SetFogTop(float top) {
    rectFallFog->SetPlace(at::Fill(0, -top, 0, 0));
}

}  // namespace tw
