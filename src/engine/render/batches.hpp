#pragma once

#include <span>
#include <vector>

#include "engine/render/coarsening.hpp"

namespace tw {

/// Pieces that one call draws: the same sub-mesh in the same material.
struct Batch {
    std::vector<const Piece*> pieces;
    /// Their matrices turn them inside out, so the other winding is the front.
    bool isMirrored = false;
    int coarseness = 0;
    /// The size of a pixel at the middle of the first piece, in metres.
    float pixel = 0;

    const Piece& First() const { return *pieces.front(); }
};

/// As few batches as can be, the nearest first, so that what is hidden is not shaded.
std::vector<Batch> BatchFrontToBack(std::span<const Piece* const> pieces, const Grain& grain);

/// How many of those batches it takes to cover most of what is not sky.
size_t CountForeground(std::span<const Batch> frontToBack, Vec3 eye);

/// For blending: only neighbours in that order are joined.
std::vector<Batch> BatchBackToFront(std::span<const Piece* const> pieces, const Grain& grain);

}  // namespace tw
