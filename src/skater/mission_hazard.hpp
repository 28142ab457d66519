#pragma once

namespace tw {

/// What lies below the park.
enum class MissionHazard { None, Water, Drop };

/// None outside the mission parks.
MissionHazard CurrentMissionHazard();

}  // namespace tw
