/*
 * Takes a rewarded video through loading, showing and closing. Show either plays the loaded video
 * or sets OnWait, and the load's outcome then consumes that flag: HandleLoaded plays at once,
 * HandleFailed gives the reward without a video.
 */
#include "online/ad_reward.hpp"

#include "engine/platform/log.hpp"
#include "online/ad_network.hpp"

namespace tw {
namespace {

constexpr int kMostFailedLoads = 1;

}  // namespace

bool AdReward::PrepareVideo() {
    // With a limit of 1, the second failure in a row stops the preparing; a load that succeeds
    // sets the count back to 0. Show does not look at the count, so it can still start a load.
    if (cntLoadFailed_ > kMostFailedLoads) return false;
    if (Phase != AdPhase::LOADING && !(rewardVideo_ && rewardVideo_->CanShow())) RequestRewardVideo();
    return true;
}

bool AdReward::Show() {
    if (rewardVideo_ && rewardVideo_->CanShow()) {
        Play();
        return true;
    }
    OnWait = true;
    if (Phase != AdPhase::LOADING && Phase != AdPhase::ONSHOW) RequestRewardVideo();
    return false;
}

bool AdReward::CloseVideo() {
    return rewardVideo_ && rewardVideo_->Close();
}

void AdReward::RequestRewardVideo() {
    log::Info("RequestRewardVideo()");
    rewardVideo_.reset();
    Phase = AdPhase::LOADING;
    network->Load(adUnitId,
                  WhileAlive([this](std::shared_ptr<RewardedVideo> video, const std::string& error) {
                      if (!video) {
                          log::Error("Rewarded ad failed to load an ad with error : {}", error);
                          return HandleFailed();
                      }
                      // Must be set before the video's Show, which passes onClosed on to the clip.
                      video->onClosed = WhileAlive([this] { Phase = AdPhase::ENDSHOW; });
                      rewardVideo_ = std::move(video);
                      HandleLoaded();
                  }));
}

void AdReward::HandleLoaded() {
    cntLoadFailed_ = 0;
    Phase = AdPhase::LOADED;
    if (!std::exchange(OnWait, false)) return;
    RunAction(ActPlay);
    Play();
}

void AdReward::HandleFailed() {
    Phase = AdPhase::FAILED;
    ++cntLoadFailed_;
    if (std::exchange(OnWait, false)) RunAction(ActReward);
}

void AdReward::Play() {
    Phase = AdPhase::ONSHOW;
    rewardVideo_->Show(WhileAlive([this] { RunAction(ActReward); }));
}

}  // namespace tw
