#pragma once

#include <vector>

#include "engine/render/material.hpp"

namespace tw {

/// The material that every billboard shows its picture with; the last picture at first.
MaterialPtr BillboardMaterial();

/// The five pictures, twice as wide as they are high.
std::vector<TexturePtr> BillboardPictures();

}  // namespace tw
