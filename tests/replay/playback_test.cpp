/*
 * Replays a recorded ride and compares the played frames with the samples they came from, then
 * checks what is left once the replay ends. RideEverything fills the recorder with a fall, a short
 * roll and a grind; btnReplay starts playback, and pf names the frame being shown. The tests
 * advance the game by frames or by script and read the skater, his sparks and the camera after
 * each step.
 */
#include "engine/render/camera.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/widgets/slider.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "support/skate_yard.hpp"
#include "ui/ui_replay.hpp"

namespace tw {
namespace {

class Playback : public SkateYard {
protected:
    SkaterReplay& Replay() { return *Me().skrep; }
    SceneObject& Lens() { return Me().cameraController->Object(); }

    bool IsSparking() {
        return std::ranges::any_of(Me().grind->sparks, [](const auto& each) { return each->IsPlaying(); });
    }

    /// A fall comes first, so that all the rest has to be picked up after it.
    void RideEverything() {
        constexpr int kLongPipe = 37;
        Put(kLongPipe, {0, 0, 60});
        Roll(kZero, 0, 8);
        Pop({0, 0.9f});
        UntilState(State::FALLOVER, 1.5);
        UntilState(State::IDLE, 3);
        game.Place({20, 0, 0}, 180, -4);
        game.Run("wait 0.5\n stick push 0 1\n wait 0.6\n stick push 0 0");
        game.Place({0, 0, 45}, 0, 9);
        Pop();
        UntilState(State::GRIND, 1.5);
        Until([&] { return Doing() == State::IDLE; }, 3);
    }
};

TEST_F(Playback, ARunIsRepeatedWithItsClipsSparksStancesAndFall) {
    RideEverything();
    const Transform before = Me().Object().Local();
    game.Tap("btnReplay");
    // Held by value, so that the expectations below stay fixed while Replay() plays on.
    const Recording run = Replay();
    // The three events are the start, the fall and getting up again, so events[2] dates the
    // recovery.
    ASSERT_EQ(run.rgds.events.size(), 3u);
    ASSERT_GE(run.scales.events.size(), 2u);
    const int gotUp = run.rgds.events[2].stamp;
    const int firstClipSince =
        std::ranges::find_if(run.mots.events, [=](const auto& event) { return event.stamp > gotUp; })->stamp;
    // Gives the value in force at a frame: the last one stamped at or before it. With stamps 1,
    // 100 and 180, frame 150 gets the second value; a frame ahead of them all gets the first.
    const auto latest = [](const auto& channel, int frame) {
        auto value = channel.events.front().value;
        for (const auto& event : channel.events) value = event.stamp <= frame ? event.value : value;
        return value;
    };

    for (int loop = 0; loop < 2; ++loop) {
        int fallen = 0, sparking = 0;
        // Playback starts over at its end, so a pf below the last one seen closes a pass. The
        // second pass shows that starting over restores what the first one changed.
        for (int last = 0; Replay().pf >= last; game.Frame()) {
            const int frame = last = Replay().pf;
            fallen += Me().onRagdoll;
            sparking += IsSparking();
            // During a fall, and on the frame after it, the skater is a ragdoll and is not held to
            // the recorded positions.
            if (frame < 5 || latest(run.rgds, frame) == 1 || latest(run.rgds, frame - 1) == 1) continue;
            ASSERT_EQ(Where(), run.positions[frame]) << frame;
            // The scale runs one frame ahead of the position: a change stamped 101 is already due
            // at frame 100.
            ASSERT_EQ(Me().Object().LocalScale().x, latest(run.scales, frame + 1)) << frame;
            // Until the first clip event after the recovery, latest() would still give a clip from
            // before it.
            if (frame >= gotUp && frame < firstClipSince) continue;
            ASSERT_EQ(Me().skst->nextCurrentClip, latest(run.mots, frame).clip) << frame;
        }
        // Without these counts, a playback that showed neither the fall nor the grind could pass.
        EXPECT_GT(fallen, 100);
        EXPECT_GT(sparking, 20);
        EXPECT_FALSE(IsSparking());
    }

    Until([&] { return Me().onRagdoll; }, 10);
    // Pressed during the fall, btnRepBack has to keep the REPLAY camera and let playback reach the
    // sparks; pressed during the grind, it ends the replay.
    game.Run("tap btnRepBack\n expect camera REPLAY");
    Until([&] { return IsSparking(); }, 10);
    game.Run("tap btnRepBack\n wait 1\n expect camera SKATE\n expect skater.state IDLE");
    EXPECT_LT(glm::distance(Where(), before.position), 0.2f);
    EXPECT_LT(AngleBetween(Me().Object().Rotation(), before.rotation), 2);
    EXPECT_EQ(Me().Object().LocalScale(), before.scale);
    EXPECT_FALSE(IsSparking());
    game.Run("stick push 0 1\n until skater.speed >5 3");
}

TEST_F(Playback, APausedFallHoldsStillAndThenGoesOn) {
    RideEverything();
    game.Tap("btnReplay");
    Until([&] { return Me().onRagdoll; }, 10);
    game.Run("tap btnRepList\n tap thmVideoSave[0]\n wait 0.1");
    // The hip may drift by 1 mm over a wait of 2 while the dialogue is open, yet must travel 20 cm
    // within 0.3 of btnNo.
    const Vec3 hip = Me().skst->GetHipPosition();
    game.Wait(2);
    EXPECT_LT(glm::distance(Me().skst->GetHipPosition(), hip), 0.001f);
    game.Run("tap btnNo\n wait 0.3");
    EXPECT_GT(glm::distance(Me().skst->GetHipPosition(), hip), 0.2f);
}

TEST_F(Playback, SkaterAndCameraMoveEvenlyFromFrameToFrame) {
    game.Run("stick push 0 1\n wait 11\n stick push 0 0\n tap btnReplay\n wait 1");
    float shortest = 1e9f, longest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 from = Me().Object().DrawnPosition(), fromLens = Lens().DrawnPosition();
        game.Frame();
        for (const float stride : {glm::distance(Me().Object().DrawnPosition(), from),
                                   glm::distance(Lens().DrawnPosition(), fromLens)}) {
            // Skater and lens share one range, so they must also keep pace with each other.
            // Standing still fails too, since 0 > 0 is false.
            shortest = std::min(shortest, stride);
            longest = std::max(longest, stride);
        }
    }
    EXPECT_GT(shortest, 0.9f * longest);
}

TEST_F(Playback, BothCamerasObeyTheSlidersAlsoWhenTheSkaterStandsStill) {
    game.Run("wait 9\n tap btnReplay");
    const UIReplay& screen = *Me().skeuirep;
    const auto lensAt = [&](float h, float v) {
        screen.sliderH->SetValue(h);
        screen.sliderV->SetValue(v);
        game.Wait(0.1);
        return Lens().Position() - Where();
    };
    const Vec3 aim = Me().GetCenterOfBodyPosition() + kUp * 0.3f - Where();
    const auto expectNear = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 0.02f); };
    // The first camera circles the aim at a radius of 2.5. With v at 0.25 it stands 30 degrees up:
    // 2.5 * sin 30 = 1.25 high and 2.5 * cos 30 = 2.165 back. With v at 1 it stands 60 degrees up,
    // and h at -0.5 swings it round to +x.
    expectNear(lensAt(0, 0.25f), aim + Vec3(0, 1.25f, -2.165f));
    expectNear(lensAt(-0.5f, 1), aim + Vec3(1.25f, 2.165f, 0));

    game.Run("tap btnCamSwitcher\n expect texts.txCamSwitcher \"02\"");
    // The second camera's offsets are measured from the skater's own position, without the aim.
    expectNear(lensAt(0, 0), {-3.5f, 1, 0});
    expectNear(lensAt(0.5f, 1), {7, 4, 0});
    game.Wait(10);
    EXPECT_EQ(Me().cameraController->mainCam->fieldOfView, 20);
    game.Tap("btnRepBack");
    EXPECT_EQ(Me().cameraController->mainCam->fieldOfView, 60);
}

TEST_F(Playback, LeavingAReplayThatBeganOnARailFreesTheSkater) {
    game.Wait(9);
    Put(37, {0, 0, 60});
    game.Place({0, 0, 45}, 0, 9);
    Pop();
    UntilState(State::GRIND, 1.5);
    game.Run("wait 0.2\n tap btnReplay\n wait 1\n tap btnRepBack\n wait 1\n stick push 0 1");
    // Reaching z 70 at ground level shows that he has left the pipe placed at z 60.
    Until([&] { return Where().z > 70 && Where().y < 0.01f; }, 8);
    EXPECT_FALSE(Me().grind->IsGrinding());
}

}  // namespace
}  // namespace tw
