/*
 * Drives a player through a real runtime in frames of 0.02 s and reads the result from the
 * position of a single bone. The three clips keep their x values ten apart, so one number tells
 * which clip is posing, how far it has come and how two are mixed. Events carry the name of their
 * clip and are gathered in a list. The same fixture serves players that pose every frame and
 * players that pose on demand.
 */
#include "engine/anim/animation_player.hpp"

#include <gmock/gmock.h>

#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Wrap = Clip::Wrap;

/// One bone and clips of one second, each of which moves it from x = start to start + 1.
class AnimationPlayerTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the runtime and the bone must
    // stay declared before the player, which is added to the bone here.
    explicit AnimationPlayerTest(AnimationPlayer::Posing posing = AnimationPlayer::Posing::EveryFrame)
        : player(bone.Add<AnimationPlayer>(
              std::vector{&bone}, [this](std::string_view name) { return MakeClip(name); }, posing)) {
        player.onEvent = [this](std::string_view event) { heard.emplace_back(event); };
    }

    std::shared_ptr<const Clip> MakeClip(std::string_view name) {
        const auto make = [&](Wrap wrap, float start) {
            const auto sample = [this, start](float time, std::span<BonePose> bones) {
                ++samples;
                bones[0] = {{start + time, 0, 0}};
            };
            // The event at 0.55 s lies between two frames, at 0.54 and 0.56, so it shows whether
            // events are caught in passing.
            return std::make_shared<Clip>(Clip{1, wrap, {{0.55f, std::string(name)}}, sample});
        };
        if (name == "once") return make(Wrap::Once, 0);
        if (name == "loop") return make(Wrap::Loop, 10);
        if (name == "hold") return make(Wrap::Hold, 20);
        return nullptr;
    }

    void Run(double seconds) {
        for (int i = 0; i < RoundToInt(seconds / 0.02); ++i) runtime.Frame(0.02);
    }

    float X() const { return bone.LocalPosition().x; }

    Runtime runtime;
    SceneObject& bone = runtime.CurrentScene().Create("bone");
    AnimationPlayer& player;
    std::vector<std::string> heard;
    int samples = 0;
};

constexpr float kClose = 1e-3f;

TEST_F(AnimationPlayerTest, EachWrapEndsInItsOwnWay) {
    const struct {
        const char* clip;
        bool isPlaying;
        float time, x;
        size_t events;
    } cases[] = {{"once", false, 0, 1, 1}, {"loop", true, 2.3f, 10.3f, 2}, {"hold", true, 2.3f, 21, 1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.clip);
        heard.clear();
        player.Play(expected.clip);
        Run(2.3);
        EXPECT_EQ(player.IsPlaying(expected.clip), expected.isPlaying);
        EXPECT_NEAR(player.NormalizedTime(expected.clip), expected.time, kClose);
        EXPECT_NEAR(X(), expected.x, kClose);
        EXPECT_EQ(heard.size(), expected.events);
    }
}

TEST_F(AnimationPlayerTest, OnlyStoppingRewinds) {
    player.Play("hold");
    Run(0.4);
    // Neither playing the current clip again, fading to it, nor asking for an unknown one disturbs
    // its time.
    player.Play("hold");
    player.CrossFade("hold", 0.2f);
    player.Play("no such clip");
    EXPECT_NEAR(player.NormalizedTime("hold"), 0.4f, kClose);

    // A time set before playing is where the clip starts: 0.7 plus 0.1 s gives x = 10.8.
    player.SetNormalizedTime("loop", 0.7f);
    player.Play("loop");
    Run(0.1);
    EXPECT_NEAR(X(), 10.8f, kClose);
    EXPECT_EQ(player.NormalizedTime("hold"), 0);

    player.Stop();
    Run(0.1);
    EXPECT_FALSE(player.IsPlaying("loop"));
    EXPECT_EQ(player.NormalizedTime("loop"), 0);
    EXPECT_NEAR(X(), 10.8f, kClose);
}

TEST_F(AnimationPlayerTest, AnEventFreezesItsClipOnTheSpotAndAFrozenClipStillFadesOut) {
    // The event's name is also the clip's name, so it can be passed on as the clip to freeze.
    player.onEvent = [&](std::string_view event) { player.SetSpeed(event, 0); };
    player.Play("hold");
    Run(1);
    // The pose is that of the event itself, not of the frame that ran on to 0.56.
    EXPECT_FLOAT_EQ(X(), 20.55f);

    player.CrossFade("loop", 0.4f);
    Run(0.2);
    EXPECT_TRUE(player.IsPlaying("hold"));
    // Halfway through the fade both weigh the same: the frozen 20.55 and the loop's 10.2 average
    // to 15.375.
    EXPECT_NEAR(X(), (20.55f + 10.2f) / 2, kClose);
    Run(0.22);
    EXPECT_FALSE(player.IsPlaying("hold"));
    EXPECT_NEAR(X(), 10.42f, kClose);
    EXPECT_EQ(player.Speed("hold"), 0);
}

TEST_F(AnimationPlayerTest, AnInterruptedFadeGoesOnWithoutAJumpAndOnlyTheLatestClipIsHeard) {
    player.Play("once");
    Run(0.3);
    player.CrossFade("hold", 0.4f);
    Run(0.2);
    const float before = X();
    player.CrossFade("loop", 0.5f);
    // Posing without letting time pass shows the first instant of the new fade, which must start
    // from the mixture of the two older clips.
    player.Pose();
    EXPECT_NEAR(X(), before, kClose);
    Run(0.6);
    // All three clips pass 0.55 during this run, two of them while fading out, and those two stay
    // silent.
    EXPECT_THAT(heard, ElementsAre("loop"));
}

TEST_F(AnimationPlayerTest, AListenerMayStartAnotherClip) {
    player.onEvent = [&](std::string_view) { player.Play("hold"); };
    player.Play("loop");
    Run(0.6);
    EXPECT_FALSE(player.IsPlaying("loop"));
    // The switch happens in the frame that reaches 0.56. Two more frames follow, so "hold" stands
    // at 0.04.
    EXPECT_NEAR(X(), 20.04f, kClose);
}

class OnDemandTest : public AnimationPlayerTest {
protected:
    OnDemandTest() : AnimationPlayerTest(AnimationPlayer::Posing::OnDemand) {}
};

TEST_F(OnDemandTest, TimeAndEventsGoOnWithoutAPose) {
    player.Play("loop");
    Run(1);
    // The sampling function has not run once, although the clip's time moved on.
    EXPECT_EQ(samples, 0);
    EXPECT_THAT(heard, ElementsAre("loop"));
}

TEST_F(OnDemandTest, ABendSurvivesUntilItIsDrawnButNeverAddsUp) {
    player.Play("once");
    Run(1.1);
    for (int frame = 0; frame < 3; ++frame) {
        Run(0.02);
        player.Pose();
        bone.Turn({10, 0, 0});
        // A second pose in the same frame keeps the turn, while the next frame's pose starts again
        // from the clip. Otherwise the angle would be 0, or grow to 20 and 30.
        player.Pose();
        EXPECT_NEAR(bone.LocalEulerAngles().x, 10, kClose);
    }
}

TEST_F(OnDemandTest, ADisabledPlayerHandsOverItsPresentPoseAndLetsGo) {
    player.Play("hold");
    Run(0.3);
    player.SetEnabled(false);
    // Disabling writes the pose at 0.3 s by itself, as nothing has called Pose here.
    EXPECT_NEAR(X(), 20.3f, kClose);

    bone.SetLocalPosition(kZero);
    player.Play("loop");
    Run(1);
    player.Pose();
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace tw
