/*
 * Plays a synthetic tone through channels and measures what a listener receives. Timing is tested
 * both without a device and with a loopback, while the tests of sound itself need the loopback.
 * Listen advances the runtime, so positions, pauses and one-shots move on only as it is called.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/audio_channel.hpp"
#include "support/listening.hpp"

namespace tw {
namespace {

using namespace test;

constexpr double kToneHertz = 100;

/// Begins at its crest, where starting or cutting it carelessly clicks loudest.
SharedClip Tone(double seconds) {
    // The sample depends only on the frame's number, so pieces of any size join seamlessly and a
    // seek lands on a known phase.
    const auto read = [](std::int64_t first, std::span<AudioFrame> out) {
        for (AudioFrame& frame : out) {
            frame.left = frame.right =
                0.5f * std::cos(2 * std::numbers::pi * kToneHertz * first++ / kSampleRate);
        }
    };
    return std::make_shared<AudioClip>(AudioClip{seconds, read});
}

// Counts the upward crossings of zero, one per cycle; a partial cycle at either end makes the
// count uncertain by one.
int Cycles(const Recording& heard) {
    int cycles = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) cycles += heard[i - 1].left < 0 && heard[i].left >= 0;
    return cycles;
}

class AudioChannelTest : public testing::TestWithParam<AudioOutput> {};

TEST_P(AudioChannelTest, KeepsTimeWithOrWithoutADevice) {
    Runtime runtime;
    runtime.Systems().Add<Audio>(GetParam());
    AudioChannel channel({.clip = Tone(3)});

    channel.Play(1);
    channel.SetPitch(2);
    Listen(runtime, 0.5);
    // Starting at 1 s, half a second at double pitch covers one second of the clip.
    EXPECT_NEAR(channel.Position(), 2, 1e-3);

    runtime.SetPaused(true);
    EXPECT_EQ(Peak(Listen(runtime, 1)), 0);
    runtime.SetPaused(false);
    EXPECT_NEAR(channel.Position(), 2, 1e-3);

    // At pitch 2 the one-shot lasts 1 s and the channel's own clip has 0.5 s left. After 0.6 s the
    // clip is over and its position is back at 0, but the one-shot still counts as playing; after
    // 1.1 s both are done.
    channel.PlayOneShot(Tone(2));
    Listen(runtime, 0.6);
    EXPECT_EQ(channel.Position(), 0);
    EXPECT_TRUE(channel.IsPlaying());
    Listen(runtime, 0.5);
    EXPECT_FALSE(channel.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioChannelTest,
                         testing::Values(AudioOutput::None, AudioOutput::Loopback));

class AudioTest : public testing::Test {
protected:
    Runtime runtime;
    Audio& audio = runtime.Systems().Add<Audio>(AudioOutput::Loopback);
};

TEST_F(AudioTest, VolumeAndPitchAreHeard) {
    ASSERT_TRUE(audio.HasDevice());
    AudioChannel channel({.clip = Tone(10)});
    channel.Play();
    const Recording plain = Listen(runtime, 1);
    channel.SetVolume(0.25f);
    channel.SetPitch(3);
    // Lets the change of volume and pitch settle, so that the next recording holds only the new
    // state.
    Listen(runtime, 0.1);
    const Recording changed = Listen(runtime, 1);

    EXPECT_NEAR(Cycles(plain), kToneHertz, 1);
    EXPECT_NEAR(Cycles(changed), 3 * kToneHertz, 1);
    EXPECT_NEAR(Loudness(changed) / Loudness(plain), 0.25, 0.01);
}

TEST_F(AudioTest, StartingLoopingSeekingAndStoppingMakeNoClick) {
    // An optional lets the channel be destroyed in the middle of playing, which must fade out too.
    std::optional<AudioChannel> channel(std::in_place,
                                        AudioChannel::Settings{.clip = Tone(0.25), .loops = true});
    int frame = 0;
    const Recording heard = Listen(runtime, 3, [&] {
        ++frame;
        if (frame == 3) channel->Play();
        // 0.005 s is half a cycle, so the tone resumes in its trough, the opposite of where each
        // loop begins.
        if (frame == 93) channel->SetPosition(0.005);
        if (frame == 153) channel.reset();
    });

    EXPECT_GT(Loudness(std::span(heard).subspan(FramesIn(2), FramesIn(0.4))), 0.2);
    EXPECT_LT(SteepestStep(heard), 0.02f);
    EXPECT_LT(Peak(std::span(heard).last(FramesIn(0.4))), 1e-4f);
}

}  // namespace
}  // namespace tw
