/*
 * Takes a park from the release button to its published picture. toRelease checks the conditions,
 * setThumCap clears the screen for framing, toCapture sends the park's data, and capturePark takes
 * the picture. The last steps hang on two named delayed calls, and IsTakingPicture reports whether
 * either is pending, so that BackAction leaves the screen alone meanwhile.
 */
#include "engine/scene/routine.hpp"
#include "engine/widgets/widget.hpp"
#include "online/connect.hpp"
#include "replay/camera_controller.hpp"
#include "replay/picture_controller.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

/// The work that a park counts as when it is first made.
constexpr int kUntouchedWork = 5;
constexpr float kClearScreenSeconds = 0.1f, kCaptureSeconds = 1;

}  // namespace

bool UIEditPark::OnCapture() const {
    return captureBoard->IsActive() || IsTakingPicture();
}

bool UIEditPark::IsTakingPicture() const {
    // The names have to match those given to CallLater exactly. capturePark schedules endCap
    // itself, so one wait leads into the next.
    return IsPending("capturePark") || IsPending("endCap");
}

void UIEditPark::toRelease() {
    DB& db = DB::instance();
    // A count of 5 is still refused; 6 is the first that passes.
    if (db.GetParkMove() <= kUntouchedWork) {
        return Dialog().PutDialogOk(
            Tr("パークを改造して公開しましょう", "Let's customize and release the park"));
    }
    if (!db.IsParkReleaseDate()) {
        return Dialog().PutDialogOk(Tr(
            "パークの公開は1日に1回までです。前回の公開から1日経つまでお待ち下さい",
            "Release is up to once per day. Please wait until one day has passed since the last release."));
    }
    // A featured park is listed in another place, so that list has to be known.
    if (!db.ListParkInfoPick.empty()) return setThumCap();
    Dialog().PutDialogLoading();
    db.connect->GetOtherUsers(
        false, {},
        [this] {
            Dialog().RemoveDialogLoading();
            setThumCap();
        },
        [this] { Dialog().PutDialogOk(ConnectionFailedText()); });
}

void UIEditPark::ShowControls(bool isShown) {
    RightBoard->SetActive(isShown);
    UndoRedoBoard->SetActive(isShown);
    cameraController->SetSlider(isShown);
    captureBoard->SetActive(false);
}

void UIEditPark::setThumCap() {
    ShowControls(false);
    Dialog().PutDialogOk(
        Tr("サムネイルを撮影します\nその後自動で公開されます",
           "Please take capture for a thumbnail. It will be published automatically afterwards"),
        [this] { captureBoard->SetActive(true); });
}

void UIEditPark::toCaptureCancel() {
    ShowControls(true);
}

void UIEditPark::toCapture() {
    Dialog().PutDialogLoading();
    // The picture is taken only once the data has arrived. On failure captureBoard stays up, so
    // the player can press again.
    DB::instance().connect->SaveParkJson(
        [this] {
            DB::instance().SetLastRelease();
            Dialog().RemoveDialog();
            captureBoard->SetActive(false);
            // The short wait lets the dialog and the capture board vanish before the picture is
            // taken.
            CallLater("capturePark", kClearScreenSeconds, [this] { capturePark(); });
        },
        [this] {
            Dialog().PutDialogOk(Tr("通信に失敗しました\nパーク情報を送れませんでした",
                                    "Failed to data connection. Park information was not sent."));
        });
}

void UIEditPark::capturePark() {
    uiController->pictureController->TakePark();
    // Scheduled before the routine starts, because WatchForResult stops waiting as soon as endCap
    // is not pending.
    CallLater("endCap", kCaptureSeconds, [this] { endCap(); });
    StartRoutine(WatchForResult());
}

Routine UIEditPark::WatchForResult() {
    isResultShown_ = false;
    // Remembers a dialog that comes and goes before endCap. If one opens after 0.4 seconds and is
    // dismissed at 0.8, none is active at 1 second, yet the flag keeps endCap from showing the
    // loading dialog.
    co_await Until([this] { return Dialog().IsDialogActive() || !IsPending("endCap"); });
    isResultShown_ = true;
}

void UIEditPark::endCap() {
    ShowControls(true);
    // Once the result has come and been dismissed, nothing would ever end the wait.
    if (!isResultShown_ && !Dialog().IsDialogActive()) Dialog().PutDialogLoading();
}

}  // namespace tw
