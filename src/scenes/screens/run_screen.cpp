/*
 * Builds the screen for a run and hands its parts to UISkate and to the hub. AddRunScreen makes
 * the UISkate component first, since the builders it then calls store their widgets in it. The
 * sticks get a screen of their own, while the fog, popups, buttons and hints hang from a group
 * that starts hidden. The order matters: AddPlayerList puts its chat button into the group that
 * AddActions stores in rectSkateBtns. The hub and its dialog must exist beforehand, for AddSticks
 * writes to both.
 */
#include "scenes/screens/run_screen.hpp"

#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "skater/skater.hpp"
#include "ui/button_ud.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kStickSize = 280, kStickInset = 130, kStickLift = 90;
// A pitch of 124 leaves 16 between buttons of 108.
constexpr float kButtonSize = 108, kButtonPitch = 124, kEdge = 32;

// The farther the ollie stick is dragged, the faster the skater turns; the rules take no more than this.
constexpr float kLongestOllieDrag = 2.1f;
// From the flat, an arrow held at the pop makes a whole turn, and one pressed just after it a half.
constexpr float kOllieKeyDeflection = 1.8f;

// Puts both sets of marks on the ring and lets ShowForKeys choose: caps for a keyboard, chevrons
// otherwise. Cap centres lie 108 out, so with a half size of 19 they end at 127, inside the ring's
// radius of 140.
void AddStickKeys(Widget& ring, const Stick::Keys& keys) {
    constexpr float kCap = 38, kReach = 108;
    Widget& caps = Group(ring);
    ShowForKeys(caps);
    KeyCap(caps, at::Centre(0, -kReach, kCap, kCap), keys.up);
    KeyCap(caps, at::Centre(-kReach, 0, kCap, kCap), keys.left);
    KeyCap(caps, at::Centre(0, kReach, kCap, kCap), keys.down);
    KeyCap(caps, at::Centre(kReach, 0, kCap, kCap), keys.right);
    // The negative inset puts this cap below the ring: 56 down and 38 high, it leaves 18 between
    // them. kOllieKeys names Space here, while kPushKeys names no fifth key.
    if (keys.press != Key::None) KeyCap(caps, at::Bottom(0, -56, 170, kCap), keys.press);

    Widget& chevrons = Group(ring);
    ShowForKeys(chevrons, false);
    for (const float angle : {0, 90, 180, 270}) {
        // The symbol sits at the top of its arm and the arm is what turns, which carries the
        // chevron round the ring and points it outwards in one go.
        Widget& arm = Group(chevrons);
        arm.rotation = angle;
        Symbol(arm, at::Centre(0, -kReach, 36, 36), icons::Up, kWhite.WithAlpha(0.7f));
    }
}

Stick& AddStick(Widget& screen, std::string name, const Place& place, const std::string& axisSuffix,
                const Stick::Keys& keys) {
    Stick& stick = screen.Add<Stick>(std::move(name), place);
    stick.axisX = "Horizontal" + axisSuffix;
    stick.axisY = "Vertical" + axisSuffix;
    stick.keys = keys;
    // At scale zero the stick can't be seen, and none of these builders raises it.
    stick.scale = 0;
    stick.ring = Plate(stick, at::Sized(kStickSize, kStickSize),
                       {.fill = kInk.WithAlpha(0.3f),
                        .radius = Skin::kRound,
                        .border = kWhite.WithAlpha(0.5f),
                        .borderWidth = 3});
    AddStickKeys(*stick.ring, keys);
    return stick;
}

// Needs the ring that AddStick makes, for the knob becomes its child.
void AddKnob(Stick& stick, const Skin& skin, Icon icon, const Words& words) {
    stick.knob = Plate(*stick.ring, at::Sized(148, 148), Rounded(skin));
    Symbol(*stick.knob, at::Top(0, 18, 80, 80), icon);
    Caption(*stick.knob, at::BottomBand(22, 24, 28), words, Sized(kHeading, 22));
}

