/*
 * Offers a video ad that pays EX. IsEnableAdBtnAndLoad decides whether the offer stands,
 * ReqAdMovie asks and shows the video, and the callbacks set by WireVideo pay the reward, so they
 * must be wired before a video is shown.
 */
#include "engine/platform/device.hpp"
#include "online/ad_reward.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_ex.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {
namespace {

// The texts below spell out the same 50 and must change with it.
constexpr int kRewardEx = 50;
// The video only helps a player up to the next exchange.
constexpr int kEnoughEx = 100;
constexpr int kEnoughExAfterExchange = 50;

}  // namespace

bool UIController::IsEnableAdBtnAndLoad() {
    const DB& db = DB::instance();
    if (db.gameMode == DB::GameMode::TOLL || db.IsRus || !Device::Current().IsReachable()) return false;
    // The limit is exclusive: 99 EX still qualifies and 100 does not, or 49 and 50 once Exed is
    // set. PrepareVideo comes last, so it is called only when every other condition holds.
    return db.CurrentEx < (db.Exed ? kEnoughExAfterExchange : kEnoughEx) && adReward->PrepareVideo();
}

void UIController::ReqAdMovie() {
    dialog->Ask(Tr("動画広告を見るとEXが50増加します\n視聴しますか？",
                   "Would you like to increase EX +50\nby watching a video ad ?"),
                [this] {
                    if (DB::instance().IsBot) PauseBots(true);
                    // When Show returns false the loading panel waits until ActPlay takes it down.
                    if (!adReward->Show()) dialog->PutDialogLoading();
                });
}

void UIController::WireVideo() {
    adReward->ActPlay = [this] { dialog->RemoveDialogLoading(); };
    adReward->ActReward = [this] {
        DB::instance().AddExNum(kRewardEx);
        uiEx->SetExNum();
        uiMainMenu->SetExOnBtn();
        dialog->PutDialogOk(Tr("EXが50増加しました", "+50EX increased."));
        // Asked again after the payment, because the answer depends on CurrentEx.
        uiEx->ShowAddBtn(IsEnableAdBtnAndLoad());
    };
}

}  // namespace tw
