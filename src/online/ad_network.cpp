/*
 * Answers a load after a short delay with a video around the component's clip, or with an error
 * text.
 */
#include "online/ad_network.hpp"

#include "engine/platform/device.hpp"
#include "ui/ad_clip.hpp"

namespace tw {
namespace {

constexpr float kLoadSeconds = 0.25f;

}  // namespace

void RewardedVideo::Show(Callback onReward) {
    isSpent_ = true;
    clip_->Play(std::move(onReward), onClosed);
}

bool RewardedVideo::Close() {
    return clip_ && clip_->Close();
}

void AdNetwork::Load(const std::string& adUnitId, Answer answer) {
    CallLater("answer", kLoadSeconds, [this, adUnitId, answer = std::move(answer)] {
        // Asked when the delay is over, so a network lost in the meantime fails the load.
        if (!Device::Current().IsReachable()) return answer(nullptr, "no network for " + adUnitId);
        answer(std::make_shared<RewardedVideo>(clip), "");
    });
}

}  // namespace tw
