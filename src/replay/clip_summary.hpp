#pragma once

namespace tw {

class DB;
struct InfoMyVideo;
struct Recording;

/// Fills in the date of a clip that is made now, the line that tells what happens in it, and its level.
/// That grows with its tricks and landings, and with the player's look, park and experience.
void Summarise(const Recording& recording, const DB& db, InfoMyVideo& info);

}  // namespace tw
