#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace tw {

struct Playback;

/// Plays its own clip, and any number of one-shots over it, at one volume and pitch. Whatever it
/// cuts short is faded within a few milliseconds. It falls silent when it is destroyed.
class AudioChannel {
public:
    struct Settings {
        SharedClip clip;
        float volume = 1;
        bool loops = false;  ///< Its own clip does; one-shots never do.
    };

    AudioChannel() = default;
    explicit AudioChannel(Settings settings);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel() { Stop(); }

    /// Takes effect with the next Play.
    void SetClip(SharedClip clip) { settings_.clip = std::move(clip); }

    /// Starts its clip at that many seconds, in place of an earlier playing of it.
    void Play(double position = 0);
    void PlayOneShot(SharedClip clip);
    /// Ends its clip and the one-shots.
    void Stop();
    /// Its clip or a one-shot is playing.
    bool IsPlaying() const;

    /// Seconds into its clip; 0 while that is not playing.
    double Position() const;
    /// Moves its clip there, if that is playing.
    void SetPosition(double position);

    float Volume() const { return settings_.volume; }
    /// Held to 0..1.
    void SetVolume(float volume);

    float Pitch() const { return pitch_; }
    /// How fast the clips run, 1 being as they were made. Held to what a device can do.
    void SetPitch(float pitch);

    /// A muted channel plays on unheard.
    void SetMuted(bool isMuted);

private:
    std::shared_ptr<Playback> Start(SharedClip clip, double position, bool loops);
    void Apply();

    Settings settings_;
    float pitch_ = 1;
    bool isMuted_ = false;
    std::shared_ptr<Playback> own_;
    std::vector<std::shared_ptr<Playback>> playbacks_;  ///< Its own included.
};

}  // namespace tw
