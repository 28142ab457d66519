#pragma once

namespace tw {

struct ParkScene;

void AddCamera(ParkScene& park);

}  // namespace tw
