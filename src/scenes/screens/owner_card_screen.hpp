#pragma once

#include "engine/widgets/place.hpp"

namespace tw {

/// The visitor list takes the same place, so that a card opened from it covers it.
inline constexpr Place kOwnerCardPlace = at::Centre(0, 50, 1280, 860);

}  // namespace tw
