#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class AdReward;
class Button;
class CameraController;
class DrawnSight;
class Connect;
class MissionManager;
class ParkEditor;
class PictureController;
class ProgressManager;
class Skater;
class UIDialog;
class UIEditPark;
class UIEditSkater;
class UIEditTrick;
class UIEx;
class UIGacha;
class UIHeader;
class UIMainMenu;
class UIMissionPark;
class UIOtherPark;
class UIPopGoPark;
class UIPopMissionPark;
class UISetting;
class UISkate;
class UITrickBattle;
class UIVisitor;
class Widget;
class WordFilter;

/// The hub of a park scene's screens. It keeps no list of them: the state is which are shown, with the
/// camera's mode and the replay's phase. Each group of operations lives in the source file that its
/// heading names.
class UIController final : public Component {
public:
    Handle<Skater> skater;
    /// The own skater for the menus and screens: a room lost a moment ago has taken it along, and it is
    /// built again here rather than a second later.
    Skater& Own();
    /// Whether there is an own skater, after building it again when a lost room has taken it along.
    bool RegainSkater();

    // Set by the scene. A screen or manager that the scene has no use for stays empty.
    Handle<CameraController> cameraController;
    Handle<ParkEditor> parkEditor;
    Handle<Connect> connect;
    Handle<ProgressManager> progressManager;
    Handle<MissionManager> missionManager;
    Handle<PictureController> pictureController;
    Handle<WordFilter> wordFilter;
    Handle<AdReward> adReward;

    Handle<UIDialog> dialog;
    Handle<UISkate> uiSkate;
    Handle<UIHeader> uiHeader;
    Handle<UIMainMenu> uiMainMenu;
    Handle<UIEx> uiEx;
    Handle<UISetting> uiSetting;
    Handle<UIVisitor> uiVisitor;
    Handle<UIGacha> uiGacha;
    Handle<UIEditSkater> uiEditSkater;
    Handle<UIEditTrick> uiEditTrick;
    Handle<UITrickBattle> uiTrickBattle;
    Handle<UIEditPark> uiEditPark;
    Handle<UIOtherPark> uiOtherPark;
    Handle<UIPopGoPark> uiPopGoPark;
    Handle<UIMissionPark> uiMissionPark;
    Handle<UIPopMissionPark> uiPopMisPark;

    Handle<SceneObject> goUiOnSkate;
    Handle<SceneObject> goUiBattle;
    Handle<Widget> rectUiJoyStick, rectUiJoyStickOllie;
    Handle<Button> BtnBack, BtnMenu;
    Handle<SceneObject> goRides;  ///< The amusement park, which makes way for the trick draw.

    Vec3 skaterPosBack = kZero;  ///< Where the menu holds the skater.
    bool onCapture = false;
    bool prebtl = false;  ///< The trick editor was reached from the battle card, and goes back there.

    // --- Between skating and the menus (ui_controller.cpp)

    /// Once, with the scene's first own skater.
    void Init(Skater& s);
    void SetS(Skater& s);
    void ShowSkateUI(bool isShow);
    void OpenSkate();
    void OpenMenu();
    void toMain();
    /// Turns a skater who stands with the back to the sun towards it.
    void LookToLight();
    /// Stands the skater where the menu and every look-editor page see all of it: turned if that is
    /// enough, or else on open, flat ground a few steps away.
    void StandInSight();
    /// How many lines from those views to a grid over the skater's box, `spacing` metres apart, were it
    /// standing there, something cuts: what stops a skater, or what is drawn; counting stops at `enough`.
    int HiddenSightlines(const DrawnSight& drawn, Vec3 feet, float yaw, float spacing, int enough);
    /// Neither skating, nor in a replay, nor in the trick draw.
    bool IsMenu() const;
    bool IsMenuToSkater() const { return IsMenu(); }
    void review();
    void ShowBattleUI();

    // --- The menu's screens (ui_controller_screens.cpp)

    bool IsTrickShow() const;
    bool IsOnEditSkater() const;
    /// The look editor, at its root or in one of its lists.
    bool IsDressing() const;
    void OpenEditSkater(bool isOpen);
    void OpenEditTrick(bool isOpen);
    void OpenTrickBattle(bool isOpen);
    void OpenEditPark(bool isOpen);
    void OpenMission(bool isOpen);
    void SetSelector();
    void CaptureFace();
    void endCapFace();

    // --- The way back (ui_controller_back.cpp)

    /// The back key and button: closes whatever is uppermost.
    void back();

    // --- Parks and rooms (ui_controller_parks.cpp)

    /// Park 0 is the own, 1 another player's, 3 a mission's. `isMyMul`: the own park, picked as a shared
    /// room.
    void GoOtherPark(int parkId, bool isMyMul);
    /// Records the visit, or gives up the mission. Answers whether there was either.
    bool EndStay();
    /// To the own park, after that.
    void GoHome();
    void DisconnectMultiplay();
    bool IsInRoom() const;
    void switchBots();
    void OpenOtherPark();
    void SetParkList();
    bool IsOnOtherList() const;
    void ConfirmMO(Callback actYes, Callback actNo);
    void RemoveSkaters();

    // --- The trick draw (ui_controller_draw.cpp)

    void ShowGacha();
    /// Asks, and then draws `len` tricks for `cost` X.
    void StartGacha(int len, int cost);
    void EndGacha();

    // --- The rewarded video (ui_controller_video.cpp)

    bool IsEnableAdBtnAndLoad();
    void ReqAdMovie();

    void OnCreate() override;
    void OnFrame() override;

private:
    // ui_controller.cpp
    void wideResolutionSupport();
    void HoldSkater();
    void PauseBots(bool isPaused);

    // ui_controller_back.cpp: each answers whether its screen was the one to go back from
    bool BackFromVisitors();
    bool BackFromEx();
    bool BackFromSettings();
    bool BackFromMainMenu();
    bool BackFromLook();
    bool BackFromTricks();
    bool BackFromBattleCard();
    bool BackFromMissions();
    bool BackFromParkBrowser();
    bool BackFromLookList();
    bool BackFromParkEditor();
    void KeepLook();
    void AskToQuit();

    // ui_controller_parks.cpp
    void AlignRoom(bool isMyMul);
    void PutBots(int count);

    // ui_controller_draw.cpp
    void BeginDrawShow(int len);

    // ui_controller_video.cpp
    void WireVideo();
};

}  // namespace tw
