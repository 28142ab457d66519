/*
 * Moves each playback on by the frame's real time and, where a device is open, has a stream follow
 * it. Voices come in through Add, are sounded and then advanced in OnFrameEnd, and are erased
 * there once done. Sounding comes first, so that a new stream starts where the playback stood
 * before the frame. A pause halts all of this, though a loopback recording still grows.
 */
#include "engine/audio/audio.hpp"

#include <cmath>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/playback.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

// A stream outlasts its playback by this much: for the fade, and because a device lags behind.
constexpr double kLingerSeconds = 0.15;
constexpr double kLongestFirstFrame = 1.0 / 30;

}  // namespace

struct Audio::Voice {
    std::shared_ptr<Playback> playback;
    std::unique_ptr<AudioStream> stream;
    bool isNew = true;
    double secondsOver = 0;

    void Sound() {
        if (!stream && playback->IsPlaying()) stream = std::make_unique<AudioStream>(*playback);
        // Followed even when the playback is over, or a stop would never reach the stream and its
        // fade.
        if (stream) stream->Follow(*playback);
    }

    void Advance(double seconds) {
        if (!playback->IsPlaying()) {
            secondsOver += seconds;
            return;
        }
        playback->position += seconds * playback->pitch;
        // Keeps the position below the clip's length, so a loop ends by isStopped alone: 2.5 s
        // into a clip of 2 s becomes 0.5 s.
        if (playback->loops) playback->position = std::fmod(playback->position, playback->clip->seconds);
    }

    bool IsDone() const { return !playback->IsPlaying() && (!stream || secondsOver > kLingerSeconds); }
};

Audio::Audio(AudioOutput output) : output_(output) {
    if (output == AudioOutput::None) return;
    device_ = output == AudioOutput::Loopback ? AudioDevice::OpenLoopback() : AudioDevice::OpenSpeakers();
    if (!device_) log::Info("There is no sound device; the game is silent.");
}

// The voices are declared after the device and so go first, as their streams must.
Audio::~Audio() = default;

void Audio::Add(std::shared_ptr<Playback> playback) {
    voices_.push_back({std::move(playback)});
}

void Audio::OnFrameEnd() {
    const double seconds = Time::RealDelta();
    if (!isPaused_) {
        for (Voice& voice : voices_) {
            // A sound that begins in a long frame is not the shorter for it.
            const bool isNew = std::exchange(voice.isNew, false);
            if (device_) voice.Sound();
            voice.Advance(isNew ? std::min(seconds, kLongestFirstFrame) : seconds);
        }
        std::erase_if(voices_, [](const Voice& voice) { return voice.IsDone(); });
    }
    if (device_ && output_ == AudioOutput::Loopback) Record(seconds);
}

void Audio::OnPause(bool isPaused) {
    isPaused_ = isPaused;
    if (device_ && output_ == AudioOutput::Speakers) device_->SetPaused(isPaused);
}

void Audio::Record(double seconds) {
    const std::size_t recorded = recording_.size();
    // The new frames are silent until mixed into, and stay so in a pause; 1/60 s adds 735.
    recording_.resize(recorded + FramesIn(seconds));
    if (!isPaused_) device_->Mix(std::span(recording_).subspan(recorded));
}

}  // namespace tw
