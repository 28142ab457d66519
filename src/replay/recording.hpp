#pragma once

#include <deque>
#include <string>

#include "engine/math/math.hpp"
#include "replay/channel.hpp"

namespace tw {

/// A stretch of a run: a pose for each sample, and sparse channels for whatever a pose does not tell.
struct Recording {
    struct Motion {
        std::string clip;
        float fadeSeconds = 0;
    };

    /// The samples in a full window.
    static constexpr int fmax = 500;

    std::deque<Vec3> positions;  ///< Oldest first.
    std::deque<Vec3> rotations;  ///< Euler angles.
    Channel<Motion> mots;
    Channel<int> rgds;      ///< 1 where a fall starts, 0 where it ends.
    Channel<int> sparks;    ///< 0 where they start, -1 where they stop.
    Channel<int> scales;    ///< 1 for the regular stance, -1 for switch.
    Channel<int> arms;      ///< Arm poses, 0 for none.
    Channel<int> tricks;    ///< Catalogue ids.
    Channel<int> smoothes;  ///< Smooth landings: 2 with a spin, 1 without.
};

}  // namespace tw
