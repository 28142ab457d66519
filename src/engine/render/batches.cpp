#include "engine/render/batches.hpp"

#include <map>
#include <tuple>

namespace tw {
namespace {

bool IsMirrored(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

auto Kind(const Piece& piece, int coarseness) {
    return std::tuple(piece.mesh->get(), piece.subMesh, piece.material, piece.firstBone, piece.receivesShadow,
                      IsMirrored(piece.matrix), coarseness);
}

/// By their far ends, which puts the ground after all that stands on it.
std::vector<const Piece*> SortedByDistance(std::span<const Piece* const> pieces, Vec3 eye, float sign) {
    std::vector<std::pair<float, const Piece*>> keyed;
    keyed.reserve(pieces.size());
    for (const Piece* piece : pieces) {
        const float farEnd =
            glm::distance(piece->bounds.Centre(), eye) + glm::length(piece->bounds.Size()) / 2;
        keyed.emplace_back(sign * farEnd, piece);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::vector<const Piece*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(entry.second);
    return sorted;
}

}  // namespace

std::vector<Batch> BatchFrontToBack(std::span<const Piece* const> pieces, const Grain& grain) {
    std::vector<Batch> batches;
    std::map<decltype(Kind(std::declval<Piece>(), 0)), size_t> batchOfKind;
    for (const Piece* piece : SortedByDistance(pieces, grain.eye, 1)) {
        const int coarseness = CoarsenessFor(*piece, grain);
        const auto [entry, isNew] = batchOfKind.try_emplace(Kind(*piece, coarseness), batches.size());
        if (isNew) batches.push_back({.isMirrored = IsMirrored(piece->matrix), .coarseness = coarseness});
        batches[entry->second].pieces.push_back(piece);
    }
    return batches;
}

std::vector<Batch> BatchBackToFront(std::span<const Piece* const> pieces, const Grain& grain) {
    std::vector<Batch> batches;
    for (const Piece* piece : SortedByDistance(pieces, grain.eye, -1)) {
        const int coarseness = CoarsenessFor(*piece, grain);
        if (batches.empty() || Kind(batches.back().First(), batches.back().coarseness) != Kind(*piece, coarseness)) {
            batches.push_back({.isMirrored = IsMirrored(piece->matrix), .coarseness = coarseness});
        }
        batches.back().pieces.push_back(piece);
    }
    return batches;
}

}  // namespace tw
