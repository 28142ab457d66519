#pragma once

namespace tw {

struct ParkScene;

/// The island, its rides and all that stands between them. It needs the scene's camera.
void AddAmusementPark(ParkScene& park);

}  // namespace tw
