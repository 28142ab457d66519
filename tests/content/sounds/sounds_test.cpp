/*
 * Renders the clips straight from their read functions, without an audio device, and measures the
 * frames. One test goes through all sounds by number, the other compares the two sides of each
 * loop's join.
 */
#include "content/sounds/sounds.hpp"

#include <gtest/gtest.h>

#include "support/listening.hpp"

namespace tw {
namespace {

using namespace test;

// Reads in pieces of at most 5000 frames, each continuing at the frame where the last one ended;
// 12000 frames become 5000, 5000 and 2000.
Recording Read(Sound sound, double from, double seconds) {
    constexpr std::size_t kPiece = 5000;
    Recording frames(FramesIn(seconds));
    for (std::size_t done = 0; done < frames.size(); done += kPiece) {
        ClipOf(sound)->read(FramesIn(from) + done,
                            std::span(frames).subspan(done, std::min(kPiece, frames.size() - done)));
    }
    return frames;
}

TEST(Sounds, EachIsAudibleNeverClipsAndEndsWithoutAClick) {
    // These are exempt from the check for a silent ending, since they are not meant to fade out.
    const std::vector<Sound> endless{Sound::Rolling, Sound::Cart, Sound::Coaster, Sound::WaitingMusic,
                                     Sound::DrawMusic};
    for (int i = 0; i < kSoundCount; ++i) {
        SCOPED_TRACE(i);
        const auto sound = static_cast<Sound>(i);
        const Recording frames = Read(sound, 0, ClipOf(sound)->seconds);
        EXPECT_GT(Loudness(frames), 0.03);
        EXPECT_LT(Peak(frames), 1);
        if (std::ranges::count(endless, sound) == 0) {
            EXPECT_LT(Peak(std::span(frames).last(8)), 1e-3f);
        }
    }
}

TEST(Sounds, LoopsJoinWithoutAClickOrADip) {
    struct Join {
        Sound sound;
        double from, to;
    };
    const auto whole = [](Sound sound) { return Join{sound, ClipOf(sound)->seconds, 0}; };
    constexpr double kSide = 0.1;
    // A join leads from the first time to the second: the cart jumps from 14 s back to 1 s, not to
    // its beginning.
    for (const Join& join : {whole(Sound::Rolling), whole(Sound::Coaster), whole(Sound::WaitingMusic),
                             Join{Sound::Cart, 14, 1}, Join{Sound::DrawMusic, 15, 0}}) {
        SCOPED_TRACE(static_cast<int>(join.sound));
        const Recording before = Read(join.sound, join.from - kSide, kSide);
        const Recording after = Read(join.sound, join.to, kSide);
        const float step = std::abs(after.front().left - before.back().left);
        // The jump across the join must be smaller than steps the sound itself makes on both
        // sides.
        EXPECT_LT(step, 0.7f * std::min(SteepestStep(before), SteepestStep(after)));
        EXPECT_GT(Loudness(after), 0.6 * Loudness(before));
    }
}

}  // namespace
}  // namespace tw
