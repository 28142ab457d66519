/*
 * Plays clips by name, blends them and moves the bones. `AnimationSystem` advances the running
 * players; a player keeps a track for each clip that it has looked up and a layer for each one
 * that shares in the pose. Starting a clip puts its layer at the back, and `Advance` then shifts
 * weight towards it, moves the times and fires events. Changes only mark the pose as stale;
 * `WriteBones` samples the layers through the mixer when the pose is wanted.
 */
#include "engine/anim/animation_player.hpp"

#include "engine/scene/guarded.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace tw {

/// Advances a scene's players, oldest first.
class AnimationSystem final : public System {
public:
    void Add(AnimationPlayer& player) { players_.emplace_back(player); }

    void OnAnimate() override {
        // Done before the loop, so that no index shifts while events run. The loop reads the size
        // anew, and so reaches players added during it.
        std::erase(players_, nullptr);
        // An event may add players.
        for (size_t i = 0; i < players_.size(); ++i) {
            if (players_[i]->IsRunning()) players_[i]->Advance(Time::Delta());
        }
    }

private:
    std::vector<Handle<AnimationPlayer>> players_;
};

AnimationPlayer::AnimationPlayer(std::vector<SceneObject*> bones, ClipSource source, Posing posing)
    : mixer_(std::move(bones)), source_(std::move(source)), posing_(posing) {}

void AnimationPlayer::OnCreate() {
    GetScene().Get<AnimationSystem>().Add(*this);
}

// Calls `WriteBones` directly, since `Pose` does nothing once the player is disabled.
void AnimationPlayer::OnDisable() {
    // Whoever takes the bones over starts from the present pose.
    if (!IsEnabled()) WriteBones();
}

const AnimationPlayer::Track* AnimationPlayer::FindKnown(std::string_view name) const {
    const auto found = std::ranges::find(tracks_, name, &Track::name);
    return found == tracks_.end() ? nullptr : &*found;
}

// May add a track, which can move the others, so a returned pointer holds only until the next
// call. Tracks are never removed, hence layers keep indices. A missing name is not remembered, and
// asks the source again.
AnimationPlayer::Track* AnimationPlayer::Find(std::string_view name) {
    if (const Track* known = FindKnown(name)) return &tracks_[known - tracks_.data()];
    std::shared_ptr<const Clip> clip = source_(name);
    return clip ? &tracks_.emplace_back(Track{std::string(name), std::move(clip)}) : nullptr;
}

void AnimationPlayer::Play(std::string_view name) {
    CrossFade(name, 0);
}

void AnimationPlayer::CrossFade(std::string_view name, float seconds) {
    Track* track = Find(name);
    if (!track) return;
    track->isPlaying = true;

    Layer layer{static_cast<size_t>(track - tracks_.data()), 0};
    // A clip that is still fading out keeps its weight: at 0.3 it grows from 0.3, without a jump.
    if (const auto old = std::ranges::find(layers_, layer.track, &Layer::track); old != layers_.end()) {
        layer = *old;
        layers_.erase(old);
    }
    layers_.push_back(layer);

    fadeLeft_ = seconds;
    // A lone new layer has weight 0 and nothing to fade from; this gives it the full weight.
    if (!(seconds > 0) || layers_.size() == 1) DropFadedLayers();
    isPoseStale_ = true;
}

void AnimationPlayer::Stop() {
    // Must come before the layers are cleared, or the last advance would never reach the bones.
    Pose();
    for (Track& track : tracks_) {
        track.isPlaying = false;
        track.time = 0;
    }
    layers_.clear();
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(layers_, [&](const Layer& layer) {
        return tracks_[layer.track].isPlaying && tracks_[layer.track].name == name;
    });
}

float AnimationPlayer::Speed(std::string_view name) {
    const Track* track = Find(name);
    return track ? track->speed : 0;
}

void AnimationPlayer::SetSpeed(std::string_view name, float speed) {
    if (Track* track = Find(name)) track->speed = std::max(0.0f, speed);
}

float AnimationPlayer::NormalizedTime(std::string_view name) const {
    const Track* track = FindKnown(name);
    return track ? static_cast<float>(track->time) : 0;
}

