#pragma once

namespace tw {

/// How the board meets a rail.
struct GrindContact {
    float across = 0;          ///< The sine of its angle to the rail: 0 along it, 1 square to it.
    bool isOffCenter = false;  ///< The rail passes well to one side of the board's middle.
    int manual = 0;            ///< As `Skater::OnManual`.
    bool tailOnRail = false, noseOnRail = false;
    bool tailOnObject = false, noseOnObject = false;
};

/// The catalogue id of the grind or slide that the contact makes.
int GrindTrickId(const GrindContact& contact);

}  // namespace tw
