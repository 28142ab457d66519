/*
 * Fills the settings screen and applies each choice as soon as a button is released. SetInfo shows
 * the current state and wires the buttons; WireSwitch turns a pair of buttons into one switch,
 * whose choice is written to the DB singleton. After each choice PlaceKnobs reads the stored
 * values back, so the knobs show what is in force and not what was touched. Multiplayer is the
 * exception in timing, because leaving a connection first waits for the player's answer.
 */
#include "ui/ui_setting.hpp"

#include <cstdlib>

#include "engine/platform/device.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "online/connect.hpp"
#include "online/rooms/rooms_link.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/button_ud.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

constexpr float kSwipePixels = 20;
constexpr int kTapsForGifts = 5;

/// Whoever publishes the game sets where its privacy policy is kept.
std::string PrivacyAddress() {
    // An empty variable counts as unset.
    const char* address = std::getenv("TARNWICK_PRIVACY_URL");
    return address && *address ? address : "https://tarnwick.example/privacy";
}

}  // namespace

void UISetting::SetInfo() {
    txId->SetText(DB::instance().ShortUserID());
    resetPolicyText();
    PlaceKnobs();

    WireSwitch(*btnLangEn, *btnLangJa, [this](bool isEnglish) {
        DB::instance().Lang = isEnglish ? "en" : "ja";
        resetPolicyText();
    });
    WireSwitch(*btnSoundOn, *btnSoundOff, [](bool isOn) { DB::instance().IsSound = isOn; });
    WireSwitch(*btnBotOn, *btnBotOff, [](bool isOn) { DB::instance().IsBot = isOn; });
    WireSwitch(*btnMulOn, *btnMulOff, [this](bool isOn) { switchMultiplayer(isOn); });
    WireSwitch(*btnFpsOn, *btnFpsOff, [](bool isFull) {
        DB::instance().IsFpsFull = isFull;
        Device::Current().SetTargetFrameRate(isFull ? 60 : 30);
    });

    btnPolicy->onTap.Set(*this, [this] { goPolicy->SetActive(true); });
    btnPolicyDetail->onTap.Set(*this, [] { Device::Current().OpenUrl(PrivacyAddress()); });
    btnCompensation->onTap.Set(*this, [this] {
        // The test is for equality and the count is not set back, so the fifth tap makes the
        // request and later taps on the same screen object do nothing.
        if (++cntTapCompensation_ == kTapsForGifts) uiController->connect->Compensation();
    });
}

// A tap picks the half that it lands on, and a swipe towards the other half picks that one. On the
// left button a drag of 20 still means left and 21 means right; on the right button -20 still
// means right and -21 means left.
void UISetting::WireSwitch(ButtonUD& left, ButtonUD& right, std::function<void(bool)> choose) {
    const auto set = [this, choose = std::move(choose)](bool isLeft) {
        choose(isLeft);
        PlaceKnobs();
    };
    left.ActBtnUp = [set, &left] { set(left.DistanceDrag.x <= kSwipePixels); };
    right.ActBtnUp = [set, &right] { set(right.DistanceDrag.x < -kSwipePixels); };
}

void UISetting::PlaceKnobs() {
    const DB& db = DB::instance();
    // Left stands for English or on. For multiplayer just the value 1 counts as on, so -1 puts the
    // knob to the right.
    const std::pair<Handle<Widget>, bool> knobs[] = {{rectLang, !IsJapanese()},
                                                     {rectSound, db.IsSound},
                                                     {rectBot, db.IsBot},
                                                     {rectMul, db.IsAllowMO == 1},
                                                     {rectFps, db.IsFpsFull}};
    for (const auto& [knob, isLeft] : knobs) knob->position.x = isLeft ? kKnobLeft : kKnobRight;
}

void UISetting::resetPolicyText() {
    goTxPolicyJa->SetActive(DB::instance().Lang == "ja");
    goTxPolicyEn->SetActive(DB::instance().Lang == "en");
}

bool UISetting::IsPolicyBack() {
    const bool wasOpen = goPolicy->IsActive();
    goPolicy->SetActive(false);
    return wasOpen;
}

void UISetting::switchMultiplayer(bool isOn) {
    UIDialog& dialog = *uiController->dialog;
    if (isOn) {
        DB::instance().IsAllowMO = 1;
        return dialog.PutDialogOk(Tr(
            "OtherParkで公開されてるパークへ移動するとマルチプレイヤーモードになります。",
            "If you move to the parks that is published in [ OtherPark ] , it will be in multiplayer mode."));
    }
    if (!RoomsLink::Client().Connected()) return RefuseMultiplayer();
    // Until the player agrees, IsAllowMO stays as it is, so the PlaceKnobs call that follows in
    // WireSwitch leaves the knob where it was.
    dialog.Ask(Tr("接続を解除します。\n宜しいですか？", "Disconnect Is it OK ?"), [this] {
        RefuseMultiplayer();
        uiController->DisconnectMultiplay();
    });
}

void UISetting::RefuseMultiplayer() {
    DB::instance().IsAllowMO = -1;
    // Needed here because the answer to the dialog can come long after the switch has placed its
    // knobs.
    PlaceKnobs();
}

}  // namespace tw
