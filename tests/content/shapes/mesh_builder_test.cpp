/*
 * Builds one solid after another, plain and mirrored, and sums its triangles into a signed volume.
 * Each solid goes through the same moved, turned and possibly mirrored frame, so the winding has
 * to survive all three. The expected volumes come from geometry, and the normals are compared with
 * the winding as a second check.
 */
#include "content/shapes/mesh_builder.hpp"

#include <gtest/gtest.h>

namespace tw {
namespace {

// A hole or a face that is turned inward would change the volume that the triangles enclose.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    const Outline steps{{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}};
    const Outline stepsBackward(steps.rbegin(), steps.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> model;
        float volume;
    } solids[] = {
        {"box",
         [](auto& m) {
             m.Box(kOne, {1, 2, 3});
         },
         6},
        {"bevelled", [](auto& m) { m.BevelledBox(kOne, Vec3(2), 0.1f); }, 7.885f},
        {"cone",
         [](auto& m) {
             m.Cone(kZero, {0, 3, 0}, 1, 0, 48);
         },
         kPi},
        {"sphere", [](auto& m) { m.Sphere(kOne, 1, 48); }, 4 * kPi / 3},
        {"capsule", [](auto& m) { m.Capsule(kZero, -kUp, 1, 48); }, 7 * kPi / 3},
        {"steps", [&](auto& m) { m.ExtrudeX(steps, 0, 2); }, 6},
        {"steps backward", [&](auto& m) { m.ExtrudeY(stepsBackward, 0, 2); }, 6},
        {"bent pipe",
         [](auto& m) {
             m.Tube({kZero, {0, 4, 0}, {4, 4, 0}}, 0.5f, 48);
         },
         2 * kPi},
    };
    for (const auto& [name, model, expected] : solids) {
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder builder;
            model(builder.Push({3, 4, 5}, {10, 20, 30}, {mirror, 1, 1}));
            const MeshPtr mesh = builder.Build();
            float volume = 0;
            int normalsAstray = 0;
            for (size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](size_t n) { return mesh->vertices[mesh->indices[i + n]]; };
                const Vec3 face = glm::cross(corner(1).position - corner(0).position,
                                             corner(2).position - corner(0).position);
                // This is the signed volume of the tetrahedron from the origin to the triangle.
                // Summed over a closed surface, the origin's place cancels out, and inward winding
                // would give a negative total.
                volume += glm::dot(face, corner(0).position) / 6;
                normalsAstray += AngleBetween(face, corner(0).normal) > 60;
            }
            // One percent leaves room for round shapes, whose 48 flat sides enclose slightly less
            // than the true curve.
            EXPECT_NEAR(volume, expected, expected / 100) << name << ' ' << mirror;
            EXPECT_EQ(normalsAstray, 0) << name << ' ' << mirror;
        }
    }
}

}  // namespace
}  // namespace tw
