#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class UIController;
class UITrickBar;
class Widget;

/// The card before a battle: the trick set that the player takes along, the class, and the way in.
class UITrickBattle final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goTrickBattle;
    Handle<Widget> rectTrick;
    std::vector<Handle<UITrickBar>> utbs;  ///< One for each slot.
    Handle<Label> txTotal, txClass, txCount;
    Handle<Button> btnEdit, btnBattle;

    Callback ActGoBattle, ActEditTrick;  ///< The main menu's.

    void Init();
    void ShowTrickBattle(bool isshow);
    bool IsActive() const;
    /// Tells how many of the day's battles are used, once few are left.
    void SetCountBattle();

    void OnStart() override;

private:
    void setInfo();
};

}  // namespace tw
