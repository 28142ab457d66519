#pragma once

#include "engine/render/studio_shot.hpp"

namespace tw {

/// That mission's park from the air, in its surroundings.
StudioShot MissionShot(int missionId);

/// Offers those as "Texture/mission/mis_0" and so on.
void RegisterMissionPictures();

}  // namespace tw
