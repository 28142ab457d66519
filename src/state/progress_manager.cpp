/*
 * Starts a park scene: it logs the player in if needed, then sets up the park and skaters for the
 * game mode, and afterwards handles notices, pauses and forced exits. OnCreate either goes
 * straight to gameAwake or reaches it through the login's success callback. The mode and flags
 * live in the DB singleton, which outlasts the scene, so forceLeft can set them for the scene it
 * loads. While isLoggingIn_ is set, ordinary notices wait.
 */
#include "state/progress_manager.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"
#include "online/connect.hpp"
#include "online/rooms/rooms_link.hpp"
#include "park/park_editor.hpp"
#include "state/db.hpp"
#include "state/error_hook.hpp"
#include "state/language.hpp"
#include "state/save_failure.hpp"
#include "state/save_opening.hpp"
#include "store/vorlix.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

using Mode = DB::GameMode;

constexpr int kOwnParkId = 0;
constexpr int kBattleParkId = 2;
constexpr Vec3 kParkEntrance{120, 0, 0};
constexpr Vec3 kAmusementEntrance{0, 0, 30};
constexpr int kBotsAtStart = 3;
/// Some platforms report a pause and a return while the app is still starting.
constexpr double kStartingSeconds = 1;

}  // namespace

void ProgressManager::OnCreate() {
    // With this switch on, the saved data is wiped and nothing else starts: no connector is set
    // and no skater is made.
    if (DELETEDATA) {
        Prefs().DeleteAll();
        Vorlix::RemoveAllFields();
        log::Info("DELETE DATE");
        return;
    }
    AllowErrorReport();

    DB& db = DB::instance();
    // The DB gets this scene's connector too, since state code reaches the service through
    // db.connect.
    connect = db.connect = GetScene().Find("Connector")->Get<Connect>();
    // Without a user ID the park must wait; the login's success callback runs gameAwake instead.
    if (db.UserID.empty()) return LogIn();

    if (db.gameMode == Mode::MYPARK) {
        db.dbJib.ResetDeployNum();
        db.ResetUpdateParkListTime();
    }
    gameAwake();
}

void ProgressManager::LogIn() {
    isLoggingIn_ = true;
    uiController->dialog->PutDialogLoading("");
    // Both callbacks are set before AutoLogin starts, so that neither outcome can find them
    // missing.
    connect->ActionSuccessLogin = WhileAlive([this] {
        isLoggingIn_ = false;
        uiController->dialog->RemoveDialog();
        gameAwake();
        if (const std::string notice = saved::StartNotice(); !notice.empty())
            uiController->dialog->PutDialogOk(notice, {}, [] { saved::NoticeClosed(); });
    });
    connect->ActionFailedLogin = WhileAlive([this] {
        // The flag is cleared here as well, or OnFrame would hold back write failures for the rest
        // of the scene. The park is not started.
        isLoggingIn_ = false;
        const std::string notice = saved::FailureNotice();
        uiController->dialog->PutDialogOk(
            !notice.empty()
                ? notice
                : Tr("ログインに失敗しました\n少し待ってから再度\nアプリを起動して下さい",
                     "Failed to data connection. Please wait for a while and then start the app again."));
    });
    StartRoutine(connect->AutoLogin());
}

void ProgressManager::gameAwake() {
    DB& db = DB::instance();
    const bool isBattle = db.gameMode == Mode::BATTLE;
    db.ParkID = isBattle ? kBattleParkId : kOwnParkId;
    // The editor is prepared only for modes other than battle and amusement park.
    if (!isBattle && db.gameMode != Mode::TOLL) parkEditor->Init();
    // The DB still holds the handles of the previous scene, so the list is emptied before new
    // skaters are made.
    db.Skaters.clear();
    isBattle ? AwakeBattle() : AwakeSolo();
}

void ProgressManager::AwakeSolo() {
    DB& db = DB::instance();
    const bool isAmusementPark = db.gameMode == Mode::TOLL;
    CreateSkater(isAmusementPark ? kAmusementEntrance : kParkEntrance, true);
    goCanvasSkate->SetActive(true);
    goCanvasJoy->SetActive(true);
    if (isAmusementPark) {
        if (goBLoa) goBLoa->SetActive(false);
        // An amusement park ends here, so it gets no bots, and a pending battle notice stays
        // pending.
        return;
    }
    for (int i = 0; db.IsBot && i < kBotsAtStart; ++i) PutBot(false);
    // Reads and clears the flag in one step, so the notice appears once after forceLeft.
    if (std::exchange(db.IsForceLeft, false)) {
        uiController->dialog->PutDialogOk(
            Tr("エラーが発生したためバトルから退出しました", "Exited battle due to an error."));
    }
}

void ProgressManager::OnFrame() {
    if (!uiController) return;
    UIDialog& dialog = *uiController->dialog;
    // Over any other dialog, which is back as it was once this is read: the player is about to leave.
    if (std::string notice = std::exchange(DB::instance().QuitNotice, {}); !notice.empty())
        return dialog.PutNoticeOver(notice);
    // The write failure is asked for only when it can be shown at once, so its text is not fetched
    // and then dropped behind another dialog.
    if (isLoggingIn_ || dialog.IsDialogActive()) return;
    if (const std::string notice = saved::WriteFailureNotice(); !notice.empty()) dialog.PutDialogOk(notice);
}

void ProgressManager::forceLeft() {
    DB& db = DB::instance();
    db.IsForceLeft = true;
    RoomsLink::Client().Disconnect();
    // Set before the scene loads, because its OnCreate and gameAwake choose the solo set-up by
    // this mode.
    db.gameMode = Mode::MYPARK;
    Runtime::Current().LoadScene("SoloPark");
}

void ProgressManager::OnPause(bool isPause) {
    log::Info("OnApplicationPause: {}", isPause ? "True" : "False");
    if (Time::Now() < kStartingSeconds) return;

    const DB& db = DB::instance();
    if (isPause) {
        // Only a visit to another player's park is saved on a pause, and not while the menu is
        // open.
        if (db.gameMode == Mode::OTHERPARK && !uiController->IsMenu()) connect->SaveVisit();
    } else if (!db.IsBattle()) {
        RestoreSkaterSoon();
    }
}

void ProgressManager::RestoreSkaterSoon() {
    // Waits a second before looking, so invokeDisconnect has to test the state afresh.
    if (DB::instance().IsAllowMO == 1) CallLater("invokeDisconnect", 1, [this] { invokeDisconnect(); });
}

void ProgressManager::invokeDisconnect() {
    // A login that failed or is not over has lost no skater.
    if (skater || DB::instance().UserID.empty() || DB::instance().IsBattle()) return;
    log::Info("DisconnectMultiplay By OnApplicationPause");
    // The remaining skaters are cleared first, so the new one does not join leftovers.
    RemoveAllSkaters();
    CreateSkater(kZero, false);
}

}  // namespace tw
