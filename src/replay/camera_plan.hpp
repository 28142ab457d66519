#pragma once

#include "engine/math/math.hpp"

namespace tw {

struct Recording;

/// Where a replay's fixed camera stands: beside the run-up to its first landing, and then beside a later
/// landing or a fall.
struct CameraPlan {
    struct Stand {
        Vec3 point = kZero;  ///< Above the skater's path; zero for none.
        Vec3 side = kZero;   ///< The level direction in which the camera steps off that path.
    };

    Stand a, b;
    int fCamMove = -1;  ///< The last frame seen from `a`; -1 for all of them.

    /// Plans for a full window. `forward` gives the side for a skater who never moves.
    void Make(const Recording& recording, Vec3 forward);

    const Stand& At(int frame) const { return fCamMove < 0 || frame <= fCamMove ? a : b; }
};

}  // namespace tw
