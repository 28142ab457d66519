/*
 * Finds how far u and v run along each axis of a mesh, with one answer per connected surface.
 * Surfaces groups the vertices by union-find, FindUvAxes sums over the triangles at each group's
 * leader, and every vertex then gets its leader's shares.
 */
#include "engine/render/uv_axes.hpp"

#include <numeric>

namespace tw {
namespace {

/// Which vertices are joined by triangles.
class Surfaces {
public:
    explicit Surfaces(const Mesh& mesh) : leader_(mesh.vertices.size()) {
        std::iota(leader_.begin(), leader_.end(), 0);
        for (size_t i = 0; i < mesh.indices.size(); ++i) {
            // The triangle's first corner: i = 7 gives 6. The other corners' groups are hung under
            // its leader.
            const std::uint32_t surface = Of(mesh.indices[i - i % 3]);
            leader_[Of(mesh.indices[i])] = surface;
        }
    }

    std::uint32_t Of(std::uint32_t vertex) {
        while (leader_[vertex] != vertex) vertex = leader_[vertex] = leader_[leader_[vertex]];
        return vertex;
    }

private:
    std::vector<std::uint32_t> leader_;
};

Vec3 Shares(Vec3 amounts) {
    const float sum = amounts.x + amounts.y + amounts.z;
    // Without any amount, as for a vertex in no triangle, the axes share evenly.
    return sum > 0 ? amounts / sum : Vec3(1.0f / 3);
}

}  // namespace

std::vector<UvAxes> FindUvAxes(const Mesh& mesh) {
    Surfaces surfaces(mesh);
    std::vector<UvAxes> sums(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const Vec2 abUv = b.uv - a.uv, acUv = c.uv - a.uv;
        // Solves the edges for the directions of u and v, leaving out the division by the
        // determinant, since squaring and Shares cancel it.
        const Vec3 alongU = ab * acUv.y - ac * abUv.y, alongV = ac * abUv.x - ab * acUv.x;
        // Twice the triangle's area; the factor drops out in the last Shares.
        const float area = glm::length(glm::cross(ab, ac));
        UvAxes& sum = sums[surfaces.Of(mesh.indices[i])];
        sum.u += Shares(alongU * alongU) * area;
        sum.v += Shares(alongV * alongV) * area;
    }
    std::vector<UvAxes> axes;
    axes.reserve(sums.size());
    for (std::uint32_t vertex = 0; vertex < sums.size(); ++vertex) {
        const UvAxes& sum = sums[surfaces.Of(vertex)];
        axes.push_back({Shares(sum.u), Shares(sum.v)});
    }
    return axes;
}

}  // namespace tw
