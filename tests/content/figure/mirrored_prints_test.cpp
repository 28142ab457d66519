#include <cmath>

#include <gtest/gtest.h>

#include "content/figure/clothes/patterns.hpp"
#include "content/figure/wardrobe.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

float USpan(const Mesh& mesh, size_t triangle) {
    float low = 1, high = 0;
    for (size_t corner = 0; corner < 3; ++corner) {
        const float u = mesh.vertices[mesh.indices[triangle * 3 + corner]].uv.x;
        low = std::min(low, u);
        high = std::max(high, u);
    }
    return high - low;
}

// In the switch stance the figure is drawn mirrored across its sides. Its clothes then show the
// same texture the other way round, so that a shirt's lettering still reads from left to right.
TEST(MirroredPrints, LetteringOnTheChestReadsTheSameWayInBothStances) {
    Runtime runtime;
    RegisterWardrobe();
    for (const char* name : {"tops_m0", "tops_w9_tp1", "tops_m7_tp0", "person_man_t1p1", "skateboard",
                             "pants_m2", "shoes", "head_w3"}) {
        SCOPED_TRACE(name);
        const auto mesh = Resources::Load<Mesh>(std::string("Mesh/chara/") + name);
        if (!mesh) {
            ADD_FAILURE() << "no such mesh";
            continue;
        }
        ASSERT_TRUE(mesh->mirroredPrints);
        const Mesh& mirrored = *mesh->mirroredPrints;

        // Mirrored twice, the corners have their own spots again: each triangle found its true image. A
        // few, where a face or a cap is not quite the same on both sides, find none as good.
        const MeshPtr back = WithPrintsMirrored(mirrored);
        ASSERT_EQ(back->indices.size(), mesh->indices.size());
        size_t lost = 0;
        for (size_t i = 0; i < mesh->indices.size(); ++i) {
            lost += glm::distance(back->vertices[back->indices[i]].uv, mesh->vertices[mesh->indices[i]].uv) >
                    1e-4f;
        }
        EXPECT_LT(lost, mesh->indices.size() / 50) << "of " << mesh->indices.size();
        EXPECT_EQ(mirrored.skin.size(), mesh->skin.empty() ? 0 : mirrored.vertices.size());

        // No triangle is stretched across the texture, as one would be where its two ends meet.
        float widest = 0, widestMirrored = 0;
        for (size_t t = 0; t < mesh->indices.size() / 3; ++t) {
            widest = std::max(widest, USpan(*mesh, t));
            widestMirrored = std::max(widestMirrored, USpan(mirrored, t));
        }
        EXPECT_LE(widestMirrored, widest + 1e-4f);
    }

    // The shirt's trunk goes once round with the front in the middle, so the image of a spot left of
    // the middle lies as far right of it, across the chest where the lettering is.
    const auto shirt = Resources::Load<Mesh>("Mesh/chara/tops_m7_tp0");
    const figure::UvArea trunk = figure::pattern::tops::kTrunk;
    int onChest = 0, mirroredRight = 0;
    for (size_t i = 0; i < shirt->indices.size(); ++i) {
        const Vertex& vertex = shirt->vertices[shirt->indices[i]];
        const Vec3 at = vertex.position;
        if (vertex.uv.y > trunk.high.y || at.z < 0 || std::abs(at.x) > 0.1f || at.y < 1 || at.y > 1.4f)
            continue;
        ++onChest;
        const Vec2 image = shirt->mirroredPrints->vertices[shirt->mirroredPrints->indices[i]].uv;
        mirroredRight += std::abs(image.x - (1 - vertex.uv.x)) < 0.002f;
    }
    EXPECT_GT(onChest, 50);
    // A few corners lie where a seam runs down the chest, and keep their own spot.
    EXPECT_GT(mirroredRight, onChest * 9 / 10) << "of " << onChest;
}
}  // namespace
}  // namespace tw
