#pragma once

#include <string>
#include <vector>

#include "online/cloud_records.hpp"
#include "online/room_info_temp.hpp"

/// The order in which parks and videos are shown.
namespace tw {

class Random;

/// Appends a park, dropping the one that the list held for the same owner.
template <class Park>
void KeepOnePerOwner(std::vector<Park>& parks, const Park& park) {
    std::erase_if(parks, [&](const Park& held) { return held.OwnerName == park.OwnerName; });
    parks.push_back(park);
}

void SortNewestFirst(std::vector<CloudParkNew>& parks);

/// The eight parks with the most work in them, then the others, newest first.
void SortMostWorkedFirst(std::vector<CloudParkNew>& parks);

/// Moves each park that somebody is riding in an open shared room to the front.
void PromoteParksInPlay(std::vector<CloudParkPick>& parks, const std::vector<RoomInfoTemp>& rooms);

/// Up to 48 of the parks, by their `Order` and one of four patterns that take turns with `turn`.
std::vector<CloudParkPick> RotatePicks(std::vector<CloudParkPick> parks, int turn);

/// Newest first, after plain videos have been demoted at random and a player's sixth and later ones
/// always. A demotion lowers `ReleaseDate`. Videos under the viewer's own name escape the first kind.
void RankVideos(std::vector<CloudVideo>& videos, const std::string& viewerDisplayName, Random& random);

}  // namespace tw
