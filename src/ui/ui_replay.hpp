#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "online/thumbnail_slots.hpp"
#include "replay/info_my_video.hpp"
#include "replay/replay_file.hpp"
#include "replay/video_slot.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class ScrollView;
class Skater;
class SkaterReplay;
class Slider;
class UIController;
class UIDialog;
class Widget;
struct CloudVideo;

/// The replay screen: the camera's controls, the player's video slots, and the videos that all players
/// share. Each group of operations lives in the source file that its heading names.
class UIReplay final : public Component {
public:
    // The tiles. Each is a Button, and its `picture` takes the thumbnail.
    static constexpr std::string_view kSlotTile = "Prefab/ui/thmVideoSave";
    static constexpr std::string_view kAddTile = "Prefab/ui/thmVideoAdd";
    static constexpr std::string_view kSharedTile = "Prefab/ui/thmVideo";

    static constexpr int kMostSlots = 100;

    Handle<Skater> skater;
    Handle<SkaterReplay> rep;

    // Set by the scene.
    Handle<UIController> uiController;
    Handle<UIDialog> dialog;
    Handle<Widget> GoReplay, rectRepLeft, rectRepRight;
    Handle<Widget> goTapGuard;
    Handle<Button> btnScreen;  ///< All of the screen, while a video is watched.
    Handle<Button> btnRepBack, btnRepList, btnRepShared;
    Handle<Button> btnRepOverwrite;  ///< Shown while a saved video is re-framed.

    Handle<Widget> goTime, barTime;
    Handle<Label> txReplayTime;
    Handle<Slider> sliderH, sliderV;
    Handle<Button> btnCamSwitcher;
    Handle<Label> txCamSwitcher;

    Handle<Widget> goList, goInfo;
    Handle<ScrollView> listSlots;
    Handle<Label> txDate, txDetail, txNumView, txNumGood;
    Handle<Button> btnRelease, btnDelete, btnPlay, btnEdit;

    Handle<Widget> goShared, goShUpper, goShUnder, goShLoading, rectShLoadRot;
    Handle<ScrollView> listShared;
    Handle<Picture> imgShThm;
    Handle<Label> txShDate, txShName, txShDetail;
    Handle<Button> btnShPlay, btnShGood;
    Handle<Widget> goShGoodImg;   ///< While a Good can be given.
    Handle<Widget> goShGoodImgY;  ///< Once it has been.

    // --- The screen (ui_replay.cpp)

    /// With each own skater that the scene gets.
    void Init(Skater& sk);
    void ShowReplay(bool iss);
    /// The clock and the camera's controls.
    void showOperator(bool iss);
    /// Sets the clock to that sample.
    void ShowFrame(int frame);

    void OnStart() override;
    void OnFrame() override;

    // --- The slots (ui_replay_slots.cpp)

    void MakeVideoList();
    bool existSlot(int sid) const { return getInfoBySlot(sid) != nullptr; }
    InfoMyVideo* getInfoBySlot(int sid) const;
    void setInfoPanel(const InfoMyVideo* infov);
    void playFromSlot();
    void captureVideoThumbnail();
    void endCapVideo();

    // --- Publishing (ui_replay_publishing.cpp)

    /// Updates the views and Goods of the player's published videos.
    void getViews();
    void releaseFailed();

    // --- Shared videos (ui_replay_shared.cpp)

    void MakeSharedList();
    void setInfoSharePanel(int ind);
    void showShLoading(bool iss);
    void playFromShare();

private:
    // ui_replay.cpp
    void Back();
    void SwitchCamera();
    /// False if neither the slots nor the shared videos were open.
    bool ClosePanels();
    /// Pauses and guards the screen, or lets both go on.
    void Hold(bool isHeld);
    /// These hold the screen until they are answered.
    void Ask(const std::string& question, Callback actYes, Callback actNo = {});
    void Tell(const std::string& message, Callback actOk = {});
    void Answer(Callback action);
    void LeaveRoomThen(std::string_view name, void (UIReplay::*play)());
    void ResumeOnNewSkater();
    void CloseForNewSkater();
    void Watch();
    void AskToEndViewing();
    void ReturnToInstantReplay();
    static std::string CannotPlayText();
    /// A date of the server's as the player reads it; what is no date stays as it is.
    static std::string LocalDateText(const std::string& utc);

    // ui_replay_slots.cpp
    void ToggleList();
    Button& AddTile(std::string_view kind, ScrollView& list, std::string name);
    void TapSlot(int slot, const Widget& tile);
    void OfferSlot();
    void AskToDelete();
    bool LoadSelectedSlot();
    bool IsEditing() const;
    void SetEditing(bool isEditing);
    void Edit();
    void LeaveEditing();
    void AskToOverwrite();
    void Save();
    bool ListSavedVideo();
    void TellSaveFailed();

    // ui_replay_publishing.cpp
    void Release();
    void ReleasePicture();
    void ReleaseSucceeded();

    // ui_replay_shared.cpp
    void ToggleShared();
    void LoadShared();
    const CloudVideo* ChosenVideo() const;
    bool WatchShared(const std::string& name);
    void ShowGood();
    void GiveGood();
    void AnimateShared();

    /// What No or OK does, while a dialog of this screen waits.
    std::optional<Callback> dismiss_;
    bool isVideoLoaded_ = false;
    std::optional<SlotBackup> backup_;  ///< While a save is under way.
    bool isPictureLost_ = false;

    /// A room is being left for a video. That replaces the skater, and these are kept for the new one.
    bool isMulOut_ = false;
    DataRepFrames refugeCurrentData_;
    InfoMyVideo refugeCurrentInfo_;

    ThumbnailSlots listImgShThms_;
    int selectShVideo_ = 0;
    int cntLoading_ = 0;
};

}  // namespace tw
