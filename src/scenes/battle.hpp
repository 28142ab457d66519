#pragma once

namespace tw {

struct ParkScene;

/// What only the battle's scene has: its manager, its clock and its screen. The screens come before.
void AddBattle(ParkScene& park);

}  // namespace tw
