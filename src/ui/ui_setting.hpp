#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class ButtonUD;
class Label;
class UIController;
class Widget;

/// The settings. They take effect at once, and the hub saves them when the screen closes.
/// It is open while its object is active.
class UISetting final : public Component {
public:
    /// Where a switch's knob stands, in canvas units.
    static constexpr float kKnobLeft = -95, kKnobRight = 75;

    Handle<UIController> uiController;
    Handle<Label> txId;
    Handle<ButtonUD> btnLangEn, btnLangJa, btnSoundOn, btnSoundOff, btnBotOn, btnBotOff;
    Handle<ButtonUD> btnMulOn, btnMulOff, btnFpsOn, btnFpsOff;
    Handle<Widget> rectLang, rectSound, rectBot, rectMul, rectFps;
    Handle<Button> btnPolicy, btnPolicyDetail;
    Handle<SceneObject> goPolicy, goTxPolicyJa, goTxPolicyEn;
    Handle<Button> btnCompensation;  ///< Unmarked: five taps ask for the operator's gifts.

    /// Due before each showing.
    void SetInfo();
    void resetPolicyText();
    /// Closes the privacy policy, and tells whether it was open.
    bool IsPolicyBack();
    void switchMultiplayer(bool isOn);

private:
    void WireSwitch(ButtonUD& left, ButtonUD& right, std::function<void(bool isLeft)> choose);
    void PlaceKnobs();
    void RefuseMultiplayer();

    int cntTapCompensation_ = 0;
};

}  // namespace tw
