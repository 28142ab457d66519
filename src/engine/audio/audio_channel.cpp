/*
 * Turns calls on a channel into Playback objects, each shared with the running Audio, which moves
 * it on. Start makes them, for the channel's own clip and for one-shots alike; afterwards the
 * channel steers them by writing their volume, pitch and isStopped. Finished ones leave the list
 * at the next Start.
 */
#include "engine/audio/audio_channel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/playback.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;

// Volumes and pitches are worked out from speeds, and a device must never see one that is not a number.
float Within(float value, float low, float high) {
    // std::clamp alone would let a NaN through, as both its comparisons come out false.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace

AudioChannel::AudioChannel(Settings settings) : settings_(std::move(settings)) {}

void AudioChannel::Play(double position) {
    // Audio holds this playback too, so the flag ends it, not the release of the pointer.
    if (own_) own_->isStopped = true;
    own_ = Start(settings_.clip, position, settings_.loops);
}

void AudioChannel::PlayOneShot(SharedClip clip) {
    Start(std::move(clip), 0, false);
}

void AudioChannel::Stop() {
    for (const auto& playback : playbacks_) playback->isStopped = true;
    playbacks_.clear();
    own_.reset();
}

bool AudioChannel::IsPlaying() const {
    return std::ranges::any_of(playbacks_, &Playback::IsPlaying);
}

double AudioChannel::Position() const {
    return own_ && own_->IsPlaying() ? own_->position : 0;
}

void AudioChannel::SetPosition(double position) {
    // A stream reads the position just once, when it is made, so a jump needs a new playback.
    if (own_ && own_->IsPlaying()) Play(position);
}

void AudioChannel::SetVolume(float volume) {
    settings_.volume = Within(volume, 0, 1);
    Apply();
}

void AudioChannel::SetPitch(float pitch) {
    pitch_ = Within(pitch, kLowestPitch, kHighestPitch);
    Apply();
}

void AudioChannel::SetMuted(bool isMuted) {
    isMuted_ = isMuted;
    Apply();
}

std::shared_ptr<Playback> AudioChannel::Start(SharedClip clip, double position, bool loops) {
    // A clip under half a frame rounds to none, and a loop of length 0 could not be wrapped.
    if (!clip || FramesIn(clip->seconds) <= 0) return nullptr;
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->IsPlaying(); });

    position = std::max(position, 0.0);
    if (loops) position = std::fmod(position, clip->seconds);
    auto playback =
        std::make_shared<Playback>(Playback{.clip = std::move(clip), .position = position, .loops = loops});
    playbacks_.push_back(playback);
    // After the push, so that the new playback has the channel's volume and pitch before Audio
    // gets it.
    Apply();
    Runtime::Current().Get<Audio>().Add(playback);
    return playback;
}

void AudioChannel::Apply() {
    for (const auto& playback : playbacks_) {
        playback->volume = isMuted_ ? 0 : settings_.volume;
        playback->pitch = pitch_;
    }
}

}  // namespace tw
