// UIReplay: the list of slots, and saving, playing, re-framing and deleting their videos.

#include <fmt/core.h>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "replay/camera_controller.hpp"
#include "replay/picture_controller.hpp"
#include "replay/skater_replay.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_replay.hpp"

namespace tw {
namespace {

constexpr float kFramingSeconds = 0.1f;
constexpr float kCaptureSeconds = 1;
constexpr int kSlotsToTellLimit = 90;

// Near the limit the offer shows the number of slots that the player would have afterwards: with
// 90 slots it reads 91 / 100, while with 89 it shows the balance alone.
std::string SlotOffer(const DB& db) {
    const std::string offer =
        Tr("保存枠を1つ増やします\nX50を消費します\n", "Increase one save slot.\nIt is exchange with X50.\n");
    const std::string balance = db.SlotNum >= kSlotsToTellLimit
                                    ? fmt::format("{}  /  100 (MAX)\nX : ", db.SlotNum + 1)
                                    : Tr("所有 X : ", "Own X : ");
    return offer + balance + std::to_string(db.GetTotalX());
}

/// Brings the panel as near to the tile's height as the room that it lies in allows.
void PutBeside(Widget& panel, const Widget& tile) {
    const Box room = panel.Parent()->Bounds();
    // In a room 600 high, a panel of 200 may move 200 either way, so a tile 250 above the centre
    // puts it at 200. The max with 0 covers a panel taller than its room: std::clamp needs a lower
    // bound that is not above the upper one.
    const float slack = std::max(0.f, (room.Size().y - panel.size.y) / 2);
    panel.position.y = std::clamp(tile.Bounds().Centre().y - room.Centre().y, -slack, slack);
}

}  // namespace

void UIReplay::ToggleList() {
    const bool wasShown = goList->IsActive();
    ClosePanels();
    goList->SetActive(!wasShown);
    // The camera's controls and the list take turns: closing the list brings the controls back.
    showOperator(wasShown);
}

// Builds all the tiles anew from SlotNum and ListMyVideo, so it has to run after either of them
// changes. References to earlier tiles are dead afterwards.
void UIReplay::MakeVideoList() {
    listSlots->Content().DestroyChildren();
    if (!isVideoLoaded_) rep->SaveToData();

    const int slots = DB::instance().SlotNum;
    for (int slot = 0; slot < slots; ++slot) {
        Button& tile = AddTile(kSlotTile, *listSlots, fmt::format("thmVideoSave[{}]", slot));
        tile.label->SetNumber(slot + 1);
        // The tile may be captured by reference because the handler belongs to that same tile.
        tile.onTap.Set(*this, [this, slot, &tile] { TapSlot(slot, tile); });
        if (!existSlot(slot)) continue;
        tile.picture->texture = SlotPicture(slot);
        tile.picture->SetActive(true);
    }
    // The tile that offers another slot is left out once the limit of 100 is reached.
    if (slots < kMostSlots)
        AddTile(kAddTile, *listSlots, "thmVideoAdd").onTap.Set(*this, &UIReplay::OfferSlot);
}

Button& UIReplay::AddTile(std::string_view kind, ScrollView& list, std::string name) {
    SceneObject& tile = GetScene().Instantiate(kind, &list.Content().Object());
    tile.name = std::move(name);
    return tile.Get<Button>();
}

// Searches by slotId, since the list holds entries for filled slots alone and its order says
// nothing about the slot. The result points into the vector: adding or erasing a video makes it
// invalid, so look it up again instead of keeping it. An empty slot gives null.
InfoMyVideo* UIReplay::getInfoBySlot(int sid) const {
    std::vector<InfoMyVideo>& videos = DB::instance().ListMyVideo;
    const auto found = std::ranges::find(videos, sid, &InfoMyVideo::slotId);
    return found == videos.end() ? nullptr : &*found;
}

// The first tap on a slot selects it, and a second tap while its panel is open closes the panel
// and sets the selection to -1. Tapping slot 3 twice thus gives 3, then -1; tapping 3 and then 5
// moves the panel to 5.
void UIReplay::TapSlot(int slot, const Widget& tile) {
    int& selected = DB::instance().SelectVideoSlot;
    const bool wasOpen = goInfo->IsActive() && selected == slot;
    goInfo->SetActive(false);
    selected = wasOpen ? -1 : slot;
    if (wasOpen) return;

    // An empty slot stays selected while the question waits, because Save takes its target from
    // SelectVideoSlot. Answering No clears the selection again.
    if (!existSlot(slot)) {
        return Ask(
            Tr("このVideoを保存します", "Save this Video"), [this] { Save(); },
            [&selected] { selected = -1; });
    }
    PutBeside(*goInfo, tile);
    setInfoPanel(getInfoBySlot(slot));
    goInfo->SetActive(true);
}

void UIReplay::setInfoPanel(const InfoMyVideo* infov) {
    if (!infov) return;
    // Ids start at 0, and -1 marks a video that is not published. Such a video shows dashes and
    // the release button.
    const bool isPublished = infov->releaseId >= 0;
    txDate->SetText(LocalDateText(infov->makeDate));
    txDetail->SetText(infov->detail);
    btnRelease->SetActive(!isPublished);
    // The number shown is the sum of two counters, so 40 and 3 read as 43. CountViewers adds to
    // the second of them.
    txNumView->SetText(isPublished ? std::to_string(infov->numView + infov->numViewC) : "-");
    txNumGood->SetText(isPublished ? std::to_string(infov->numGood + infov->numGoodC) : "-");
}

void UIReplay::OfferSlot() {
    goInfo->SetActive(false);
    Ask(SlotOffer(DB::instance()), [this] {
        DB& db = DB::instance();
        // The balance is checked when the player agrees, not when the offer is shown. If it is
        // short, the offer closes and no slot is added.
        if (db.GetTotalX() < DB::kSlotPriceX) return;
        db.IncreaseSlot() ? MakeVideoList() : Tell(SaveFailedText());
    });
}

void UIReplay::AskToDelete() {
    // Hidden before the question, as the panel describes a video that may be gone afterwards.
    // Answering No shows it again.
    goInfo->SetActive(false);
    const auto remove = [this] {
        DB& db = DB::instance();
        log::Info("remove: {}", db.SelectVideoSlot);
        std::erase_if(db.ListMyVideo,
                      [&db](const auto& video) { return video.slotId == db.SelectVideoSlot; });
        db.SaveVideoInfo(nullptr);
        MakeVideoList();
    };
    Ask(Tr("この動画を削除しますか？", "Would you like to delete this video?"), remove,
        [this] { goInfo->SetActive(true); });
}

void UIReplay::playFromSlot() {
    if (LoadSelectedSlot()) Watch();
}

bool UIReplay::LoadSelectedSlot() {
    goInfo->SetActive(false);
    // The flag takes the result either way, so a failed load also clears what an earlier one had
    // set. MakeVideoList reads it to decide whether to call SaveToData.
    isVideoLoaded_ = rep->ReplayFromJson(DB::instance().SelectVideoSlot);
    if (!isVideoLoaded_) Tell(CannotPlayText(), [this] { goInfo->SetActive(true); });
    return isVideoLoaded_;
}

// --- Re-framing

bool UIReplay::IsEditing() const {
    // The button's visibility is the only record of this mode, so hiding or showing it elsewhere
    // would also change what Save and TellSaveFailed do.
    return btnRepOverwrite->IsActive();
}

void UIReplay::SetEditing(bool isEditing) {
    btnRepList->SetActive(!isEditing);
    btnRepShared->SetActive(!isEditing);
    btnRepOverwrite->SetActive(isEditing);
    goList->SetActive(!isEditing);
    showOperator(isEditing);
}

void UIReplay::Edit() {
    if (uiController->IsInRoom()) {
        goInfo->SetActive(false);
        return Tell(
            Tr("マルチプレイ通信中は編集できません", "Cannot be edited during multiplayer communication."),
            [this] { goInfo->SetActive(true); });
    }
    rep->SaveToData();
    // Re-framing starts only with a video that has loaded; after a failure LoadSelectedSlot has
    // already told the player.
    if (LoadSelectedSlot()) SetEditing(true);
}

void UIReplay::LeaveEditing() {
    SetEditing(false);
    ReturnToInstantReplay();
}

void UIReplay::AskToOverwrite() {
    // Needs a video in the selected slot, since the result is dereferenced unchecked.
    const bool isPublished = getInfoBySlot(DB::instance().SelectVideoSlot)->releaseId >= 0;
    Ask(isPublished
            ? Tr("この設定で上書きしますか？再生数とGood数はリセットされます。",
                 "Would you like to overwrite this video? The number of Views and Goods will be reset.")
            : Tr("この設定で上書きしますか？", "Would you like to overwrite this video?"),
        [this] { Save(); });
}

// --- Saving: the file, then the thumbnail, then the list

void UIReplay::Save() {
    try {
        // Must come before anything is written, so that a failure at any later stage can put the
        // slot back. If the backup itself fails, backup_ stays empty and TellSaveFailed restores
        // nothing.
        backup_.emplace(DB::instance().SelectVideoSlot);
    } catch (const files::Error& error) {
        log::Warning("The video slot cannot be used: {}", error.what());
        return TellSaveFailed();
    }
    if (!(IsEditing() ? rep->SaveToJsonEdit() : rep->SaveToJson())) return TellSaveFailed();

    Hold(true);
    uiController->onCapture = true;
    uiController->cameraController->SetPosRepCap(true);
    // The picture waits a tenth of a second, which gives the camera time to take up the position
    // set above. From here on the save runs in timed steps: captureVideoThumbnail, then
    // endCapVideo one second later.
    CallLater("captureVideoThumbnail", kFramingSeconds, [this] { captureVideoThumbnail(); });
}

void UIReplay::captureVideoThumbnail() {
    log::Info("captureVideoThumbnail()");
    // Hides the replay's controls while the picture is taken; endCapVideo shows them again.
    GoReplay->SetActive(false);
    // Reset before the picture is requested, because the callback can only set it.
    isPictureLost_ = false;
    uiController->pictureController->TakeVideo(WhileAlive([this] { isPictureLost_ = true; }));
    CallLater("endCapVideo", kCaptureSeconds, [this] { endCapVideo(); });
}

void UIReplay::endCapVideo() {
    // The controls and the camera are put back before the result is judged, so success and failure
    // leave the screen in the same state.
    GoReplay->SetActive(true);
    uiController->onCapture = false;
    uiController->cameraController->SetPosRepCap(false);
    // A lost picture ends the save before the list is touched. The backup is still held at this
    // point, and TellSaveFailed uses it.
    if (isPictureLost_ || !ListSavedVideo()) return TellSaveFailed();

    backup_.reset();
    Tell(Tr("保存完了", "Save Complete"), [this] {
        DB::instance().SelectVideoSlot = -1;
        MakeVideoList();
        if (IsEditing()) LeaveEditing();
    });
}

bool UIReplay::ListSavedVideo() {
    DB& db = DB::instance();
    if (!rep->IsPlaying() || db.SelectVideoSlot < 0) return false;

    // Taken before the entry is overwritten in place, so that a failed write can bring back the
    // list in memory as well.
    const std::vector<InfoMyVideo> before = db.ListMyVideo;
    InfoMyVideo* old = getInfoBySlot(db.SelectVideoSlot);
    // Re-saving keeps the slot, the date, the detail and the level. Every other field returns to
    // its default, which is how an overwritten video loses its views and Goods.
    if (old) {
        *old = InfoMyVideo{.slotId = old->slotId,
                           .makeDate = old->makeDate,
                           .detail = old->detail,
                           .customLevel = old->customLevel};
    }
    try {
        // A first save hands the current recording's info over to be added; for a re-framed video
        // the entry is already in the list, so null is passed.
        Prefs().Transact([&] { db.SaveVideoInfo(old ? nullptr : &rep->CurrentInfo); });
        return true;
    } catch (const files::Error& error) {
        log::Warning("The list of videos could not be saved: {}", error.what());
        db.ListMyVideo = before;
        return false;
    }
}

// Serves every stage of saving that can fail, and so it restores only if a backup was made. While
// re-framing, the selection is kept, so that the player can try to overwrite the same slot again.
void UIReplay::TellSaveFailed() {
    if (backup_) backup_->Restore();
    backup_.reset();
    if (!IsEditing()) DB::instance().SelectVideoSlot = -1;
    Tell(Tr("保存に失敗しました", "Failed to save the video."));
}

}  // namespace tw
