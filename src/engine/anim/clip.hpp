#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"

namespace tw {

/// Where a bone is, relative to its parent.
struct BonePose {
    Vec3 position = kZero;
    Quat rotation{1, 0, 0, 0};
};

/// A motion of a set of bones. It never changes, so any number of players can share it.
struct Clip {
    /// What happens at the end of a pass.
    enum class Wrap {
        Once,  ///< It stops and rewinds; the bones keep its last pose.
        Loop,  ///< It starts over, events and all, while its time counts on past 1.
        Hold,  ///< It goes on playing its last pose, while its time counts on past 1.
    };

    struct Event {
        float time;  ///< Above 0 and up to 1.
        std::string name;
    };

    float seconds = 1;
    Wrap wrap = Wrap::Hold;
    std::vector<Event> events;  ///< In the order of their times.

    /// Fills in every bone for a time from 0 to 1. Called only when somebody needs the pose.
    std::function<void(float time, std::span<BonePose> bones)> sample;
};

/// Finds a clip by name; null when there is none.
using ClipSource = std::function<std::shared_ptr<const Clip>(std::string_view name)>;

}  // namespace tw
