/*
 * Casts rays and spheres into small scenes and compares what they hit, how far away and with which
 * normal. The shapes and bodies come from the shared yard, and no test here runs a physics step,
 * so each query has to see objects as they were just placed.
 */
#include <gtest/gtest.h>

#include "support/near.hpp"
#include "support/physics_yard.hpp"

namespace tw {
namespace {

struct Casts : testing::Test, PhysicsYard {};

// Joins the names in the order of the hits, each followed by a space, so one comparison checks
// both the set and its order.
std::string Names(const std::vector<RayHit>& hits) {
    std::string names;
    for (const RayHit& hit : hits) names += hit.object->name + ' ';
    return names;
}

TEST_F(Casts, HitTriggersSkipWhatTheyStartInAndNeverHitSkaters) {
    Ground();
    Box("around", {0, 10, 0}, Vec3(2));
    Box("trigger", {0, 3, 0}, Vec3(1)).Get<Collider>().SetTrigger(true);
    At("roof", {0, 5, 0}).Add<MeshCollider>(Ribbon({{-2, 0}, {2, 0}}));
    Rider({0, 7, 0}).Object().AddChild("sensor").Add<SphereCollider>(1.0f).SetTrigger(true);

    // The ray starts inside "around" and passes the rider and its sensor, so neither of them nor
    // that box is listed.
    EXPECT_EQ(Names(physics.RaycastAll({0, 10, 0}, -kUp)), "roof trigger ground ");
    EXPECT_EQ(Names(physics.RaycastAll({0, 1, 0}, kUp)), "trigger around ") << "a mesh has no back";
    // To the eye it has: a sight line meets the roof from below, and says which way it faces there.
    const RayHit underside = physics.SightLine({0, 4, 0}, kUp);
    EXPECT_EQ(underside.object->name, "roof");
    EXPECT_NEAR(underside.distance, 1, 1e-3f);
    EXPECT_TRUE(IsNear(underside.normal, -kUp));
    EXPECT_TRUE(IsNear(physics.SightLine({0, 10, 0}, -kUp).normal, kUp));
    // The sphere already touches the roof, 0.2 below its centre, and so skips it. It meets the
    // trigger's top at 3.5 after 1.4 of its 2 units.
    EXPECT_EQ(Names(physics.SphereCastAll({0, 5.2f, 0}, 0.3f, -kUp, 2)), "trigger ");
    EXPECT_EQ(Names(physics.RaycastAll({0, 10, 0}, -kUp, 4, kAllLayers)), "sensor rider ");
    // The sphere spans heights 3.4 to 8.6, which takes in the trigger and the roof but not
    // "around", whose underside is at 9.
    EXPECT_EQ(physics.OverlapSphere({0, 6, 0}, 2.6f).size(), 2u);
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, kZero));
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, -kUp, 0.99f));
}

TEST_F(Casts, MeasureScaledShapesAsSoonAsTheyAreMoved) {
    SceneObject& bank = At("bank", {100, 0, 0});
    bank.Add<MeshCollider>(Ribbon({{0, 0}, {4, 1}}));
    EXPECT_FALSE(physics.Raycast({0, 9, 2}, -kUp));
    // The position left out here falls back to zero, so the bank also moves from x = 100 to the
    // origin.
    bank.SetLocal({.scale = {3, 4, 1}});

    // The scaled slope rises at 45 degrees and is 2 high at z = 2. The distance is 7 in world
    // units, whatever the direction's length.
    const RayHit ray = physics.Raycast({5, 9, 2}, -kUp * 7.0f);
    EXPECT_NEAR(ray.distance, 7, 1e-3f);
    EXPECT_TRUE(IsNear(ray.point, {5, 2, 2}));
    EXPECT_TRUE(IsNear(ray.normal, Direction({0, 1, -1})));
    EXPECT_NEAR(physics.SphereCast({5, 9, 2}, 1, -kUp).distance, 7 - std::sqrt(2.0f), 1e-3f);

    Box("post", {0, 0, -10}, Vec3(2));
    const RayHit graze = physics.SphereCast({1.6f, 0, -20}, 1, kForward);
    // The sphere passes 0.6 outside the post's edge, so its centre stops sqrt(1 - 0.36) = 0.8
    // before the face at z = -11: 20 - 11.8 = 8.2.
    EXPECT_NEAR(graze.distance, 8.2f, 2e-3f);
    EXPECT_TRUE(IsNear(graze.point, {1, 0, -11}, 2e-3f));

    // A scale of zero leaves no surface to hit.
    bank.SetLocalScale({0, 4, 1});
    EXPECT_FALSE(physics.Raycast({5, 9, 2}, -kUp));
}

TEST_F(Casts, RaysSlipThroughNoSeamOfAMesh) {
    // Far from the origin and turned, the corners are rounded, which is what could open a gap
    // between triangles.
    SceneObject& pipe = At("pipe", {-412, 3, 377});
    pipe.SetEulerAngles({0, 65, 0});
    pipe.Add<MeshCollider>(Ribbon({{-2, 0}, {0, 0}, {2, 0}}));
    for (float x = -1.9f; x < 1.9f; x += 0.01f) {
        EXPECT_NEAR(physics.Raycast(pipe.ToWorld({x, 1, 0}), -kUp).distance, 1, 1e-3f) << x;
        // The first rays run along the seam at z = 0, these on a slant across the second strip.
        EXPECT_NEAR(physics.Raycast(pipe.ToWorld({x, 1, x / 2 + 1}), -kUp).distance, 1, 1e-3f) << x;
    }
}

TEST_F(Casts, LevelRaysMeasureAnUprightFaceExactlyAlike) {
    Box("step", {3, 0.5f, 7}, {8, 1, 4}).SetEulerAngles({0, 25, 0});
    At("side", {-20, 0, 7}).Add<MeshCollider>(Ribbon({{0, 0}, {0, 0.8f}}));
    for (const float x : {2.13f, -20.07f}) {
        const auto distanceAt = [&](float y) { return physics.Raycast({x, y, 0}, {0.01f, 0, 1}).distance; };
        // Makes sure the face was hit, as two misses could agree as well.
        EXPECT_GT(distanceAt(0.3f), 0);
        EXPECT_EQ(distanceAt(0.3f), distanceAt(0.5f));
    }
}

}  // namespace
}  // namespace tw
