/*
 * Makes up the view and Good counts of a published video, minute by minute, for the first 59
 * minutes after its release. AgeVideo works out the age in whole minutes and simulates those since
 * the last update; storing the age then keeps a minute from being counted twice.
 */
#include "replay/video_counts.hpp"

#include <algorithm>

#include "engine/math/math.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/random.hpp"
#include "replay/info_my_video.hpp"

namespace tw {
namespace {

constexpr int kFetchMinutes[] = {2, 5, 10, 30, 60, 120, 360};
constexpr int kLastSimulatedMinute = 59;
constexpr int kRushMinutes = 10;
constexpr float kFewestViewsPerGood = 15, kViewsPerGoodSpread = 10;

/// After the first rush, ever fewer minutes bring anyone.
bool BringsViewers(int minute, float luck) {
    // A luck of 0.4 brings viewers in minute 20, but not in minute 40.
    return minute < 15 || (minute < 30 && luck > 0.3f) || (minute < 45 && luck > 0.5f) || luck > 0.8f;
}

float ViewsIn(int minute, int level, Random& random) {
    const float appeal = random.Value() + level;
    const float luck = random.Value();
    // With an appeal of 2 and a luck of 0.5, minute 1 gives 4 * 9 * 0.3 / 5 = 2.16 views, and
    // minute 9 only 0.24.
    if (minute < kRushMinutes) return appeal * appeal * (kRushMinutes - minute) * ((luck + 1) / 5) / 5;
    return BringsViewers(minute, luck) ? appeal * random.Value() * 0.5f : 0;
}

void Simulate(InfoMyVideo& video, int fromMinute, int toMinute, Random& random) {
    for (int minute = std::max(fromMinute, 1); minute <= toMinute; ++minute) {
        video.numView += RoundToInt(ViewsIn(minute, video.customLevel, random));
    }
    const float viewsPerGood = random.Value() * kViewsPerGoodSpread + kFewestViewsPerGood;
    // The ratio is drawn anew in each call, so the larger count is kept and Goods never fall.
    video.numGood = std::max(video.numGood, RoundToInt(video.numView / viewsPerGood));
}

}  // namespace

bool AgeVideo(InfoMyVideo& video, DateTime now, Random& random) {
    const auto released = DateTime::Parse(video.releaseDate);
    if (video.releaseId == -1 || !released) return false;
    const int age = RoundToInt(std::trunc(now.MinutesSince(*released)));
    const int before = video.minuteLastUpdate;
    if (age <= before) return false;

    if (before <= kLastSimulatedMinute)
        Simulate(video, before + 1, std::min(age, kLastSimulatedMinute), random);
    video.minuteLastUpdate = age;
    // Going from 4 to 12 passes 5 and 10. Going from 10 to 12 passes none, as 10 was answered for
    // before.
    return std::ranges::any_of(kFetchMinutes, [=](int minute) { return before < minute && minute <= age; });
}

}  // namespace tw
