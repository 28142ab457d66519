#include "engine/render/coarsening.hpp"

#include <numeric>
#include <span>

#include <meshoptimizer.h>

namespace tw {
namespace {

using Indices = std::vector<std::uint32_t>;

/// How far a coarser surface may stray from the true one.
constexpr float kToleratedPixels = 0.6f;
/// Form 1 strays by at most this, in the mesh's own metres, and each further one by so many times more.
constexpr float kFinestError = 0.004f;
constexpr float kErrorGrowth = 2.2f;
constexpr int kCoarsest = 8;
/// Fewer are not worth a draw call of their own.
constexpr std::uint32_t kLeastTrianglesToCoarsen = 48;

/// A part that is less than so many errors across is left out.
constexpr float kSpeckSize = 2;
/// With an error of more than this share of its radius, a wire would be flattened.
constexpr float kWireErrorShare = 0.45f;
/// Normals that differ by less than this tell nothing of a curve.
constexpr float kLeastBend = 0.2f;
/// Of a wire's vertices. The rest are its flat ends.
constexpr float kLeastRoundShare = 0.4f;

float ErrorOf(int coarseness) {
    return kFinestError * std::pow(kErrorGrowth, static_cast<float>(coarseness - 1));
}

/// For each vertex, one that stands for the whole connected part that it is in.
Indices FindParts(const Mesh& mesh) {
    Indices welded(mesh.indices.size()), parts(mesh.vertices.size());
    meshopt_generateShadowIndexBuffer(welded.data(), mesh.indices.data(), welded.size(), mesh.vertices.data(),
                                      parts.size(), sizeof(Vec3), sizeof(Vertex));
    std::iota(parts.begin(), parts.end(), 0);
    const auto root = [&](std::uint32_t vertex) {
        while (parts[vertex] != vertex) vertex = parts[vertex] = parts[parts[vertex]];
        return vertex;
    };
    for (size_t i = 0; i < welded.size(); ++i) {
        for (const std::uint32_t other : {welded[i], mesh.indices[i - i % 3]})
            parts[root(mesh.indices[i])] = root(other);
    }
    for (std::uint32_t vertex = 0; vertex < parts.size(); ++vertex) parts[vertex] = root(vertex);
    return parts;
}

/// The radius of the tightest curve through each vertex, if a wire could have it, or else 0.
std::vector<float> FindTightCurves(const Mesh& mesh) {
    std::vector<float> radii(mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const std::uint32_t from = mesh.indices[i], to = mesh.indices[i - i % 3 + (i + 1) % 3];
        const Vertex &a = mesh.vertices[from], &b = mesh.vertices[to];
        const float bend = glm::distance(a.normal, b.normal);
        if (bend < kLeastBend) continue;
        const float radius = glm::distance(a.position, b.position) / bend;
        if (radius > kThickestWireRadius) continue;
        for (float* known : {&radii[from], &radii[to]}) {
            if (*known == 0 || radius < *known) *known = radius;
        }
    }
    return radii;
}

std::vector<float> WireRadii(const Mesh& mesh, const Indices& parts) {
    if (!mesh.skin.empty()) return std::vector<float>(parts.size());
    std::vector<float> radii = FindTightCurves(mesh), roundness(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) roundness[parts[i]] += (radii[i] > 0) - kLeastRoundShare;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (roundness[parts[i]] < 0) radii[i] = 0;
    }
    return radii;
}

void AddSimplified(Indices& result, const Mesh& mesh, const Indices& triangles, float error) {
    if (triangles.empty()) return;
    const float* positions = &mesh.vertices[0].position.x;
    const float extent = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vertex));
    const size_t start = result.size();
    result.resize(start + triangles.size());
    result.resize(start + meshopt_simplify(&result[start], triangles.data(), triangles.size(), positions,
                                           mesh.vertices.size(), sizeof(Vertex), 0, error / extent, 0,
                                           nullptr));
}

}  // namespace

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(point, glm::clamp(point, bounds.low, bounds.high));
}

Grain Grain::Of(const View& view) {
    return {.eye = view.position, .perMetre = 2 * std::tan(Radians(view.fieldOfView) / 2) / view.pixelSize.y};
}

int CoarsenessFor(const Piece& piece, const Grain& grain) {
    if ((*piece.mesh)->subMeshes[piece.subMesh].count < 3 * kLeastTrianglesToCoarsen) return 0;
    const float distance = DistanceTo(piece.bounds, grain.eye);
    const float scale = std::sqrt(
        std::max({glm::dot(piece.matrix[0], piece.matrix[0]), glm::dot(piece.matrix[1], piece.matrix[1]),
                  glm::dot(piece.matrix[2], piece.matrix[2])}));
    const float tolerated = kToleratedPixels * grain.At(distance);
    int coarseness = 0;
    for (float error = kFinestError * scale; error <= tolerated && coarseness < kCoarsest;
         error *= kErrorGrowth)
        ++coarseness;
    return coarseness;
}

Indices Coarsened(const Mesh& mesh, int subMesh, int coarseness) {
    const float error = ErrorOf(coarseness);
    const Indices parts = FindParts(mesh);
    const std::vector<float> wireRadii = WireRadii(mesh, parts);
    std::vector<Bounds> partBounds(parts.size());
    std::vector<float> partRadii(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        partBounds[parts[i]].Include(mesh.vertices[i].position);
        partRadii[parts[i]] = std::max(partRadii[parts[i]], wireRadii[i]);
    }

    Indices wires, bulk;
    float wireError = error;
    const auto [first, count] = mesh.subMeshes[subMesh];
    for (const std::uint32_t vertex : std::span(mesh.indices).subspan(first, count)) {
        const std::uint32_t part = parts[vertex];
        if (glm::length(partBounds[part].Size()) < kSpeckSize * error) continue;
        const bool isWire = partRadii[part] > 0;
        (isWire ? wires : bulk).push_back(vertex);
        if (isWire) wireError = std::min(wireError, kWireErrorShare * partRadii[part]);
    }

    Indices result;
    AddSimplified(result, mesh, bulk, error);
    AddSimplified(result, mesh, wires, wireError);
    return result;
}

std::vector<float> FindWireRadii(const Mesh& mesh) {
    return WireRadii(mesh, FindParts(mesh));
}

}  // namespace tw
