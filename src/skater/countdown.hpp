#pragma once

#include "engine/scene/time.hpp"

namespace tw {

/// Runs a timer down by the time of this step or frame. It stops at 0 or a little below.
inline void RunDown(float& seconds) {
    if (seconds > 0) seconds -= Time::Delta();
}

}  // namespace tw
