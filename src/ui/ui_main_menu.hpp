#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class UIController;

/// The buttons of the menu, and the gate to the online battle.
class UIMainMenu final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goMainBtns;
    Handle<Button> btnEditSkater, btnEditTrick, btnEditPark;
    Handle<Button> btnGoMy, btnGoMission, btnGoOther, btnGoOnline;
    Handle<Button> btnClass, btnSetting, btnVisitor, btnEx;
    Handle<Label> txClass, txVisitor, txEx;
    Handle<SceneObject> goInfoVisit;
    Handle<Label> txInfoVisit;
    Handle<Button> btnCloseInfoVisit;

    // --- The menu (ui_main_menu.cpp)

    void Init();
    void SetClassOnBtn(const std::string& c);
    void SetVisitorOnBtn(int v);
    void SetExOnBtn();
    void ShowBtns(bool isShow);
    bool IsActive() const;
    /// Away from home, the way home takes the place of one of the other ways.
    void SwitchMainBtns(int idm);
    /// Tells of the visits that the login has credited.
    void SetInfoVisit();
    void ToEditPark();
    void toGoMyPark();
    void ToGoMission();
    void toGoOtherPark();

    // --- The way into a battle (ui_main_menu_battle.cpp)

    void toOnlineBattle();
    /// The battle card's two buttons.
    void EnterBattle();
    void EditTricksForBattle();
    void prepareBattle();
    void goBattle();

    void OnCreate() override;

private:
    void WireButtons();
    /// Hides the menu and opens a screen that needs the park to oneself, asking first in a shared room.
    void OpenAlone(Callback open);
    void ExplainClass();
    void OpenSettings();
    void OpenVisitors();
    void OpenEx();
    void ResetBattleCount();
};

}  // namespace tw
