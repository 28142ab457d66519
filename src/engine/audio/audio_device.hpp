#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace tw {

struct Playback;

/// The mixer and where it sends its sound. There is one at a time.
class AudioDevice {
public:
    /// Both are null where there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    ~AudioDevice();

    /// The speakers'.
    void SetPaused(bool isPaused);
    /// The loopback device's: mixes the next frames.
    void Mix(std::span<AudioFrame> out);

private:
    std::unique_ptr<Handles> handles_;
};

/// Feeds a clip to the device, a little ahead of what is heard. It must not outlive the device.
class AudioStream {
public:
    explicit AudioStream(const Playback& playback);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// Once a frame: takes over the playback's volume and pitch, and tops the queue up.
    void Follow(const Playback& playback);

private:
    void Reclaim();
    /// False at the clip's end.
    bool QueueChunk(const Playback& playback);

    unsigned source_ = 0;  ///< 0 when the device has none left.
    std::vector<unsigned> buffers_;
    std::vector<unsigned> idleBuffers_;
    std::int64_t nextFrame_;
    bool fadesIn_;
};

}  // namespace tw
