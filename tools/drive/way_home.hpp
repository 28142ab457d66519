#pragma once

namespace tw {

class Driver;

/// From wherever the game is, finds a way back to riding in the own park, by the player's means alone.
/// Throws a DriveError at a dead end.
void FindWayHome(Driver& driver);

}  // namespace tw
