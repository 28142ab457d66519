#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class Widget;

/// The game's own short film, which covers the screen while its object is active.
class AdClip final : public Component {
public:
    static constexpr float kSeconds = 6;

    Handle<Button> btnCloseAd;
    Handle<Label> txAdSeconds;
    Handle<Widget> rectProgress;
    Handle<Widget> rectRider;
    std::vector<Handle<Widget>> captions;  ///< Shown one after another.

    /// At its end it closes itself, and then gives the reward.
    void Play(Callback onReward, Callback onClosed);
    /// Answers whether it was playing. Closing it early earns nothing.
    bool Close();

    void OnFrame() override;

private:
    void ShowMoment();

    Callback onReward_, onClosed_;
    float played_ = 0;
};

}  // namespace tw
