#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/image/image.hpp"
#include "engine/math/math.hpp"

namespace tw {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;  ///< (0, 0) is the top left of a texture.
    Pixel color{255, 255, 255, 255};
};

/// The bones that move a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// The run of indices that one material draws.
struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

inline constexpr int kMostBones = 48;

/// Triangles, clockwise as seen from the front. MeshBuilder makes them.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    Bounds bounds;

    /// Of a skinned mesh: one entry for each vertex,
    std::vector<BoneWeights> skin;
    /// and for each bone the inverse of its matrix in the pose in which the mesh was modelled.
    std::vector<Mat4> bindPoses;

    /// The same mesh with its textures laid on mirrored across x, or null. Where the mesh is drawn
    /// mirrored, this is drawn instead, so that lettering on it still reads from left to right.
    std::shared_ptr<const Mesh> mirroredPrints;

    /// The vertices' positions alone, as a collider wants them.
    std::vector<Vec3> Positions() const;
};

/// A mesh does not change once it is shown.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Gives each vertex the texture spot of its mirror image across x; one with no image keeps its own.
MeshPtr WithPrintsMirrored(const Mesh& mesh);

}  // namespace tw
