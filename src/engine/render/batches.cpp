/*
 * Sorts pieces by distance from the eye and groups those that can share an instanced draw call.
 * BatchFrontToBack gathers equal kinds from anywhere in the list, while BatchBackToFront joins
 * neighbours alone, to keep the blending order. CountForeground finds where the near batches end,
 * and relies on the order that BatchFrontToBack left.
 */
#include "engine/render/batches.hpp"

#include <map>
#include <tuple>

namespace tw {
namespace {

/// In metres. What is nearer fills the screen with few triangles; what is farther, the reverse.
constexpr float kForegroundDepth = 30;
/// The height from which the ground is still foreground.
constexpr float kHighestRider = 15;

bool IsMirrored(const Mat4& matrix) {
    // The sign of the determinant of the upper 3x3 part. A scale of -1 on one axis makes it
    // negative and reverses the winding.
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

// What must agree within a draw call. The tint may differ, since it is sent with each instance.
auto Kind(const Piece& piece, int coarseness) {
    return std::tuple(piece.mesh->get(), piece.subMesh, piece.material, piece.firstBone, piece.receivesShadow,
                      IsMirrored(piece.matrix), coarseness);
}

Batch BatchFor(const Piece& piece, int coarseness, const Grain& grain) {
    return {.isMirrored = IsMirrored(piece.matrix),
            .coarseness = coarseness,
            .pixel = grain.At(glm::distance(piece.bounds.Centre(), grain.eye))};
}

float FarEnd(const Bounds& bounds, Vec3 eye) {
    return glm::distance(bounds.Centre(), eye) + glm::length(bounds.Size()) / 2;
}

/// Its far end, which puts the ground after what stands on it; but the ground does not wait for
/// the background, which hides little of it.
float Turn(const Bounds& bounds, Vec3 eye) {
    return std::min(FarEnd(bounds, eye), DistanceTo(bounds, eye) + kForegroundDepth);
}

template <class Key>
std::vector<const Piece*> SortedBy(std::span<const Piece* const> pieces, Key key) {
    std::vector<std::pair<float, const Piece*>> keyed;
    keyed.reserve(pieces.size());
    for (const Piece* piece : pieces) keyed.emplace_back(key(piece->bounds), piece);
    // Stable, so that pieces at equal distance keep the order in which they came.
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
    const auto turn = [&](const Bounds& bounds) { return Turn(bounds, grain.eye); };
    for (const Piece* piece : SortedBy(pieces, turn)) {
        const int coarseness = CoarsenessFor(*piece, grain);
        // A new kind gets the index that its batch is about to have, so this comes before the
        // push. The batch holds the place of its earliest piece.
        const auto [entry, isNew] = batchOfKind.try_emplace(Kind(*piece, coarseness), batches.size());
        if (isNew) batches.push_back(BatchFor(*piece, coarseness, grain));
        batches[entry->second].pieces.push_back(piece);
    }
    return batches;
}

size_t CountForeground(std::span<const Batch> frontToBack, Vec3 eye) {
    const auto isNear = [&](const Batch& batch) {
        // With the eye 10 m above wide ground, the turn is 10 + 30 = 40, under the limit of 45;
        // from 20 m it is 50, and out. The eye must be the one used for sorting, or the batches
        // are not partitioned.
        return Turn(batch.First().bounds, eye) < kForegroundDepth + kHighestRider;
    };
    return static_cast<size_t>(std::ranges::partition_point(frontToBack, isNear) - frontToBack.begin());
}

std::vector<Batch> BatchBackToFront(std::span<const Piece* const> pieces, const Grain& grain) {
    std::vector<Batch> batches;
    const auto nearness = [&](const Bounds& bounds) { return -FarEnd(bounds, grain.eye); };
    for (const Piece* piece : SortedBy(pieces, nearness)) {
        const int coarseness = CoarsenessFor(*piece, grain);
        // Kinds A, B, A make three batches, as joining both A would draw one of them out of turn.
        if (batches.empty() ||
            Kind(batches.back().First(), batches.back().coarseness) != Kind(*piece, coarseness)) {
            batches.push_back(BatchFor(*piece, coarseness, grain));
        }
        batches.back().pieces.push_back(piece);
    }
    return batches;
}

}  // namespace tw
