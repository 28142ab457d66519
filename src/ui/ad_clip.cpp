/*
 * Plays a timed animation that is drawn from the played time alone, so frames of uneven length do
 * not shift it. Play resets the clock and shows the object, OnFrame advances it, and Close hides
 * it again.
 */
#include "ui/ad_clip.hpp"

#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"

namespace tw {
namespace {

// Under each caption the rider crosses the screen once, and flips on the way.
constexpr float kCrossingUnits = 2900;
constexpr float kJumpUnits = 250;
constexpr float kJumpFrom = 0.3f, kJumpTo = 0.7f;  // Shares of a crossing.

}  // namespace

void AdClip::Play(Callback onReward, Callback onClosed) {
    onReward_ = std::move(onReward);
    onClosed_ = std::move(onClosed);
    played_ = 0;
    btnCloseAd->onTap.Set(*this, [this] { Close(); });
    Object().SetActive(true);
    ShowMoment();
}

bool AdClip::Close() {
    // Keeps a second call from running onClosed_ again.
    if (!Object().IsActive()) return false;
    Object().SetActive(false);
    RunAction(onClosed_);
    return true;
}

void AdClip::OnFrame() {
    played_ += Time::Delta();
    if (played_ < kSeconds) return ShowMoment();
    // onClosed_ runs before onReward_ here, while the button runs only onClosed_.
    Close();
    RunAction(onReward_);
}

void AdClip::ShowMoment() {
    const float share = played_ / kSeconds;
    txAdSeconds->SetNumber(static_cast<int>(std::ceil(kSeconds - played_)));
    rectProgress->anchorMax.x = share;

    float caption = 0;
    // With 3 captions, a share of 0.5 gives 1.5: caption 1, halfway across.
    const float crossing = std::modf(share * static_cast<float>(captions.size()), &caption);
    for (size_t i = 0; i < captions.size(); ++i) captions[i]->SetActive(i == static_cast<size_t>(caption));

    const float jump = Clamp01((crossing - kJumpFrom) / (kJumpTo - kJumpFrom));
    // Halfway, jump is 0.5, so the offset is -250 and the rotation -180.
    rectRider->position = {(crossing - 0.5f) * kCrossingUnits, -4 * jump * (1 - jump) * kJumpUnits};
    rectRider->rotation = -360 * jump;
}

}  // namespace tw
