#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class UIController;

/// Shows the player's EX, and once a day turns some into COIN or X. It is open while its object is active.
class UIEx final : public Component {
public:
    static constexpr int priceCoin = 1000, kCoinsGained = 300;
    static constexpr int priceX = 100, kXGained = 10;

    Handle<UIController> uiController;
    Handle<Button> btnExCoin, btnExX, btnAddEx;
    Handle<Label> txEx, txDescription;

    void SetExNum(bool isForceHideBtn = false);
    void ShowAddBtn(bool isshow);
    void toChangeCoin();
    void toChangeX();
    void toAddEx();

    void OnCreate() override;

private:
    void Exchange(int price, int& balance, int gain, const std::string& successText);
};

}  // namespace tw
