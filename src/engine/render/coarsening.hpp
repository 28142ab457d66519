#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace tw {

/// How much of the world one pixel takes in: so many metres, and so many more for each metre from the eye.
struct Grain {
    Vec3 eye;
    float metres = 0;
    float perMetre = 0;

    static Grain Of(const View& view);

    float At(float distance) const { return metres + perMetre * distance; }
};

/// 0 from inside.
float DistanceTo(const Bounds& bounds, Vec3 point);

/// The coarsest form of the piece's mesh that looks like the mesh itself, which is form 0.
int CoarsenessFor(const Piece& piece, const Grain& grain);

/// The triangles of a sub-mesh in a coarser form. They use the mesh's own vertices.
std::vector<std::uint32_t> Coarsened(const Mesh& mesh, int subMesh, int coarseness);

/// What is round and at most this thick is a wire: a rail, a coping, a spoke. From afar it is
/// thinner than a pixel, and is still to be seen as an unbroken line.
inline constexpr float kThickestWireRadius = 0.2f;

/// For each vertex the radius of the wire that it belongs to, or 0.
std::vector<float> FindWireRadii(const Mesh& mesh);

}  // namespace tw
