#pragma once

#include <vector>

#include "engine/scene/handle.hpp"

namespace tw {

class Picture;

/// The images of a grid, in the grid's order.
using ThumbnailSlots = std::vector<Handle<Picture>>;

}  // namespace tw
