#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class AdNetwork;
class RewardedVideo;

/// Keeps a rewarded video ready, and the player from waiting for one that cannot be had.
class AdReward final : public Component {
public:
    enum class AdPhase { NONE, LOADING, LOADED, FAILED, ONSHOW, ENDSHOW };

    Handle<AdNetwork> network;
    std::string adUnitId = "tarnwick-own-clip";

    Callback ActPlay;    ///< A video that the player had to wait for starts.
    Callback ActReward;  ///< Also when the player waited for one in vain.
    AdPhase Phase = AdPhase::NONE;
    bool OnWait = false;

    /// Has a video loaded, unless the last two loads failed: then it answers false.
    bool PrepareVideo();
    /// False when none is ready; then it plays as soon as one is.
    bool Show();
    /// For the back key. Answers whether a video was on the screen.
    bool CloseVideo();

    void RequestRewardVideo();
    void HandleLoaded();
    void HandleFailed();

private:
    void Play();

    std::shared_ptr<RewardedVideo> rewardVideo_;
    int cntLoadFailed_ = 0;
};

}  // namespace tw
