/*
 * Reorders lists of parks and videos for display. The functions work on the caller's vector,
 * except RotatePicks, which takes a copy and returns a selection. Sorting is stable, so entries
 * with equal keys keep the order they came in.
 */
#include "online/listing_order.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

constexpr std::size_t kPromotedParks = 8;

/// Takes runs of `run` parks alternately for its two halves, which start at these places.
struct PickPattern {
    std::size_t run;
    std::size_t starts[2];
};
constexpr PickPattern kPickPatterns[] = {{1, {0, 1}}, {2, {0, 2}}, {1, {1, 2}}, {2, {2, 4}}};
constexpr std::size_t kPicksPerHalf = 24;

/// One less in a time stamp's month digits: below every video of the two days that are listed.
constexpr std::int64_t kDemotion = 100'000'000'000;
constexpr int kHighestPlainLevel = 5;
constexpr float kKeepChancePerLevel = 0.15f;
constexpr int kUndemotedVideosPerUser = 5;

void SortByReleaseDate(auto&& records) {
    std::ranges::stable_sort(records, std::greater(), [](const auto& record) { return record.ReleaseDate; });
}

}  // namespace

void SortNewestFirst(std::vector<CloudParkNew>& parks) {
    SortByReleaseDate(parks);
}

void SortMostWorkedFirst(std::vector<CloudParkNew>& parks) {
    const auto rest = parks.begin() + static_cast<std::ptrdiff_t>(std::min(kPromotedParks, parks.size()));
    for (auto place = parks.begin(); place != rest; ++place) {
        const auto most = std::ranges::max_element(place, parks.end(), {}, &CloudParkNew::WorkAmount);
        // Rotating rather than swapping keeps the parks that were passed over in their order,
        // which decides ties.
        std::rotate(place, most, most + 1);
    }
    SortByReleaseDate(std::ranges::subrange(rest, parks.end()));
}

void PromoteParksInPlay(std::vector<CloudParkPick>& parks, const std::vector<RoomInfoTemp>& rooms) {
    for (auto park = parks.begin(); park != parks.end(); ++park) {
        const bool isInPlay = std::ranges::any_of(rooms, [&](const RoomInfoTemp& room) {
            return room.IsOpen && !room.IsBattle && text::Contains(room.RoomName, park->OwnerName);
        });
        // Later matches land in front of earlier ones: if A and then B are in play, B ends up
        // first.
        if (isInPlay) std::rotate(parks.begin(), park, park + 1);
    }
}

std::vector<CloudParkPick> RotatePicks(std::vector<CloudParkPick> parks, int turn) {
    std::ranges::stable_sort(parks, {}, &CloudParkPick::Order);
    // Even a negative turn gives a valid index: cast to unsigned, -1 leaves 3 modulo 4.
    const PickPattern& pattern = kPickPatterns[static_cast<std::size_t>(turn) % std::size(kPickPatterns)];
    std::vector<CloudParkPick> picks;
    for (const std::size_t start : pattern.starts) {
        for (std::size_t i = 0; i < kPicksPerHalf; ++i) {
            // Steps over the other half's runs. With run 2 and start 0, i = 3 gives 0 + 1 * 4 + 1
            // = 5, so this half takes places 0, 1, 4, 5, 8, 9 and so on, while the half from 2
            // takes 2, 3, 6, 7.
            const std::size_t place = start + i / pattern.run * 2 * pattern.run + i % pattern.run;
            if (place < parks.size()) picks.push_back(parks[place]);
        }
    }
    return picks;
}

void RankVideos(std::vector<CloudVideo>& videos, const std::string& viewerDisplayName, Random& random) {
    for (CloudVideo& video : videos) {
        if (video.CustomLevel > kHighestPlainLevel || video.UserDisplayName == viewerDisplayName) continue;
        // Level 2 keeps its date for a draw up to 0.30, level 5 for one up to 0.75.
        if (random.Value() > static_cast<float>(video.CustomLevel) * kKeepChancePerLevel) {
            video.ReleaseDate -= kDemotion;
        }
    }
    SortByReleaseDate(videos);

    // Counting relies on the sort above: the first five of each user in that order are spared. A
    // video can be demoted both times.
    std::map<std::string, int> countPerUser;
    for (CloudVideo& video : videos) {
        if (++countPerUser[video.UserName] > kUndemotedVideosPerUser) video.ReleaseDate -= kDemotion;
    }
    SortByReleaseDate(videos);
}

}  // namespace tw
