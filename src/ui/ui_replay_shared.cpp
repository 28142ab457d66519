// UIReplay: the grid of the videos that players have published.

#include <fmt/core.h>

#include "engine/platform/log.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "online/connect.hpp"
#include "online/connect_strage.hpp"
#include "replay/skater_replay.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_replay.hpp"

namespace tw {
namespace {

constexpr int kTiles = 30;
// With 30 degrees a step, a full turn of the spinner takes 12 steps, which is 72 frames.
constexpr int kFramesPerSpinnerStep = 6;
constexpr float kSpinnerStepDegrees = 30;

}  // namespace

void UIReplay::ToggleShared() {
    // Read before ClosePanels, which may change it. Without this a second press would open the
    // grid again instead of closing it.
    const bool wasShown = goShared->IsActive();
    ClosePanels();
    if (wasShown) return;
    goShared->SetActive(true);
    showOperator(false);
    // No tiles means that a load is due: at the first opening, after a failed load, or after the
    // player has published a video. The spinner check keeps a second load from starting while one
    // is under way.
    if (listImgShThms_.empty() && !goShLoading->IsActive()) LoadShared();
}

void UIReplay::LoadShared() {
    log::Info("loading ShareVideo and thmbnail");
    showShLoading(true);
    // The tiles must exist before GetVideos is called, because their pictures are what it is given
    // for the thumbnails.
    MakeSharedList();
    const auto show = [this] {
        showShLoading(false);
        // With an empty list of videos this returns at once and leaves the panel's texts alone.
        setInfoSharePanel(0);
    };
    const auto fail = [this] {
        showShLoading(false);
        listImgShThms_.clear();  // So that the next opening asks again.
        // A player who has left the grid meanwhile is not disturbed with a message.
        if (!goShared->IsShown()) return;
        ClosePanels();
        Tell(ConnectionFailedText());
    };
    DB::instance().connect->GetVideos(listImgShThms_, WhileAlive(show), WhileAlive(fail));
}

void UIReplay::MakeSharedList() {
    listShared->Content().DestroyChildren();
    listShared->ScrollTo(0);
    listImgShThms_.clear();
    for (int i = 0; i < kTiles; ++i) {
        Button& tile = AddTile(kSharedTile, *listShared, fmt::format("thmVideo[{}]", i));
        tile.onTap.Set(*this, [this, i] { setInfoSharePanel(i); });
        // Index i stands for the same video in this list, in the tile's tap handler and in
        // ListShareVideo, so the order of the tiles must not change on its own.
        listImgShThms_.push_back(tile.picture);
    }
}

void UIReplay::showShLoading(bool iss) {
    goShLoading->SetActive(iss);
    goShUpper->SetActive(!iss);
    goShUnder->SetActive(!iss);
}

void UIReplay::AnimateShared() {
    if (goShLoading->IsActive() && ++cntLoading_ >= kFramesPerSpinnerStep) {
        cntLoading_ = 0;
        rectShLoadRot->rotation = WrapDegrees(rectShLoadRot->rotation + kSpinnerStepDegrees);
    }
    // A tile can be chosen before its picture has arrived.
    if (ChosenVideo()) imgShThm->texture = listImgShThms_[selectShVideo_]->texture;
}

// Both lengths are checked, because there can be fewer videos than tiles, and the tiles can be
// cleared while the videos remain. With 12 videos and 30 tiles, index 11 gives a video and 12
// gives null. The pointer leads into ListShareVideo, so it must not be kept across a reload.
const CloudVideo* UIReplay::ChosenVideo() const {
    const std::vector<CloudVideo>& videos = DB::instance().ListShareVideo;
    const bool isThere = selectShVideo_ < std::ssize(videos) && selectShVideo_ < std::ssize(listImgShThms_);
    return isThere ? &videos[selectShVideo_] : nullptr;
}

void UIReplay::setInfoSharePanel(int ind) {
    const std::vector<CloudVideo>& videos = DB::instance().ListShareVideo;
    // A tap on a tile beyond the last video, such as tile 20 of 12 videos, keeps the earlier
    // choice.
    if (ind >= std::ssize(videos)) return;
    selectShVideo_ = ind;
    txShDate->SetText(LocalDateText(videos[ind].MakeDate));
    txShName->SetText(videos[ind].UserDisplayName);
    txShDetail->SetText(videos[ind].Detail);
    for (int i = 0; i < std::ssize(listImgShThms_); ++i) {
        listImgShThms_[i]->Object().FindInParents<Button>()->isSelected = i == ind;
    }
    ShowGood();
}

// Needs a chosen video, as ChosenVideo is dereferenced unchecked. The video is copied because the
// choice or the list may change before the download answers.
void UIReplay::playFromShare() {
    const CloudVideo video = *ChosenVideo();
    const std::string name = "vj_" + video.VideoID + ".json";
    DB& db = DB::instance();
    // A video that was downloaded before plays at once, with no waiting and no further view sent.
    if (db.DictJsonVideo.contains(name)) return static_cast<void>(WatchShared(name));

    // The guard keeps the player here: the video must not arrive in the middle of a run.
    const auto wait = [this](bool isWaiting) {
        showShLoading(isWaiting);
        goTapGuard->SetActive(isWaiting);
    };
    const auto arrive = [this, wait, video, name, &db] {
        wait(false);
        if (!WatchShared(name)) return;
        // The emplace succeeds just for a video that has no entry yet, so repeated downloads do
        // not add views, and an entry that already records a Good keeps it.
        if (db.DictView.emplace(video.VideoID, false).second) db.connect->SendVideoView(video, false);
        ShowGood();
    };
    const auto fail = [this, wait] {
        wait(false);
        GoReplay->SetActive(false);
        Tell(ConnectionFailedText(), [this] { GoReplay->SetActive(true); });
    };
    wait(true);
    db.connect->connectStrage->GetJsonVideo(name, WhileAlive(arrive), WhileAlive(fail));
}

// Gives false if the replay has ended meanwhile or the data cannot be played. In the latter case
// the download is dropped, so that the next try fetches it afresh instead of failing on the same
// data.
bool UIReplay::WatchShared(const std::string& name) {
    auto& downloads = DB::instance().DictJsonVideo;
    if (!rep->IsPlaying()) return false;
    if (!rep->ReplayFromShJson(downloads[name])) {
        downloads.erase(name);
        Tell(CannotPlayText());
        return false;
    }
    Watch();
    return true;
}

// DictView gives three states: no entry, not watched yet, hides both images; false, watched,
// offers the Good; true shows it as given.
void UIReplay::ShowGood() {
    if (!ChosenVideo()) return;
    const auto& viewed = DB::instance().DictView;
    const auto entry = viewed.find(ChosenVideo()->VideoID);
    goShGoodImg->SetActive(entry != viewed.end() && !entry->second);
    goShGoodImgY->SetActive(entry != viewed.end() && entry->second);
}

void UIReplay::GiveGood() {
    // The offer's image doubles as the permission. ShowGood hides it below without waiting for the
    // server, so a second tap ends here and sends nothing.
    if (!goShGoodImg->IsActive() || !ChosenVideo()) return;
    log::Info("Good");
    DB& db = DB::instance();
    db.connect->SendVideoView(*ChosenVideo(), true);
    db.DictView[ChosenVideo()->VideoID] = true;
    ShowGood();
}

}  // namespace tw
