#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class AdClip;

/// A loaded video, which can be shown once.
class RewardedVideo {
public:
    explicit RewardedVideo(Handle<AdClip> clip) : clip_(clip) {}

    Callback onClosed;

    bool CanShow() const { return clip_ && !isSpent_; }
    /// `onReward` runs if it is watched to its end.
    void Show(Callback onReward);
    /// Answers whether it was on the screen.
    bool Close();

private:
    Handle<AdClip> clip_;
    bool isSpent_ = false;
};

/// Where rewarded videos come from. This one serves the game's own clip and talks to nobody.
class AdNetwork : public Component {
public:
    /// Given a video, or else the reason why there is none.
    using Answer = std::function<void(std::shared_ptr<RewardedVideo>, const std::string& error)>;

    Handle<AdClip> clip;

    /// Answers a moment later. It fails while the device has no network.
    void Load(const std::string& adUnitId, Answer answer);
};

}  // namespace tw
