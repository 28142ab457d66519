#pragma once

#include "engine/image/image.hpp"
#include "engine/math/math.hpp"

/// The picture under the missions' buttons: a road that winds through the town, the city, the sea and the
/// white world, one band each. Places count from its top left.
namespace tw::mission_map {

inline constexpr Vec2 kSize{1320, 780};
inline constexpr int kWorlds = 4, kStopsPerWorld = 5;
inline constexpr float kBandHeight = kSize.y / kWorlds;

/// Where the road passes that mission.
Vec2 Stop(int missionId);

Image PaintMap();

}  // namespace tw::mission_map