// Also works before the clip is started, which then begins from here.
void AnimationPlayer::SetNormalizedTime(std::string_view name, float time) {
    if (Track* track = Find(name)) track->time = std::max(0.0f, time);
    isPoseStale_ = true;
}

void AnimationPlayer::Advance(float seconds) {
    if (layers_.empty()) return;
    AdvanceFade(seconds);

    const size_t current = layers_.back().track;
    const double since = tracks_[current].time;
    for (const Layer& layer : layers_) {
        Track& track = tracks_[layer.track];
        if (track.isPlaying) track.time += seconds * track.speed / track.clip->seconds;
    }
    isPoseStale_ = true;
    FireEvents(current, since);

    // Runs after the events, so that one at time 1 is heard while the clip still counts as
    // playing.
    for (const Layer& layer : layers_) {
        Track& track = tracks_[layer.track];
        if (track.clip->wrap != Clip::Wrap::Once || track.time < 1) continue;
        track.isPlaying = false;
        track.time = 0;
    }
    if (posing_ == Posing::EveryFrame) Pose();
}

void AnimationPlayer::AdvanceFade(float seconds) {
    if (layers_.size() == 1) return;
    if (seconds >= fadeLeft_) return DropFadedLayers();

    // Keeps the sum of the weights and makes the fade linear. With 0.4 seconds left, steps of 0.1
    // take the weights from 1 and 0 to 0.75 and 0.25, then to 0.5 each.
    const float kept = 1 - seconds / fadeLeft_;
    fadeLeft_ -= seconds;
    for (Layer& layer : layers_) layer.weight *= kept;
    layers_.back().weight += 1 - kept;
}

void AnimationPlayer::DropFadedLayers() {
    const size_t current = layers_.back().track;
    // Taken out first so that the loop does not rewind it. There must be at least one layer.
    layers_.pop_back();
    for (const Layer& layer : layers_) {
        tracks_[layer.track].isPlaying = false;
        tracks_[layer.track].time = 0;
    }
    layers_.push_back({current, 1});
    layers_.erase(layers_.begin(), layers_.end() - 1);
}

void AnimationPlayer::FireEvents(size_t track, double since) {
    const Clip& clip = *tracks_[track].clip;
    if (!onEvent || clip.events.empty()) return;
    const double until = tracks_[track].time;
    const bool loops = clip.wrap == Clip::Wrap::Loop;

    // Fires what lies after `since` and up to `until`. For a looping clip with an event at 0.5,
    // going from 0.9 to 2.6 fires it at 1.5 and 2.5. Other clips have a single pass, so a held one
    // falls silent.
    for (double pass = loops ? std::floor(since) : 0; pass <= (loops ? until : 0); ++pass) {
        for (const Clip::Event& event : clip.events) {
            const double at = pass + event.time;
            if (at <= since || at > until) continue;
            Guarded([&] { onEvent(event.name); });

            // The listener may have done anything to the player.
            if (layers_.empty() || layers_.back().track != track || tracks_[track].time != until) return;
            // Later events wait. Once the clip moves again, this one equals `since` and is not
            // repeated.
            if (tracks_[track].speed == 0) {
                tracks_[track].time = at;
                return;
            }
        }
    }
}

void AnimationPlayer::Pose() {
    if (IsEnabled()) WriteBones();
}

void AnimationPlayer::WriteBones() {
    if (!std::exchange(isPoseStale_, false) || layers_.empty()) return;

    for (const Layer& layer : layers_) {
        if (layer.weight <= 0) continue;
        const Track& track = tracks_[layer.track];
        // A loop at 2.25 shows 0.25, and a held clip at 3.2 shows 1. A finished clip has already
        // been rewound to 0, so its last pose must be asked for explicitly.
        const double time = track.clip->wrap == Clip::Wrap::Loop ? track.time - std::floor(track.time)
                            : track.isPlaying                    ? std::min(track.time, 1.0)
                                                                 : 1;
        mixer_.Add(*track.clip, static_cast<float>(time), layer.weight);
    }
    mixer_.Write();
}

}  // namespace tw
