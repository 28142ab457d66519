#pragma once

#include "engine/audio/audio_clip.hpp"

namespace tw {

/// One playing of one clip, shared by the channel that steers it and the Audio that sounds it.
/// It runs by the frame clock, so it behaves the same whether or not a device follows it.
struct Playback {
    SharedClip clip;
    double position = 0;  ///< In seconds of the clip.
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    bool isStopped = false;

    bool IsPlaying() const { return !isStopped && position < clip->seconds; }
};

}  // namespace tw
