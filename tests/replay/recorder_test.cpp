/*
 * Checks how the recorder's window moves on: which channel events outlive a shift, when a
 * recording becomes playable and where a trick's stamp falls among the samples.
 */
#include "replay/skater_replay.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using Event = Channel<int>::Event;
using Recorder = SkateYard;

TEST(RecorderChannel, KeepsTheStateAtTheStartOfTheWindowButNoPastMoment) {
    Channel<int> states{{{1, 10}, {2, 20}, {9, 30}}};
    // Each stamp drops by one. The value 10 would fall to 0 and is already replaced by 20, which
    // now stands at 1.
    states.ShiftStates();
    EXPECT_THAT(states.events, ElementsAre(Event{1, 20}, Event{8, 30}));

    Channel<int> moments{{{2, 10}, {3, 20}}};
    // A moment has no lasting value, so the one that would reach stamp 1 is dropped.
    moments.ShiftMoments();
    EXPECT_THAT(moments.events, ElementsAre(Event{2, 20}));
}

TEST_F(Recorder, HoldsFiveHundredEvenlySpacedFrames) {
    Roll(kZero, 0, 8);
    game.Wait(1);
    SkaterReplay& recorder = *Me().skrep;
    recorder.ToRecord();
    // Runs fmax - 1 frames, one short of a full window, so the recording must not be playable yet.
    for (int i = 1; i < SkaterReplay::fmax; ++i) game.Frame();
    EXPECT_FALSE(recorder.IsPlayable());
    game.Wait(0.1);
    ASSERT_TRUE(recorder.IsPlayable());

    const auto stride = [&](size_t i) { return recorder.positions[i].z - recorder.positions[i - 1].z; };
    for (size_t i = 2; i < recorder.positions.size(); ++i) ASSERT_NEAR(stride(i), stride(i - 1), 0.001f) << i;
}

TEST_F(Recorder, StampsATrickWithTheSampleOfItsTakeOffUntilThatLeavesTheWindow) {
    game.Wait(9);
    Pop();
    game.Wait(3);
    const SkaterReplay& recorder = *Me().skrep;
    ASSERT_EQ(recorder.tricks.events.size(), 1u);
    const auto [stamp, id] = recorder.tricks.events.front();
    EXPECT_EQ(id, 110);
    EXPECT_NEAR(recorder.positions[stamp - 1].y, 0, 0.001f);
    EXPECT_GT(recorder.positions[stamp + 2].y, 0.05f);

    // The trick, a moment, leaves the window, while the clip, a state, must keep one event for its
    // start.
    game.Wait(9);
    EXPECT_TRUE(recorder.tricks.events.empty());
    ASSERT_EQ(recorder.mots.events.size(), 1u);
    EXPECT_EQ(recorder.mots.events.front().value.clip, "IdleHigh");
}

}  // namespace
}  // namespace tw
