#pragma once

#include <vector>

#include "engine/render/mesh.hpp"

namespace tw {

/// How much a texture's u and v run along each axis of a mesh; each vector adds up to 1.
/// Under a scale s, u has to grow by sqrt(dot(u, s * s)) for the texture to keep its size.
struct UvAxes {
    Vec3 u, v;
};

/// For each vertex. All of one connected surface get the same, or the texture would shear.
std::vector<UvAxes> FindUvAxes(const Mesh& mesh);

}  // namespace tw
