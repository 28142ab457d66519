/*
 * Opens an OpenAL device with its context and streams clips to it through a small set of buffers
 * used in turn. A stream takes its start from the playback's position once, then counts its own
 * frames ahead in nextFrame_. Follow sets gain and pitch and, unless the playback is stopped,
 * takes back played buffers, fills idle ones from the clip and starts a source that is not
 * playing.
 */
#include "engine/audio/audio_device.hpp"

#include <algorithm>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/playback.hpp"

namespace tw {
namespace {

// Leaves room for an effect, the wheels and the music at once; a limiter catches the rest.
constexpr float kMasterGain = 0.8f;

// Three quarters of a second lie ready, made over the first few frames so that none of them stalls.
constexpr std::size_t kChunkFrames = 4096;
constexpr int kChunksQueued = 8;
// A new stream's queue thus fills up by 3, 3 and 2 chunks.
constexpr int kMostChunksPerFrame = 3;

constexpr std::size_t kFadeInFrames = 512;

}  // namespace

// The context is declared last and so destroyed first, before the device it belongs to closes.
struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    static std::unique_ptr<AudioDevice> Open(ALCdevice* opened, std::vector<ALCint> attributes) {
        if (!opened) return nullptr;
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        auto handles = std::make_unique<Handles>();
        // Owned before the context is tried, so a failure below closes the device too.
        handles->device.reset(opened);
        handles->context.reset(alcCreateContext(opened, attributes.data()));
        if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
        alListenerf(AL_GAIN, kMasterGain);
        return std::make_unique<AudioDevice>(std::move(handles));
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Handles::Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, kSampleRate});
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    // A current context must be let go before handles_ destroys it.
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::SetPaused(bool isPaused) {
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device.get());
}

void AudioDevice::Mix(std::span<AudioFrame> out) {
    if (!out.empty())
        alcRenderSamplesSOFT(handles_->device.get(), out.data(), static_cast<ALCsizei>(out.size()));
}

AudioStream::AudioStream(const Playback& playback)
    : nextFrame_(FramesIn(playback.position)), fadesIn_(playback.loops || nextFrame_ > 0) {
    // On failure source_ keeps its 0, and Follow and the destructor then do nothing.
    alGenSources(1, &source_);
    if (source_ == 0) return;
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    buffers_.resize(kChunksQueued);
    alGenBuffers(kChunksQueued, buffers_.data());
    idleBuffers_ = buffers_;
}

AudioStream::~AudioStream() {
    if (source_ == 0) return;
    // The source goes first, as buffers cannot be deleted while one still has them queued.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kChunksQueued, buffers_.data());
}

void AudioStream::Follow(const Playback& playback) {
    if (source_ == 0) return;
    // The mixer glides from gain to gain, where stopping the source would click.
    alSourcef(source_, AL_GAIN, playback.isStopped ? 0 : playback.volume);
    alSourcef(source_, AL_PITCH, playback.pitch);
    // No more chunks are queued; those that are play on at gain 0 until the stream is destroyed.
    if (playback.isStopped) return;

    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Before the refill: played buffers left in the queue would be heard again when a dry source
    // restarts.
    Reclaim();
    int queued = 0;
    while (queued < kMostChunksPerFrame && !idleBuffers_.empty() && QueueChunk(playback)) ++queued;
    // Either it has yet to begin, or it ran dry during a long frame.
    if (queued > 0 && state != AL_PLAYING) alSourcePlay(source_);
}

void AudioStream::Reclaim() {
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
}

bool AudioStream::QueueChunk(const Playback& playback) {
    const std::int64_t length = FramesIn(playback.clip->seconds);
    if (!playback.loops && nextFrame_ >= length) return false;

    std::vector<AudioFrame> chunk(kChunkFrames);
    // A loop may pass its end several times in one chunk: one of 1000 frames, begun at 0, is read
    // four times whole and then for 96.
    for (std::span<AudioFrame> rest = chunk; !rest.empty();) {
        if (playback.loops) nextFrame_ %= length;
        const std::int64_t count = std::min(std::ssize(rest), length - nextFrame_);
        // The end of a clip played once; the rest of the chunk stays silent.
        if (count == 0) break;
        playback.clip->read(nextFrame_, rest.first(count));
        nextFrame_ += count;
        rest = rest.subspan(count);
    }
    if (std::exchange(fadesIn_, false)) {
        // Rises from 0 over 512 frames, about 12 ms, so that a start in mid-sound does not click.
        for (std::size_t i = 0; i < kFadeInFrames; ++i) {
            const float gain = static_cast<float>(i) / kFadeInFrames;
            chunk[i] = {chunk[i].left * gain, chunk[i].right * gain};
        }
    }

    // OpenAL copies the samples, so the chunk may go when the method returns.
    alBufferData(idleBuffers_.back(), AL_FORMAT_STEREO_FLOAT32, chunk.data(),
                 kChunkFrames * sizeof(AudioFrame), kSampleRate);
    alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
    idleBuffers_.pop_back();
    return true;
}

}  // namespace tw
