#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/clip.hpp"

namespace tw {

/// The clip of a state or a trick, for the bones of content/figure/skeleton; null when there is none.
/// All skaters share it, and its poses are worked out when it is first seen.
std::shared_ptr<const Clip> FindSkaterClip(std::string_view name);

/// Riding, on foot, flips, grabs, grinds.
std::vector<std::string_view> SkaterClipNames();

}  // namespace tw
