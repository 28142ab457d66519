#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/system.hpp"

namespace tw {

class AudioDevice;
struct Playback;

enum class AudioOutput {
    None,
    Speakers,  ///< The same as None on a machine that has no sound device.
    Loopback,  ///< Mixed frame by frame into a recording, for whoever wants to listen in.
};

/// The run's sound: moves every playback on with the frames, and has a device follow them.
/// Channels make a silent one unless the app has added its own before.
class Audio : public System {
public:
    explicit Audio(AudioOutput output = AudioOutput::None);
    ~Audio() override;

    bool HasDevice() const { return device_ != nullptr; }

    /// What the loopback device has heard since it was last asked.
    std::vector<AudioFrame> TakeRecording() { return std::exchange(recording_, {}); }

    void Add(std::shared_ptr<Playback> playback);

    void OnFrameEnd() override;
    void OnPause(bool isPaused) override;

private:
    struct Voice;

    void Record(double seconds);

    AudioOutput output_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    bool isPaused_ = false;
    std::vector<AudioFrame> recording_;
};

}  // namespace tw
