/*
 * Presents the drawn tricks one after another, driven each frame by the state of the performing
 * skater. GoOn has the skater crouch for the next result, OfferTap shows the button once the
 * crouch is far enough along, and tapStart begins the jump and raises tapCount, the index of the
 * next result. When tapCount reaches LengthGacha, GoOn brings up the OK button or the result list,
 * and endGacha resets everything for the next draw.
 */
#include "ui/ui_gacha.hpp"

#include <algorithm>

#include "engine/render/particle_effect.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_trick_bar.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

// Shares of a clip.
constexpr float kCrouchedShare = 0.8f;
constexpr float kSlowFromShare = 0.2f, kSlowToShare = 0.6f;

constexpr float kSlowMotion = 0.3f;
constexpr int kLeastRareStars = 3;

const TrickInfo& Result(int index) {
    const DBTrick& tricks = DB::instance().dbTrick;
    return *tricks.GetTrickInfo(tricks.GachaResults.at(index));
}

bool IsDuplicate(int id) {
    // A single copy is taken to be the one just drawn, so a duplicate starts at two.
    return DB::instance().dbTrick.Tricks[id] > 1;
}

}  // namespace

void UIGacha::OnCreate() {
    btnTap->onTap.Set(*this, &UIGacha::tapStart);
    btnOkSingle->onTap.Set(*this, &UIGacha::endGacha);
    btnOkResult->onTap.Set(*this, &UIGacha::endGacha);
}

void UIGacha::OnDestroy() {
    // A null trickInfo means that no trick is under way, and then the time scale is left alone.
    if (trickInfo) Time::SetScale(1);
}

bool UIGacha::IsShowing() const {
    return uiController->cameraController->mode == CameraController::ModeCamera::GACHA;
}

Skater& UIGacha::Performer() const {
    return uiController->Own();
}

void UIGacha::OnFrame() {
    if (!IsShowing() || uiController->cameraController->OnGachaEnterSec() > 0) return;
    const SkaterState& body = *Performer().skst;
    // Outside these three states the skater is free for the next step. After the last jump this
    // holds on every frame, so GoOn must bear being called repeatedly.
    if (!body.IsIn(CROUCH, OLLIE, RANDING)) GoOn();
    if (body.IsIn(CROUCH) && body.GetClipTime() > kCrouchedShare && !btnTap->IsActive()) OfferTap();

    // At clip time 0.4 of the jump the game runs at 0.3 of its speed, at 0.7 at full speed again.
    // The scale is set on every frame, so leaving the window is enough to restore it.
    const bool isAtPeak = body.IsIn(OLLIE) && IsBetween(body.GetClipTime(), kSlowFromShare, kSlowToShare);
    Time::SetScale(isAtPeak ? kSlowMotion : 1);
}

void UIGacha::GoOn() {
    // With 11 results, tapCount 0 to 10 picks the next one, and 11 leads to the result list.
    if (tapCount < LengthGacha) {
        trickInfo = &Result(tapCount);
        Performer().OllieBtnDown(trickInfo);
        setSkaterEffects(trickInfo->Star);
    } else if (LengthGacha == 1) {
        btnOkSingle->SetActive(true);
    } else if (!goResult->IsActive()) {
        setResults();
    }
}

void UIGacha::OfferTap() {
    if (tapCount == LengthGacha) return;
    btnTap->SetActive(true);
    showCard(false);
    trickInfo = &Result(tapCount);
    setCardInfo(*trickInfo);
}

void UIGacha::tapStart() {
    ++tapCount;
    // tapCount already points at the next result, but trickInfo still names the one that OfferTap
    // put on the card.
    Performer().Ollie(*trickInfo);
    setSkaterEffects(0);
    btnTap->SetActive(false);
    showCard(true);
}

void UIGacha::endGacha() {
    tapCount = 0;
    trickInfo = nullptr;
    showCard(false);
    goResult->SetActive(false);
    btnOkSingle->SetActive(false);
    uiController->EndGacha();
    // OnFrame no longer sets the scale once IsShowing is false, so normal speed is restored here.
    Time::SetScale(1);
}

void UIGacha::showCard(bool isShown) {
    goCard->SetActive(isShown);
}

void UIGacha::setCardInfo(const TrickInfo& trick) {
    const bool isSingle = LengthGacha == 1;
    txStar->SetText(StarsText(trick.Star));
    txTrick->SetText(FullNameOf(trick));
    txScore->SetNumber(trick.Score);
    txCount->SetText(isSingle ? "" : std::to_string(tapCount + 1) + " / " + std::to_string(LengthGacha));
    goTxDuplicateSingle->SetActive(isSingle && IsDuplicate(trick.ID));
}

void UIGacha::setSkaterEffects(int larerity) {
    const auto& effects = Performer().effectsGacha;
    const bool isRare = larerity >= kLeastRareStars;
    effects[0]->Object().Parent()->SetActive(isRare);
    for (const auto& effect : effects) effect->Stop();
    if (isRare) effects[0]->Play();
    // Three stars play effects[0] alone; four add effects[1] and five effects[2]. A value of 0, as
    // tapStart passes, only stops them all.
    if (larerity > kLeastRareStars) effects.at(larerity - kLeastRareStars)->Play();
}

void UIGacha::setResults() {
    // There must be at least as many results as bars, since Result looks them up with at.
    for (int i = 0; i < std::ssize(resultBars); ++i) resultBars[i]->SetInfo(Result(i), 0, true);
    goTxDuplicate->SetActive(std::ranges::any_of(DB::instance().dbTrick.GachaResults, IsDuplicate));
    showCard(false);
    goResult->SetActive(true);
}

}  // namespace tw
