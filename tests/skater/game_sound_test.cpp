/*
 * Checks the game's sounds by recording a loopback output and by reading the clip, volume and
 * position of the sources. GameSoundTest drives a single GameSound on its own runtime, one request
 * at a time, while HeardRide rides in a full game and listens. Recordings are judged by peak and
 * loudness, mostly against each other or a threshold close to silence.
 */
#include "skater/game_sound.hpp"

#include <gtest/gtest.h>

#include "state/db.hpp"
#include "support/fresh_device.hpp"
#include "support/listening.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

using namespace test;

class GameSoundTest : public testing::Test, protected FreshDevice {
protected:
    Recording Roll(float speed, double seconds) {
        return Listen(runtime, seconds, [&] { sound.switchRide(speed > 0, speed); });
    }

    // Counts at 60 frames a second, so 3 frames are 0.05 s. The recording is dropped because only
    // the passing of time matters.
    void Frames(int count) { Listen(runtime, count / 60.0); }

    // Must stay above the two references: members are initialised in order, and both refer into
    // this runtime.
    Runtime runtime;
    Audio& audio = runtime.Systems().Add<Audio>(AudioOutput::Loopback);
    GameSound& sound = runtime.CurrentScene().Create("Attach").Add<GameSound>();
};

class HeardRide : public SkateYard {
protected:
    HeardRide() : SkateYard({.recordsSound = true}) {}

    Recording Hear(double seconds) {
        Audio& audio = Runtime::Current().Get<Audio>();
        // Empties the recorder first, so that the result covers only the wait that follows.
        audio.TakeRecording();
        game.Wait(seconds);
        return audio.TakeRecording();
    }
};

TEST_F(HeardRide, TheWheelsFollowTheSpeedAndThePopAndLandingComeAtTheirMoments) {
    EXPECT_LT(Peak(Hear(0.5)), 1e-3f);
    Roll(kZero, 0, 3);
    game.Wait(0.5);
    const Recording slow = Hear(2);
    const float slowSpeed = Me().Speed();
    Roll(kZero, 0, 10);
    game.Wait(0.5);
    const Recording fast = Hear(2);
    // Loudness should grow in proportion to speed. Both speeds are read after their two seconds of
    // listening, by when the skater may have slowed from the 3 and 10 asked for.
    EXPECT_NEAR(Loudness(fast) / Loudness(slow), Me().Speed() / slowSpeed, 0.4);

    Pop();
    EXPECT_GT(Peak(Hear(0.05)), Peak(fast));
    // Gives the pop time to die away, so that the next recording would catch wheels still sounding
    // in the air.
    game.Wait(0.6);
    EXPECT_LT(Peak(Hear(0.3)), 1e-3f) << "in the air";

    UntilState(State::RANDING, 0.6);
    const Recording landing = Hear(0.05);
    EXPECT_GT(Peak(landing), 1.5f * Peak(fast));
    // Float samples reach full scale at 1, so the landing is loud but does not clip.
    EXPECT_LT(Peak(landing), 1);

    game.Run("wait 1\ntap BtnMenu\nwait 1");
    EXPECT_FALSE(Me().sound->audioSeRide.IsPlaying()) << "the wheels roll on behind the menu";
}

TEST_F(GameSoundTest, WithSoundOffAllIsSilentAndRequestsAreForgotten) {
    sound.StartBattle();
    sound.StartWait();
    sound.put("rail", 1);
    // Shows that there is something to hear before the sound goes off; otherwise the silence below
    // would prove nothing.
    EXPECT_GT(Loudness(Roll(10, 0.5)), 0.05);

    DB::instance().IsSound = false;
    Frames(3);
    sound.put("ollie", 1);
    sound.stop();
    sound.EndWait();
    EXPECT_LT(Peak(Roll(10, 0.5)), 1e-4f);
    EXPECT_EQ(sound.currentClipName, "rail");
    EXPECT_FALSE(sound.audioBgmWait.IsPlaying());
}

TEST_F(GameSoundTest, ARailsEndIsHeardAFrameLateUnlessTheGrindGoesOn) {
    sound.put("rail", 1);
    // The second "rail" arrives before any frame has passed and cancels the waiting "railto", so
    // two frames later the clip is unchanged.
    sound.put("railto", 0.01f);
    sound.put("rail", 1);
    Frames(2);
    EXPECT_EQ(sound.currentClipName, "rail");

    sound.switchGrind(10);
    EXPECT_FLOAT_EQ(sound.audioSe.Volume(), 0.8f);
    sound.put("railto", 0.01f);
    EXPECT_EQ(sound.currentClipName, "rail");
    Frames(1);
    EXPECT_EQ(sound.currentClipName, "railto");
    // The grind had set the volume to 0.8, and the new clip must not inherit it.
    EXPECT_EQ(sound.audioSe.Volume(), 1);

    sound.MuteOnetime();
    // The mute swallows this one request. The next gets through, and its unknown name stops the
    // source.
    sound.put("ollie", 1);
    EXPECT_EQ(sound.currentClipName, "railto");
    sound.put("unknown", 1);
    EXPECT_FALSE(sound.audioSe.IsPlaying());
}

TEST_F(GameSoundTest, TheCartGoesRoundAndRoundWithoutAGap) {
    Listen(runtime, 1, [&] { sound.switchCart(true, 15); });
    const Recording heard = Listen(runtime, 12, [&] {
        sound.switchCart(true, 15);
        // Staying between 1 and 14 seconds means that the sound loops inside the clip and never
        // runs into its ends. The second of listening beforehand brings it past the lower bound.
        ASSERT_GE(sound.audioSeCart.Position(), 1);
        ASSERT_LE(sound.audioSeCart.Position(), 14);
    });
    constexpr std::size_t kWindow = FramesIn(0.05);
    // Twelve seconds make 240 windows of 0.05 s. A gap at the loop's seam would pull one of them
    // below half the loudness of the first.
    for (std::size_t at = 0; at + kWindow <= heard.size(); at += kWindow) {
        ASSERT_GT(Loudness(std::span(heard).subspan(at, kWindow)),
                  0.5 * Loudness(std::span(heard).first(kWindow)));
    }
}

TEST_F(GameSoundTest, TheWaitingMusicFadesIn) {
    DB::instance().gameMode = DB::GameMode::BATTLE;
    sound.StartWait();
    EXPECT_GE(sound.audioBgmWait.Position(), 5);
    Frames(50);
    EXPECT_NEAR(sound.audioBgmWait.Volume(), 0.1, 0.003);
    Frames(100);
    // At 0.1 per 50 frames the volume would be 0.3 by now, so 0.2 shows that the fade levels off.
    EXPECT_NEAR(sound.audioBgmWait.Volume(), 0.2, 0.003);
}

}  // namespace
}  // namespace tw
