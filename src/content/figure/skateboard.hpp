#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace tw {

/// The board, on its bone. Its first sub-mesh is the underside, which one picture covers with the
/// nose at the top; the second is all the rest, in vertex colours.
MeshPtr SkateboardMesh();

/// For that mesh, with the game's own art: a sunset.
std::vector<MaterialPtr> SkateboardMaterials();

}  // namespace tw