/// A thumb need not hit the stick itself: all of its corner of the screen will do.
SceneObject& AddOuterArea(Stick& stick, std::string name, const Place& place) {
    Widget& area = Group(stick, std::move(name), place);
    area.isSolid = true;
    return area.Object();
}

void AddSticks(ParkScene& park, UISkate& ui) {
    Widget& screen = Screen(park.scene, "Joysticks", kSticks);
    Stick& push = AddStick(screen, "btnPush", at::BottomLeft(kStickInset, kStickLift, kStickSize, kStickSize),
                           "", kPushKeys);
    Stick& ollie =
        AddStick(screen, "btnOllie", at::BottomRight(kStickInset, kStickLift, kStickSize, kStickSize),
                 "Ollie", kOllieKeys);
    // These three settings are for the ollie stick alone; push keeps the defaults of Stick.
    ollie.longestDrag = kLongestOllieDrag;
    ollie.keyDeflection = kOllieKeyDeflection;
    // Worked out at each call, since the skater may not be set yet; without one the answer is no.
    // The lambda holds ui by reference, so the UISkate must outlive the stick.
    ollie.wantsFlicks = [&ui] { return ui.skater && ui.skater->IsJumping(); };
    AddKnob(push, kSecondarySkin, icons::Ride, {"プッシュ", "PUSH"});
    AddKnob(ollie, kPrimarySkin, icons::Ollie, {"オーリー", "OLLIE"});
    ui.btnPush = push.Object().Add<ButtonUD>();
    ui.btnOllie = ollie.Object().Add<ButtonUD>();

    UIController& hub = *park.hub;
    hub.rectUiJoyStick = push;
    hub.rectUiJoyStickOllie = ollie;
    // Negative insets grow the area beyond the stick: 220 + 280 + 260 makes it 760 wide, and 200 +
    // 280 + 120 makes it 600 high. Towards the screen's edge it goes out 220, more than the
    // stick's inset of 130, so no strip there is left dead. The ollie area swaps left and right.
    hub.dialog->goExtJoyL = AddOuterArea(push, "goExtJoyL", at::Fill(-220, -200, -260, -120));
    hub.dialog->goExtJoyR = AddOuterArea(ollie, "goExtJoyR", at::Fill(-260, -200, -220, -120));
}

/// Columns count leftwards from the top right corner.
Button& AddAction(Widget& parent, std::string name, int column, int row, Icon icon, const Words& words,
                  Key key) {
    // Column 1, row 0 gives {156, 32}; column 0, row 4 gives {32, 528}.
    const Vec2 inset = Vec2(column, row) * kButtonPitch + kEdge;
    return Bind(IconButton(parent, std::move(name), at::TopRight(inset.x, inset.y, kButtonSize, kButtonSize),
                           icon, words),
                key);
}

// The menu button that AddRunScreen adds takes column 0 of the top row. In a battle that button is
// switched off, so RESET moves into the corner instead of standing beside a hole.
void AddActions(Widget& screen, UISkate& ui, ParkKind kind) {
    Widget& others = Group(screen, "goOthers");
    Widget& group = Group(others, "rectSkateBtns");
    ui.goOthers = others.Object();
    ui.rectSkateBtns = group;
    const bool isBattle = kind == ParkKind::Battle;
    ui.btnReturn =
        AddAction(group, "btnReturn", isBattle ? 0 : 1, 0, icons::Pin, {"リスタート", "RESET"}, Key::R);
    ui.btnReplay = AddAction(group, "btnReplay", 2, 0, icons::Replay, {"リプレイ", "REPLAY"}, Key::V);
    // Built for each kind of park so that the handle is set, then switched off outside solo play.
    ui.btnReplay->SetActive(kind == ParkKind::Solo);
    ui.btnRun = AddAction(group, "btnRun", 0, 1, icons::Run, {"ラン", "RUN"}, Key::F);
    ui.btnCoffin = AddAction(group, "btnCoffin", 0, 2, icons::Coffin, {"コフィン", "COFFIN"}, Key::C);
    ui.btnNoseManual = AddAction(group, "btnNoseManual", 0, 3, icons::NoseManual, {"ノーズ", "NOSE"}, Key::E);
    ui.btnTailManual = AddAction(group, "btnTailManual", 0, 4, icons::TailManual, {"テール", "TAIL"}, Key::Q);
    // Shares its cell with btnTailManual and its key with btnRun, so it has to start hidden.
    // Whoever shows it must hide those two, or buttons overlap and F belongs to two of them.
    ui.btnSkateBack =
        Hidden(AddAction(group, "btnSkateBack", 0, 4, icons::Ride, {"スケート", "SKATE"}, Key::F));
    ui.btnSkateBack->isSelected = true;
    ui.btnSkateBack->entrance = kPunch;

    // A child of the screen and not of goOthers, so hiding that group leaves this button as it is.
    ui.btnHowto = Hidden(Bind(PrimaryButton(screen, "btnHowto", at::Bottom(0, 56, 480, kTouch),
                                            {"トリックのやり方", "HOW TO TRICK"}, icons::Question),
                              Key::H));
    ui.btnHowto->entrance = kPunch;
}

