#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class TextField;
class UIController;

/// The menus' top bar: the player's name and balances. A copy of the balances can lie over dialogs.
class UIHeader final : public Component {
public:
    static constexpr int kCoinsPerX = 10;

    Handle<UIController> uiController;
    Handle<SceneObject> goHeader, goHeaderOver;
    Handle<Label> txName, txX, txXOver, txCoin, txCoinOver;
    Handle<TextField> inputName;
    Handle<Button> btnName, btnNameBase, btnAddCoin;

    void Init();
    /// Due after every change of a balance.
    void ResetHeaderInfo();
    void ShowHeader(bool isShow);
    /// The copy never shows without the bar.
    void ShowOver(bool isShow);
    void ShowNameBtn(bool isShow);
    void changeName();
    void endEdit(const std::string& str);
    /// Opens the exchange of X for COIN.
    void ShowAddCoin();

    void OnCreate() override;

private:
    void PlaceNameButton();
    void BuyCoins(int coins);

    float defRectX_btnName_ = 0;
};

}  // namespace tw
