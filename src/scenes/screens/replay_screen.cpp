/*
 * Builds the replay screen with its clock, camera controls, two video panels and the area that is
 * tapped to end viewing. AddReplayScreen puts UIReplay on the object of the skating screen, so
 * hub->uiSkate must exist beforehand. The controls hang under GoReplay, partly in a left and a
 * right group, while the tap area and the tap guard are its siblings under the root and can be
 * shown while the controls are hidden.
 */
#include "scenes/screens/replay_screen.hpp"

#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_replay.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kTop = 24;
constexpr float kButtonWidth = 156, kButtonHeight = 124;
constexpr float kPanelsTop = kTop + kButtonHeight + kGap;

/// Any lower, and the fixed camera would be under the ground.
constexpr float kLowestCamera = -0.3f;

void AddClock(Widget& screen, UIReplay& ui) {
    Panel& clock = Plate(screen, at::Top(0, kTop, 520, 104), kGlassSkin, "goTime");
    ui.goTime = clock;
    Symbol(clock, at::TopLeft(28, 16, 48, 48), icons::Replay, kAccent);
    Caption(clock, at::TopLeft(88, 12, 230, 56), {"リプレイ", "REPLAY"}, Left(Sized(kTitle, 42)));
    ui.txReplayTime = Text(clock, "txReplayTime", at::TopRight(24, 12, 140, 56), Left(Sized(kHeading, 42)));
    // The bar runs from 74 to 86 in a clock 104 high, clear of the texts, which end at 68.
    ui.barTime = Meter(clock, "", at::BottomBand(18, 12, 30));
}

Slider& AddCameraSlider(Widget& parent, std::string name, const Place& place, float least) {
    Slider& slider = SliderBar(parent, std::move(name), place, least, 1);
    // Zero must lie within the range, so `least` may not be above it. It is the middle of the
    // horizontal slider from -1 to 1, but not of the upright one from -0.3 to 1, whose middle is
    // 0.35.
    slider.SetValue(0);
    return slider;
}

void AddCameraControls(Widget& screen, Widget& left, Widget& right, UIReplay& ui) {
    Slider& across = AddCameraSlider(screen, "sliderH", at::Bottom(0, kMargin, 1000, kTouch), -1);
    Slider& upright = AddCameraSlider(right, "sliderV", at::Right(kMargin, 60, kTouch, 620), kLowestCamera);
    Plate(across, at::Left(-kTouch, 0, 76, 76), Rounded(kGlassSkin)).Add<Picture>("", at::Fill(16)).icon =
        icons::Rotate;
    Panel& badge = Plate(upright, at::Top(0, -kTouch, 76, 76), Rounded(kGlassSkin));
    Symbol(badge, at::Centre(0, -13, 34, 34), icons::Up);
    Symbol(badge, at::Centre(0, 13, 34, 34), icons::Down);
    ui.sliderH = across;
    ui.sliderV = upright;

    Button& camera = IconButton(left, "btnCamSwitcher", at::BottomLeft(kMargin, kMargin, 220, kButtonHeight),
                                icons::Camera, {"カメラ", "CAMERA"});
    // The icon moves left to make room for txCamSwitcher, which is set 40 to the right of the
    // centre.
    camera.picture->position.x -= 38;
    ui.txCamSwitcher =
        Text(camera, "txCamSwitcher", at::Top(40, 18, 80, 60), Tinted(Sized(kTitle, 50), kAccent));
    ui.btnCamSwitcher = Bind(camera, Key::C);
}

Button& AddPanelButton(Widget& right, std::string name, int column, Icon icon, const Words& words,
                       const Widget& panel) {
    // Columns count from the right edge, so column 0 lies at the margin and column 1 one button
    // and one gap further left.
    const Place place =
        at::TopRight(kMargin + column * (kButtonWidth + kGap), kTop, kButtonWidth, kButtonHeight);
    Button& button = IconButton(right, std::move(name), place, icon, words);
    // The highlight follows the panel itself, so it stays right whichever way the panel is opened
    // or closed. The callback keeps a reference, so the panel has to be built before its button.
    button.Object().Add<Follow>([&button, &panel] { button.isSelected = panel.IsActive(); });
    return button;
}

void AddViewingArea(Widget& root, UIReplay& ui) {
    ui.btnScreen = Hidden(TapArea(root, "btnScreen"));
    // V is the back button's key as well. This area starts hidden, and its hint is a child, so the
    // two appear together.
    ui.btnScreen->key = Key::V;
    Panel& hint = Plate(*ui.btnScreen, at::BottomRight(kMargin, kMargin, 300, 60), Rounded(kGlassSkin));
    hint.tint = kWhite.WithAlpha(0.8f);
    Symbol(hint, at::Left(20, 0, 32, 32), icons::Hand);
    Caption(hint, at::Fill(60, 0, 20, 0), {"タップで終了", "TAP TO END"}, Sized(kHeading, 28));
}

}  // namespace

void AddReplayScreen(ParkScene& park) {
    UIReplay& ui = park.hub->uiSkate->Object().Add<UIReplay>();
    ui.uiController = park.hub;
    ui.dialog = park.hub->dialog;

    Widget& root = Screen(park.scene, "UIReplay");
    Widget& screen = Hidden(Group(root, "GoReplay"));
    Widget &left = Group(screen), &right = Group(screen);
    ui.GoReplay = screen;
    ui.rectRepLeft = left;
    ui.rectRepRight = right;

    AddClock(screen, ui);
    AddCameraControls(screen, left, right, ui);
    // The slots lie in the right group and move with it, while the shared videos get a room across
    // the whole screen. Both calls must stay above the panel buttons, which dereference the
    // ui.goList and ui.goShared set here.
    AddVideoSlots(Group(right, "", at::Fill(0, kPanelsTop, kMargin, kTop)), ui);
    AddSharedVideos(Group(screen, "", at::Fill(0, kPanelsTop, 0, kTop)), ui);

    ui.btnRepBack = Bind(BackButton(left, "btnRepBack"), Key::V);
    ui.btnRepBack->position.y = kTop;
    ui.btnRepList =
        AddPanelButton(right, "btnRepList", 0, icons::Save, {"保存・再生", "MY VIDEOS"}, *ui.goList);
    ui.btnRepShared =
        AddPanelButton(right, "btnRepShared", 1, icons::Globe, {"みんなの動画", "SHARED"}, *ui.goShared);
    // This starts from the same corner as the button for the player's videos, so it is meant to
    // stand in its place and begins hidden.
    ui.btnRepOverwrite =
        Hidden(PrimaryButton(right, "btnRepOverwrite", at::TopRight(kMargin, kTop, 380, kTouch),
                             {"上書き保存", "OVERWRITE"}, icons::Save));

    // The parent is the root and not the screen, or hiding GoReplay would take the tap area away
    // with it.
    AddViewingArea(root, ui);
    ui.goTapGuard = Hidden(Group(root, "goTapGuard"));
    ui.goTapGuard->isSolid = true;
}

}  // namespace tw
