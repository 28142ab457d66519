#include "engine/host/frame_pacer.hpp"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The recorder and several rules count frames, so a fast monitor must not make more of them.
TEST(FramePacer, HoldsFramesToTheRateAndTheyCoverTheTimeThatPassed) {
    constexpr int kFrames = 12;
    for (const int rate : {30, 60}) {
        const Clock::time_point start = Clock::now();
        FramePacer pacer;
        double covered = 0;
        for (int i = 0; i < kFrames; ++i) covered += pacer.AwaitFrame(rate);
        const double took = SecondsSince(start);
        EXPECT_GE(took, (kFrames - 0.5) / rate) << rate;
        // Loose, because a busy machine may wake the last frame late.
        EXPECT_NEAR(covered, took, 0.1) << rate;
    }
}

TEST(FramePacer, ALateFrameCoversAllTheTimeItTook) {
    const Clock::time_point start = Clock::now();
    FramePacer pacer;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double covered = pacer.AwaitFrame(60);
    EXPECT_GE(covered, 0.1);
    EXPECT_LE(covered, SecondsSince(start));
}

}  // namespace
}  // namespace tw
