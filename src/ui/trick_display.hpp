#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class Widget;
struct TrickInfo;

/// "★ ★ ★"
std::string StarsText(int stars);
/// Its name, with "NOLLIE " before it where it is one.
std::string FullNameOf(const TrickInfo& trick);

/// What a row of a trick list and a slot of the set have in common: one trick's name, level and score.
class TrickDisplay : public Component {
public:
    static constexpr float kMaxLevel = 10;  ///< As far as experience takes a trick.

    explicit TrickDisplay(Button& tapArea);

    int TrickId = 0;
    int ScoreAdded = 0;  ///< The trick's score at its level.
    Callback ActTap;
    std::string MotionName;

    Handle<Label> txTrickName, txScore;
    Handle<Button> button;
    /// The progress towards the next level. The bar's length is its `anchorMax.x`.
    Handle<Widget> rectBar, rectBarBg;

    virtual void BarTap();
    void toggleTextColor(bool is_active);

    void OnCreate() override;

protected:
    /// The fraction of `lv` fills the bar. The plain ollie stands for an empty slot, and is dimmed.
    void Show(const TrickInfo& trick, float lv, Label& levelText);
};

}  // namespace tw
