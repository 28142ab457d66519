#pragma once

#include <cstdint>

/// What riding earns, and how often: the game awards it, and the service holds a visitor's stay against it.
/// A change here changes both, and an honest visit is never refused for the difference.
namespace tw::cloud::award {

/// The award clock looks at the time once every so many physics steps of 0.02 s, which is about a second.
inline constexpr int kStepsBetweenChecks = 50;
/// A count is due when this much has passed since the last, as whole seconds within the minute compare,
/// so counts are more than a second less apart.
inline constexpr double kSecondsPerCount = 9;
inline constexpr std::int64_t kLeastMsBetweenCounts = static_cast<std::int64_t>(kSecondsPerCount - 1) * 1000;
/// An award falls due at this count, after which the count starts again.
inline constexpr int kCountsPerAward = 10;

/// An award pays for the score of its interval's tricks, and for their number, each up to a cap.
inline constexpr float kMostScoreAwarded = 10000;
inline constexpr float kScorePerEx = 2000;
inline constexpr int kMostTricksAwarded = 20;
inline constexpr int kTricksPerEx = 4;
inline constexpr int kMostExPerAward =
    static_cast<int>(kMostScoreAwarded / kScorePerEx) + kMostTricksAwarded / kTricksPerEx;

/// A visit pays its park's owner this much for coming, before any award.
inline constexpr int kExForEntering = 1;

inline constexpr std::int64_t kLeastMsBetweenAwards = kCountsPerAward * kLeastMsBetweenCounts;
/// Entering a park restarts the count but not its clock, so the first count there may come at once and the
/// first award a count sooner than the next ones.
inline constexpr std::int64_t kLeastMsToFirstAward = (kCountsPerAward - 1) * kLeastMsBetweenCounts;

}  // namespace tw::cloud::award
