/*
 * Builds the settings sheet and the privacy policy that opens over it. AddSettingsScreen adds the
 * UISetting component, links it with the hub both ways, and passes it to the builders, which store
 * their widgets in it. The switches are made without a chosen side, so setting the knobs is left
 * to that component. Both the settings screen and the policy's backdrop start hidden, and the
 * policy can be seen only while the screen round it is shown.
 */
#include "engine/platform/game_data.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/button_ud.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_setting.hpp"

namespace tw {
namespace {

using namespace kit;

using Fields = std::tuple<Handle<ButtonUD>&, Handle<ButtonUD>&, Handle<Widget>&>;

// fields is a tuple of references to handles in UISetting, so the assignment at the end writes
// through it into the component. With a tuple of values the handles would be stored in a copy and
// lost on return.
void AddSwitch(Widget& rows, Icon icon, const Words& words, const SwitchHalf& left, const SwitchHalf& right,
               Fields fields) {
    Panel& row = Plate(rows, at::Row(112));
    Symbol(row, at::Left(28, 0, 56, 56), icon, kMuted);
    // The right inset keeps a long caption out from under the switch.
    Caption(row, at::Fill(112, 0, kSwitchWidth + kMargin, 0), words, Left(Sized(kBody, 36)));
    const SwitchParts parts = Switch(row, at::Right(12, 0, kSwitchWidth, kTouch), left, right);
    fields = std::tie(parts.left, parts.right, parts.knob);
}

// The first half given is the left one. In the last row On stands for 60 and Off for 30. The
// language names are single strings and not pairs, so each is written in its own language.
void AddSwitches(Widget& rows, UISetting& ui) {
    AddSwitch(rows, icons::Globe, {"言語", "Language"}, {"btnLangEn", "English"}, {"btnLangJa", "日本語"},
              {ui.btnLangEn, ui.btnLangJa, ui.rectLang});
    AddSwitch(rows, icons::Sound, {"サウンド", "Sound"}, {"btnSoundOn", {"オン", "ON"}},
              {"btnSoundOff", {"オフ", "OFF"}}, {ui.btnSoundOn, ui.btnSoundOff, ui.rectSound});
    AddSwitch(rows, icons::Robot, {"CPUスケーター", "Computer skaters"}, {"btnBotOn", {"オン", "ON"}},
              {"btnBotOff", {"オフ", "OFF"}}, {ui.btnBotOn, ui.btnBotOff, ui.rectBot});
    AddSwitch(rows, icons::People, {"他のパークでのマルチプレイ", "Multiplayer in other parks"},
              {"btnMulOn", {"オン", "ON"}}, {"btnMulOff", {"オフ", "OFF"}},
              {ui.btnMulOn, ui.btnMulOff, ui.rectMul});
    AddSwitch(rows, icons::Gauge, {"フレームレート", "Frame rate"}, {"btnFpsOn", "60"}, {"btnFpsOff", "30"},
              {ui.btnFpsOn, ui.btnFpsOff, ui.rectFps});
}

void AddFooter(Widget& room, UISetting& ui) {
    Panel& id = Plate(room, at::BottomLeft(0, 0, 440, kTouch), Rounded(kWellSkin, 24));
    Caption(id, at::LeftBand(28, 56), "ID", Left(Tinted(kHeading, kMuted)));
    ui.txId = Text(id, "txId", at::Fill(100, 0, 24, 0), Left(kBody));
    // Lies over the plate with the ID, so the plate itself takes the tap.
    ui.btnCompensation = TapArea(id, "btnCompensation");
    ui.btnPolicy = SecondaryButton(room, "btnPolicy", at::BottomRight(0, 0, 560, kTouch),
                                   {"プライバシーポリシー", "PRIVACY POLICY"}, icons::Shield);
}

// Reads the file while the screen is being built, not when the policy is opened.
SceneObject& AddPolicyText(ScrollView& list, std::string name, std::string_view file) {
    TextStyle style = Left(Wrapped(Sized(kBody, 30)));
    style.weight = Weight::Medium;
    Label& text = Text(list.Content(), std::move(name), at::Row(0), style);
    text.SetText(game_data::Read(file));
    // The row was made with a height of 0, so the text has to supply it. Without this the list
    // would have nothing to scroll through.
    text.fitsHeight = true;
    return text.Object();
}

// Hangs from the screen and not from the settings room, so that its backdrop covers the whole
// sheet.
void AddPolicy(Widget& screen, UISetting& ui) {
    Panel& backdrop = Hidden(Backdrop(screen, "goPolicy"));
    ui.goPolicy = backdrop.Object();
    Widget& room = TitledSheet(backdrop, at::Centre(0, 50, 1500, 900),
                               {"プライバシーポリシー", "PRIVACY POLICY"}, icons::Shield);
    ScrollView& list = List(room, "listPolicy", at::Fill(0, 0, 0, kTouch + kGap), Flow::Column(0, 0, {8, 8}));
    // Both languages go into the same column and neither is hidden here. One has to be switched
    // off, or the reader finds the two texts one after the other.
    ui.goTxPolicyJa = AddPolicyText(list, "goTxPolicyJa", "texts/privacy_ja.txt");
    ui.goTxPolicyEn = AddPolicyText(list, "goTxPolicyEn", "texts/privacy_en.txt");
    ui.btnPolicyDetail = SecondaryButton(room, "btnPolicyDetail", at::Bottom(0, 0, 620, kTouch),
                                         {"ブラウザで詳細を見る", "READ MORE ONLINE"}, icons::Link);
}

}  // namespace

void AddSettingsScreen(ParkScene& park) {
    // Here the component's own object starts hidden, unlike in AddRunScreen, where just a child
    // group does.
    Widget& screen = Hidden(Screen(park.scene, "UISetting", kPopup));
    UISetting& ui = screen.Object().Add<UISetting>();
    ui.uiController = park.hub;
    park.hub->uiSetting = ui;

    Widget& room =
        TitledSheet(Backdrop(screen), at::Centre(0, 50, 1100, 890), {"設定", "SETTINGS"}, icons::Gear);
    AddSwitches(Column(room, at::Fill(), 12), ui);
    AddFooter(room, ui);
    AddPolicy(screen, ui);
}

}  // namespace tw
