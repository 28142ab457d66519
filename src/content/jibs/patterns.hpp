#pragma once

#include <cstdint>

#include "engine/image/image.hpp"

namespace tw::jibs {

enum class Pattern { Plain, Slabs, Tiles, Checker, Bricks, Planks, Plywood, Stripes, Tread, Doodles };

/// A surface: `accent` is the colour of its joints, its grain or its second kind of tile.
struct Swatch {
    Pattern pattern;
    std::uint32_t base;
    std::uint32_t accent;
};

/// A square picture that repeats without a seam.
Image PaintSwatch(const Swatch& swatch, int side);

}  // namespace tw::jibs
