/*
 * Drives a single panel that Put turns into a message, a question or a loading display, whose
 * buttons run the stored callbacks. While a notice lies on top, covered_ holds the panel beneath,
 * and Put, SetText and RemoveDialog change that copy until CloseNotice shows it again. OnFrame
 * turns the spinner and limits how long loading may last. Callbacks may put up panels of their
 * own, so the order of hiding, running and clearing matters throughout.
 */
#include "ui/ui_dialog.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/review_prompt.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_ex.hpp"
#include "ui/ui_header.hpp"

namespace tw {
namespace {

constexpr float kShortageDelaySeconds = 0.05f;
constexpr float kVisitLoadingSeconds = 5;
constexpr float kNoResponseSeconds = 60;
// Twelve steps of 30 degrees at six frames each make one turn in 72 frames.
constexpr int kFramesPerSpinnerStep = 6;
constexpr float kSpinnerStepDegrees = 30;

bool HasFailed(const ReviewPrompt::Operation& operation) {
    if (operation.errorCode != 0) log::Error("レビュー依頼エラー {}", operation.errorCode);
    return operation.errorCode != 0;
}

// The prompt lives in the coroutine's frame and so outlasts both waits. A failed request ends the
// routine before the launch; a failed launch is only logged.
Routine AskForReview() {
    ReviewPrompt prompt;
    const ReviewPrompt::Operation& request = prompt.RequestFlow();
    co_await Until([&request] { return request.isDone; });
    if (HasFailed(request)) co_return;

    const ReviewPrompt::Operation& launch = prompt.LaunchFlow(request);
    co_await Until([&launch] { return launch.isDone; });
    HasFailed(launch);
}

}  // namespace

void UIDialog::OnStart() {
    // The lambda reads ActYes at the tap, not here, so it runs whichever callback the latest
    // question set.
    btnYes->onTap.Set(*this, [this] { Answer(ActYes); });
    btnNo->onTap.Set(*this, [this] { Answer(ActNo); });
    btnOk->onTap.Set(*this, &UIDialog::Acknowledge);
    if (goCoin && !DB::instance().IsBattle()) WireCoinPanel();
}

void UIDialog::WireCoinPanel() {
    const std::pair<Handle<Button>, int> offers[] = {{btnCoin300, 300},   {btnCoin600, 600},
                                                     {btnCoin900, 900},   {btnCoin1200, 1200},
                                                     {btnCoin1500, 1500}, {btnCoin1800, 1800}};
    // The amount is copied into each lambda, since the offers array is gone by the time a button
    // is tapped.
    for (const auto& [button, coins] : offers) button->onTap.Set(*this, [this, n = coins] { toActCoin(n); });
    btnCoinBack->onTap.Set(*this, &UIDialog::RemoveDialog);
    if (DB::instance().IsWide) btnCoinBack->position.x += DB::instance().WideMargin / 5;
}

void UIDialog::OnFrame() {
    if (!IsLoading()) return;
    timeLoading_ += Time::Delta();
    if (timeLoading_ > kVisitLoadingSeconds && DB::instance().gameMode == DB::GameMode::OTHERPARK)
        RemoveDialog();
    // The new text differs from strLoading, so IsLoading turns false and both the clock and the
    // spinner stop from the next frame on.
    if (timeLoading_ > kNoResponseSeconds) SetText(Tr("応答がありません\n", "No response."));
    if (++cntLoading_ >= kFramesPerSpinnerStep) {
        cntLoading_ = 0;
        Widget& spinner = goLoadRot->Get<Widget>();
        spinner.rotation = WrapDegrees(spinner.rotation + kSpinnerStepDegrees);
    }
}

void UIDialog::Put(Form form, const std::string& text) {
    // The message that owned this callback is being replaced, not closed by the player, so it is
    // dropped without running.
    whenClosed_ = nullptr;
    if (covered_) {
        *covered_ = {form, text, true};
    } else {
        Show({form, text, true});
    }
}

void UIDialog::Show(const Contents& panel) {
    form_ = panel.form;
    txQuestion->SetText(panel.text);
    btnOk->SetActive(panel.form == Form::Message);
    btnYes->SetActive(panel.form == Form::Question);
    btnNo->SetActive(panel.form == Form::Question);
    goLoadRot->SetActive(panel.form == Form::Loading);
    // A panel that was removed beneath a notice is restored with isShown false and so stays
    // hidden.
    goDialog->SetActive(panel.isShown);
}

void UIDialog::SetText(const std::string& text) {
    if (covered_) {
        covered_->text = text;
    } else {
        txQuestion->SetText(text);
    }
}

void UIDialog::PutNoticeOver(const std::string& str) {
    // A second notice takes the first one's place, over the same panel.
    if (!covered_) covered_ = Contents{form_, txQuestion->Text(), goDialog->IsActive()};
    // Calls Show directly, for Put would write into covered_ and drop the whenClosed_ of the
    // message beneath.
    Show({Form::Message, str, true});
}

void UIDialog::CloseNotice() {
    if (!covered_) return;
    // covered_ is emptied as its contents are taken, so later calls act on the visible panel
    // again.
    Show(*std::exchange(covered_, std::nullopt));
    // The covered panel may have been removed meanwhile; then nothing is left that needs the
    // overlay.
    if (!goDialog->IsActive()) HideOverlayUnlessNeeded();
}

void UIDialog::PutDialogOk(const std::string& str, Callback actOk, Callback whenClosed) {
    ActOk = std::move(actOk);
    Put(Form::Message, str);
    // Set after Put, which clears it.
    whenClosed_ = std::move(whenClosed);
}

void UIDialog::PutDialogYesNo(const std::string& str) {
    Put(Form::Question, str);
    // Outside the menu the touch areas are off while the question is up; Answer turns them on
    // again.
    if (!uiController->IsMenu()) EnableExtJoy(false);
}

void UIDialog::Ask(const std::string& question, Callback actYes, Callback actNo) {
    ActYes = std::move(actYes);
    ActNo = std::move(actNo);
    PutDialogYesNo(question);
}

void UIDialog::PutDialogLoading(const std::string& strAdd) {
    // Both time limits count from the latest loading panel, not from an earlier one.
    timeLoading_ = 0;
    Put(Form::Loading, strAdd.empty() ? strLoading : strLoading + "\n\n" + strAdd);
}

void UIDialog::PutDialogCoin() {
    goCoin->SetActive(true);
    uiController->uiHeader->ShowOver(true);
}

void UIDialog::PutDialogReview() {
    StartRoutine(AskForReview());
}

// ActOk is not run here. The callback is taken out of whenClosed_ before it runs, so it cannot run
// twice, and a loading panel stays up.
void UIDialog::Dismiss() {
    Guarded([action = std::exchange(whenClosed_, nullptr)] { RunAction(action); });
    RemoveDialogWithoutLoad();
}

// Runs the pending callback if the game ends while its message is up; once Dismiss or Acknowledge
// has taken it, nothing is left to run.
void UIDialog::OnQuit() {
    Guarded([action = std::exchange(whenClosed_, nullptr)] { RunAction(action); });
}

void UIDialog::RemoveDialog() {
    whenClosed_ = nullptr;
    if (covered_) {
        // Only the stored copy is marked as gone, and the notice on top stays visible.
        covered_->isShown = false;
    } else {
        goDialog->SetActive(false);
        goLoadRot->SetActive(false);
    }
    if (goCoin) goCoin->SetActive(false);
    if (!DB::instance().IsBattle()) uiController->uiHeader->ShowOver(false);
}

void UIDialog::RemoveDialogWithoutLoad() {
    if (!IsLoading()) RemoveDialog();
}

void UIDialog::RemoveDialogLoading() {
    if (IsLoading()) RemoveDialog();
}

bool UIDialog::IsDialogActive() const {
    return goDialog->IsActive() || (!DB::instance().IsBattle() && goCoin && goCoin->IsActive());
}

bool UIDialog::IsLoading() const {
    // Answers for the panel beneath a notice, so the loading clock runs on while the notice is
    // read.
    if (covered_) return covered_->isShown && covered_->text == strLoading;
    return goDialog->IsActive() && txQuestion->Text() == strLoading;
}

// Answer clears ActYes and ActNo after its action returns. The delay puts the new question up
// after that, so its callbacks survive. For X, Yes merely closes; for COIN it leads to
// ShowAddCoin.
void UIDialog::ShortX() {
    CallLater("invokeShortX", kShortageDelaySeconds, [this] { PutShortage("X", [] {}); });
}

void UIDialog::ShortCoin() {
    CallLater("invokeShortCoin", kShortageDelaySeconds,
              [this] { PutShortage("COIN", [this] { uiController->uiHeader->ShowAddCoin(); }); });
}

void UIDialog::PutShortage(const std::string& currency, Callback actYes) {
    // No only closes, and must not run what an earlier question closed by the back key left behind.
    Ask(Tr(currency + " が足りません。\n\n獲得しますか？",
           "Sorry, your " + currency + " are not enough.\n\nWould you like to get " + currency + " ?"),
        std::move(actYes), {});
    uiController->uiHeader->ShowOver(true);
}

void UIDialog::EnableExtJoy(bool enable) {
    goExtJoyR->SetActive(enable);
    goExtJoyL->SetActive(enable);
}

void UIDialog::toActCoin(int num_coin) {
    if (ActCoin) ActCoin(num_coin);
}

// Takes the callback by value, so the action may set ActYes or ActNo anew without destroying the
// function that is running.
void UIDialog::Answer(Callback action) {
    // Hidden before the action runs, so a panel that the action puts up stays visible, such as the
    // loading panel of StartGacha.
    goDialog->SetActive(false);
    Guarded([&] { RunAction(action); });
    ActYes = ActNo = nullptr;
    if (!uiController->IsMenu()) EnableExtJoy(true);
    HideOverlayUnlessNeeded();
}

void UIDialog::Acknowledge() {
    // What the notice covered keeps its OK action.
    if (covered_) return CloseNotice();
    goDialog->SetActive(false);
    // Taken first, for the OK action may put up another message.
    Callback closed = std::exchange(whenClosed_, nullptr);
    // Runs a copy, so the action may replace ActOk while it runs. The closing callback follows it.
    Guarded([action = ActOk] { RunAction(action); });
    ActOk = nullptr;
    Guarded([&closed] { RunAction(closed); });
    HideOverlayUnlessNeeded();
}

void UIDialog::HideOverlayUnlessNeeded() {
    // The overlay stays while the coin panel or uiEx is open. Battle is tested first, so uiEx and
    // the header are not touched there.
    if (DB::instance().IsBattle() || (goCoin && goCoin->IsActive()) ||
        uiController->uiEx->Object().IsActive())
        return;
    uiController->uiHeader->ShowOver(false);
}

}  // namespace tw
