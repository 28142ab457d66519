#include "service/api/forward_clock.hpp"

#include <gtest/gtest.h>

namespace tw::service {
namespace {

TEST(ForwardClock, GoesOnByTheTimeThatReallyPassedAcrossAStepBack) {
    constexpr std::int64_t kHourMs = 3'600'000;
    std::int64_t systemMs = 1'775'044'800'000, steadyMs = 5'000;
    ForwardClock clock([&] { return systemMs; }, [&] { return steadyMs; });
    const std::int64_t start = clock.Ms();

    systemMs -= 2 * kHourMs;  // Set back, and nothing is read for a minute.
    systemMs += 60'000;
    steadyMs += 60'000;
    EXPECT_EQ(clock.Ms() - start, 60'000);

    systemMs += 20'000;  // From there on it follows the system's clock, and a step forward too.
    steadyMs += 20'000;
    EXPECT_EQ(clock.Ms() - start, 80'000);
    systemMs += kHourMs;
    steadyMs += 1;
    EXPECT_EQ(clock.Ms() - start, 80'000 + kHourMs);
}

}  // namespace
}  // namespace tw::service
