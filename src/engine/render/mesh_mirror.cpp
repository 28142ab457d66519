#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/render/mesh.hpp"

namespace tw {
namespace {

constexpr float kCell = 0.002f;      ///< Metres: points closer than this are taken for one place.
constexpr float kSameFacing = 0.9f;  ///< Cosine between the normals of a vertex and its image.

struct Cell {
    int x, y, z;
    bool operator==(const Cell&) const = default;
};

struct CellHash {
    size_t operator()(const Cell& cell) const {
        return static_cast<size_t>(cell.x) * 73856093u ^ static_cast<size_t>(cell.y) * 19349663u ^
               static_cast<size_t>(cell.z) * 83492791u;
    }
};

Cell CellOf(Vec3 point) {
    const Vec3 at = glm::floor(point / kCell);
    return {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z)};
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// The vertices by where they lie.
class Places {
public:
    explicit Places(const Mesh& mesh) : mesh_(mesh) {
        for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i)
            byCell_[CellOf(mesh.vertices[i].position)].push_back(i);
    }

    /// The texture spots of the vertices that lie where this one would lie mirrored, facing as it would
    /// face; its own, when there is none.
    std::vector<Vec2> ImageSpots(std::uint32_t index) const {
        const Vertex& vertex = mesh_.vertices[index];
        const Vec3 place = Mirrored(vertex.position), facing = Mirrored(vertex.normal);
        const Cell centre = CellOf(place);
        std::vector<Vec2> spots;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = byCell_.find({centre.x + dx, centre.y + dy, centre.z + dz});
                    if (found == byCell_.end()) continue;
                    for (const std::uint32_t other : found->second) {
                        const Vertex& image = mesh_.vertices[other];
                        if (glm::distance(image.position, place) < kCell &&
                            glm::dot(image.normal, facing) >= kSameFacing &&
                            std::ranges::find(spots, image.uv) == spots.end()) {
                            spots.push_back(image.uv);
                        }
                    }
                }
            }
        }
        if (spots.empty()) spots.push_back(vertex.uv);
        return spots;
    }

private:
    const Mesh& mesh_;
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> byCell_;
};

/// Of the spots offered for each corner, the three that lie closest together: where a texture's two
/// ends meet, two vertices share a place, and only the rest of the triangle tells which is the image.
std::array<Vec2, 3> Closest(const std::array<std::vector<Vec2>, 3>& offered) {
    std::array<Vec2, 3> best{};
    float tightest = std::numeric_limits<float>::max();
    for (const Vec2& a : offered[0]) {
        for (const Vec2& b : offered[1]) {
            for (const Vec2& c : offered[2]) {
                const float spread = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, a);
                if (spread < tightest) std::tie(tightest, best) = std::pair(spread, std::array{a, b, c});
            }
        }
    }
    return best;
}

}  // namespace

MeshPtr WithPrintsMirrored(const Mesh& mesh) {
    auto mirrored = std::make_shared<Mesh>(mesh);
    mirrored->mirroredPrints = nullptr;
    // A vertex whose triangles want different spots is split.
    const Places places(mesh);
    std::vector<bool> isGiven(mesh.vertices.size());
    std::unordered_multimap<std::uint32_t, std::uint32_t> copies;
    const auto give = [&](std::uint32_t& index, Vec2 uv) {
        if (!isGiven[index]) {
            mirrored->vertices[index].uv = uv;
            isGiven[index] = true;
            return;
        }
        if (mirrored->vertices[index].uv == uv) return;
        const auto [first, last] = copies.equal_range(index);
        for (auto copy = first; copy != last; ++copy) {
            if (mirrored->vertices[copy->second].uv == uv) {
                index = copy->second;
                return;
            }
        }
        const auto copy = static_cast<std::uint32_t>(mirrored->vertices.size());
        mirrored->vertices.push_back(mirrored->vertices[index]);
        mirrored->vertices.back().uv = uv;
        if (!mirrored->skin.empty()) mirrored->skin.push_back(mirrored->skin[index]);
        copies.emplace(index, copy);
        index = copy;
    };
    for (size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        std::array<std::vector<Vec2>, 3> offered;
        for (int corner = 0; corner < 3; ++corner)
            offered[corner] = places.ImageSpots(mesh.indices[t * 3 + corner]);
        const std::array<Vec2, 3> spots = Closest(offered);
        for (int corner = 0; corner < 3; ++corner) give(mirrored->indices[t * 3 + corner], spots[corner]);
    }
    return mirrored;
}

}  // namespace tw
