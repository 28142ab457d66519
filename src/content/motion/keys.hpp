#pragma once

#include <vector>

#include "content/motion/posture.hpp"

namespace tw::motion {

struct Key {
    float time;  ///< From 0 to 1.
    Posture posture;
};

/// In the order of their times. Those of a loop start at 0 and leave out the one at 1.
using Keys = std::vector<Key>;

Posture Blend(const Posture& from, const Posture& to, float share);

/// The posture on a smooth curve through the keys. No value overshoots its keys, so what two keys
/// agree on (a foot on the deck, a hand on the edge) holds all the way between them.
Posture PostureAt(const Keys& keys, float time, bool isLoop);

}  // namespace tw::motion
