/*
 * Builds tubes with far more triangles than their shape needs and checks what is left of them at a
 * distance. The camera's distance gives a coarseness through CoarsenessFor, and Coarsened turns
 * that into a shorter index list over the same vertices. The other test checks which vertices
 * FindWireRadii treats as part of a wire.
 */
#include "engine/render/coarsening.hpp"

#include <gtest/gtest.h>

namespace tw {
namespace {

/// Adds a closed, smooth tube along z, with more rings than it needs.
void AddTube(Mesh& mesh, Vec3 from, float radius, float length) {
    constexpr std::uint32_t kSides = 12, kRings = 9;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Counts through the rings: at % kSides is the side and at / kSides the ring. Ring 4 of an 8 m
    // tube lies at 8 * 4 / 8 = 4 m.
    for (std::uint32_t at = 0; at < kSides * kRings; ++at) {
        const Vec3 out = FromEuler({0, 0, 360.0f * (at % kSides) / kSides}) * kRight;
        mesh.vertices.push_back(
            {from + out * radius + kForward * (length * (at / kSides) / (kRings - 1)), out});
        mesh.bounds.Include(mesh.vertices.back().position);
        // The last ring has no ring beyond it to join up with.
        if (at / kSides + 1 == kRings) continue;
        // Wraps within the ring: from side 11 it goes back to side 0, not on to the next ring.
        const std::uint32_t here = first + at, next = here - at % kSides + (at + 1) % kSides;
        mesh.indices.insert(mesh.indices.end(),
                            {here, next, here + kSides, next, next + kSides, here + kSides});
    }
    // Spans all indices so far, so a mesh with two tubes still has one part.
    mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
}

TEST(Coarsening, FromAfarSpecksGoAndARailKeepsItsLengthAndItsBody) {
    auto mesh = std::make_shared<Mesh>();
    AddTube(*mesh, kZero, 0.05f, 8);
    AddTube(*mesh, {3, 0, 0}, 0.03f, 0.05f);
    const MeshPtr shown = mesh;
    const Piece piece{.mesh = &shown, .matrix = Mat4(1), .bounds = mesh->bounds};
    const auto seenFrom = [&](float metres) {
        return CoarsenessFor(piece, Grain::Of({.position = -kForward * metres, .pixelSize = {1280, 720}}));
    };
    EXPECT_EQ(seenFrom(2), 0);

    const std::vector<std::uint32_t> far = Coarsened(*mesh, 0, seenFrom(300));
    // Each tube has 12 * 8 * 6 = 576 indices, so fewer than 192 of the 1152 may remain.
    EXPECT_LT(far.size(), mesh->indices.size() / 6);
    Bounds left;
    for (const std::uint32_t vertex : far) left.Include(mesh->vertices[vertex].position);
    EXPECT_FLOAT_EQ(left.Size().z, 8);
    // The rail is 0.1 thick. It may lose some of that but must not collapse into a flat strip or a
    // line.
    EXPECT_GT(std::min(left.Size().x, left.Size().y), 0.06f);
    // The speck stands around x = 3, so this holds only if none of its vertices is still in use.
    EXPECT_LT(left.high.x, 1);
}

TEST(Coarsening, OnlyWhatIsRoundAndThinIsAWire) {
    Mesh mesh;
    AddTube(mesh, kZero, 0.05f, 8);
    AddTube(mesh, {5, 0, 0}, 1, 8);
    const std::vector<float> radii = FindWireRadii(mesh);
    // Radii follow the order of the vertices: the first belongs to the thin tube, the last to the
    // thick one, where 0 means no wire.
    EXPECT_NEAR(radii.front(), 0.05f, 0.005f);
    EXPECT_EQ(radii.back(), 0);
}

}  // namespace
}  // namespace tw
