// UIReplay: publishing a saved video, and counting its views and Goods.

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "online/connect.hpp"
#include "replay/video_counts.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_replay.hpp"

namespace tw {
namespace {

// Holds the newest id whose publishing went through, since ReleaseSucceeded is where it is
// written. A failed attempt leaves it as it was, so the next attempt gets the same id again.
constexpr std::string_view kLastReleaseKey = "LastReleaseVideoID";

// Counts on from the stored id, so that the id of a deleted video does not come round again.
// Without a stored id the list is searched: releaseIds 2, 5 and -1 give 6, and a list with nothing
// published gives 0.
int NextReleaseId(const std::vector<InfoMyVideo>& videos) {
    int last = Prefs().GetInt(kLastReleaseKey, -1);
    if (last != -1) return last + 1;
    for (const InfoMyVideo& video : videos) last = std::max(last, video.releaseId);
    return last + 1;
}

void CountViewers() {
    DB& db = DB::instance();
    for (InfoMyVideo& video : db.ListMyVideo) {
        for (const CloudVideoView& view : db.Viewers) {
            // A row with Good == 1 adds to the Goods and not to the views as well.
            if (view.ReleaseID == video.releaseId) ++(view.Good == 1 ? video.numGoodC : video.numViewC);
        }
    }
    db.SaveVideoInfo(nullptr);
}

}  // namespace

void UIReplay::Release() {
    log::Info("Release");
    Hold(true);
    GoReplay->SetActive(false);
    dialog->PutDialogLoading();

    DB& db = DB::instance();
    // Expects the selected slot to hold a video, as the result is dereferenced unchecked. The id
    // goes into the entry before the first upload, and releaseFailed takes it out again if a later
    // stage fails.
    InfoMyVideo& video = *getInfoBySlot(db.SelectVideoSlot);
    video.releaseId = NextReleaseId(db.ListMyVideo);
    video.releaseDate = db.GetUtcTime(false).Format(InfoMyVideo::kDateFormat);
    db.connect->SaveVideoJson(video.releaseId, WhileAlive([this] { ReleasePicture(); }),
                              WhileAlive([this] { releaseFailed(); }));
}

void UIReplay::ReleasePicture() {
    DB& db = DB::instance();
    // A copy, because the callbacks run later, when the list may have changed and a pointer into
    // it may be stale.
    const InfoMyVideo video = *getInfoBySlot(db.SelectVideoSlot);
    const Callback fail = WhileAlive([this] { releaseFailed(); });
    // The listing is sent last, once the video's data and its picture are both stored.
    const Callback list = WhileAlive([this, video, fail] {
        DB::instance().connect->SendVideo(video, WhileAlive([this] { ReleaseSucceeded(); }), fail);
    });
    try {
        db.connect->SaveVideoThumbnail(video.releaseId, AsBytes(files::Read(SlotPicturePath(video.slotId))),
                                       list, fail);
    } catch (const files::Error& error) {
        log::Warning("The video cannot be published: {}", error.what());
        releaseFailed();
    }
}

void UIReplay::ReleaseSucceeded() {
    DB& db = DB::instance();
    db.SaveVideoInfo(nullptr);
    Prefs().SetInt(kLastReleaseKey, getInfoBySlot(db.SelectVideoSlot)->releaseId);
    txNumView->SetNumber(0);
    txNumGood->SetNumber(0);
    Tell(Tr("動画を公開しました", "Video has been released."), [this] {
        GoReplay->SetActive(true);
        btnRelease->SetActive(false);
        // An empty tile list makes ToggleShared load the grid again at its next opening.
        listImgShThms_.clear();
    });
}

void UIReplay::releaseFailed() {
    DB& db = DB::instance();
    if (InfoMyVideo* video = getInfoBySlot(db.SelectVideoSlot)) video->releaseId = -1;
    // Counts that arrived meanwhile have stored the list with the id in it.
    db.SaveVideoInfo(nullptr);
    Tell(ConnectionFailedText(), [this] { GoReplay->SetActive(true); });
}

void UIReplay::getViews() {
    DB& db = DB::instance();
    if (db.ListMyVideo.empty()) return;
    bool isFetchDue = false;
    // The |= does not short-circuit, so AgeVideo runs for each video even when an earlier one has
    // already made a fetch due.
    for (InfoMyVideo& video : db.ListMyVideo) isFetchDue |= AgeVideo(video, db.GetUtcTime(false), Rng());
    isFetchDue ? db.connect->GetVideoView(CountViewers) : db.SaveVideoInfo(nullptr);
}

}  // namespace tw