// Holds two texts in the same place, one for touch and one for keys. The ollie stick's top is 90 +
// 280 = 370 from the bottom, so the hint at 410 clears it by 40.
void AddOllieHint(Widget& screen, UISkate& ui) {
    Panel& hint = Hidden(Plate(screen, at::BottomRight(230, 410, 440, 150), kGlassSkin, "goHowOllie"));
    hint.entrance = kRise;
    ui.goHowOllie = hint.Object();
    Symbol(hint, at::Left(24, 0, 72, 72), icons::Rotate, kAccent);
    const auto addText = [&hint](bool isForKeys, const Words& words) {
        Widget& group = Group(hint);
        ShowForKeys(group, isForKeys);
        Caption(group, at::Fill(108, 12, 12, 12), words, Left(Sized(kBody, 30)));
    };
    addText(false, {"オーリーを左右に倒して\n離すとスピン、下なら\nバックフリップ！",
                    "Let go of OLLIE\nsideways to spin, or\ndown for a backflip!"});
    addText(true, {"左右のキーを押して\n跳ぶとスピン、下なら\nバックフリップ！",
                   "Pop with left or right\nheld to spin, or with\ndown for a backflip!"});
}

void AddFallFog(Widget& screen, UISkate& ui) {
    constexpr Color kFog = Rgb(0xf2f6fc);
    constexpr float kSoftEdge = 200;
    Widget& fog = Hidden(Group(screen, "goFallFog", at::Fill(0, 1500, 0, 0)));
    // Fades from the fog's own colour at zero alpha, so that the alpha changes on the way down but
    // the hue doesn't. The band runs 2 past the point where the solid plate begins, which keeps a
    // seam from showing.
    Plate(fog, at::TopBand(0, kSoftEdge + 2), {.fill = kFog.WithAlpha(0), .fillBottom = kFog});
    Plate(fog, at::Fill(0, kSoftEdge, 0, 0), {.fill = kFog});
    ui.goFallFog = fog.Object();
    ui.rectFallFog = fog;
}

}  // namespace

void AddRunScreen(ParkScene& park) {
    Widget& root = Screen(park.scene, "UISkate", kRun);
    // The component sits on the root and not on SkateUI, so hiding the visible parts doesn't
    // switch off its own object.
    UISkate& ui = root.Object().Add<UISkate>();
    Widget& screen = Hidden(Group(root, "SkateUI"));
    park.hub->uiSkate = ui;
    park.hub->goUiOnSkate = screen.Object();

    AddSticks(park, ui);
    AddFallFog(screen, ui);
    AddScorePopups(screen, ui);
    AddActions(screen, ui, park.kind);
    park.hub->BtnMenu = AddAction(screen, "BtnMenu", 0, 0, icons::Menu, {"メニュー", "MENU"}, Key::Tab);
    park.hub->BtnMenu->SetActive(park.kind != ParkKind::Battle);
    AddPlayerList(screen, ui);
    AddOllieHint(screen, ui);
    AddHowtoPages(screen, ui);
}

}  // namespace tw
