#include "skater/game_sound.hpp"

#include <gtest/gtest.h>

#include "state/db.hpp"
#include "support/fresh_device.hpp"
#include "support/listening.hpp"

namespace tw {
namespace {

using namespace test;

class GameSoundTest : public testing::Test, protected FreshDevice {
protected:
    Recording Roll(float speed, double seconds) {
        return Listen(runtime, seconds, [&] { sound.switchRide(speed > 0, speed); });
    }

    void Frames(int count) { Listen(runtime, count / 60.0); }

    Runtime runtime;
    Audio& audio = runtime.Systems().Add<Audio>(AudioOutput::Loopback);
    GameSound& sound = runtime.CurrentScene().Create("Attach").Add<GameSound>();
};

TEST_F(GameSoundTest, TheWheelsFollowTheSpeedAndThePopAndLandingComeAtTheirMoments) {
    const auto onset = [](const Recording& heard) { return Peak(std::span(heard).first(FramesIn(0.04))); };
    const Recording slow = Roll(4, 3);
    const Recording fast = Roll(12, 3);
    EXPECT_NEAR(Loudness(fast) / Loudness(slow), 3, 0.2);

    sound.put("ollie", 0.5f);
    EXPECT_GT(onset(Roll(0, 0.5)), 1.3f * Peak(fast));
    EXPECT_LT(Peak(Roll(0, 0.3)), 1e-3f);

    sound.put("randing", 1);
    const Recording landing = Roll(12, 0.5);
    EXPECT_GT(onset(landing), 1.5f * Peak(fast));
    EXPECT_LT(Peak(landing), 1);

    Frames(60);
    EXPECT_FALSE(sound.audioSeRide.IsPlaying()) << "the wheels roll on with nobody riding";
}

TEST_F(GameSoundTest, WithSoundOffAllIsSilentAndRequestsAreForgotten) {
    sound.StartBattle();
    sound.StartWait();
    sound.put("rail", 1);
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
    EXPECT_EQ(sound.audioSe.Volume(), 1);

    sound.MuteOnetime();
    sound.put("ollie", 1);
    EXPECT_EQ(sound.currentClipName, "railto");
    sound.put("unknown", 1);
    EXPECT_FALSE(sound.audioSe.IsPlaying());
}

TEST_F(GameSoundTest, TheCartGoesRoundAndRoundWithoutAGap) {
    Listen(runtime, 1, [&] { sound.switchCart(true, 15); });
    const Recording heard = Listen(runtime, 12, [&] {
        sound.switchCart(true, 15);
        ASSERT_GE(sound.audioSeCart.Position(), 1);
        ASSERT_LE(sound.audioSeCart.Position(), 14);
    });
    constexpr std::size_t kWindow = FramesIn(0.05);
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
    EXPECT_NEAR(sound.audioBgmWait.Volume(), 0.2, 0.003);
}

}  // namespace
}  // namespace tw
