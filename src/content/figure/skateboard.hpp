#pragma once

#include "engine/render/mesh.hpp"

namespace tw {

/// The board, on its bone. One texture covers it: art, grip tape and the wheels' colour.
std::shared_ptr<Mesh> MakeSkateboard();

}  // namespace tw
