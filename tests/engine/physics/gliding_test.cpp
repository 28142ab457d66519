/*
 * Runs riders and a ball through whole physics steps and checks speed, height and energy
 * afterwards. Scenes come from the shared yard, and time passes only through Steps or a runtime
 * frame. A step is 0.02 s, which the expected numbers below build on. Tests that send several
 * riders one after another switch each off before the next, so that they cannot collide.
 */
#include <gtest/gtest.h>

#include "support/near.hpp"
#include "support/physics_yard.hpp"

namespace tw {
namespace {

struct Gliding : testing::Test, PhysicsYard {};

TEST_F(Gliding, AForceLastsExactlyOneStepWheneverItIsAdded) {
    RigidBody& rider = Rider({0, 10, 0});
    RigidBody& ball = Ball({5, 10, 0});
    for (RigidBody* body : {&rider, &ball}) {
        body->SetGravity(false);
        body->AddForce(kRight * body->Mass() * 100.0f);
        body->AddAcceleration(kForward * 50.0f);
    }
    runtime.Frame(0.005);  // A frame without a step does not use it up.
    Steps(5);
    // One step of 0.02 s at accelerations of 100 and 50 gives 2 and 1; the other four steps add
    // nothing.
    EXPECT_TRUE(IsNear(rider.Velocity(), {2, 0, 1}));
    EXPECT_TRUE(IsNear(ball.Velocity(), {2, 0, 1}));
}

TEST_F(Gliding, AKinematicBodyStopsAndIgnoresForces) {
    RigidBody& rider = Rider({0, 10, 0}, kRight);
    rider.SetKinematic(true);
    rider.AddForce(kUp * 1e4f);
    Steps(3);
    EXPECT_TRUE(IsNear(rider.Object().Position(), {0, 10, 0}));

    rider.SetKinematic(false);
    Steps(1);
    // Only one step of gravity shows: neither the old velocity nor the force added while kinematic
    // comes back.
    EXPECT_TRUE(IsNear(rider.Velocity(), kGravity * kStepSeconds));
}

TEST_F(Gliding, CrossesEdgesAndSeamsWithoutAKick) {
    const auto tiles = Ribbon({{-2, 1.5f}, {-1, 1.5f}, {0, 1.5f}, {1, 1.5f}, {2, 1.5f}});
    SceneObject& row = At("row", {310, 0, -270});
    row.SetEulerAngles({0, 35, 0});
    float end = 0;
    for (int i = 0; i < 12; ++i) {
        // Every piece has its top at 1.5 * 2 = 3, while widths and lengths vary, so the seams come
        // at irregular distances.
        const Vec3 scale(1 + i % 4 * 3, 2, 0.3f + static_cast<float>(i % 3) * 1.7f);
        SceneObject& piece = row.AddChild("piece", {0, 0, end + 2 * scale.z});
        piece.SetLocalScale(scale);
        end += 4 * scale.z;
        // Two meshes alternate with two boxes, which gives every kind of neighbour, including mesh
        // to box and back.
        if (i % 4 < 2) piece.Add<MeshCollider>(tiles);
        if (i % 4 >= 2) piece.Add<BoxCollider>(Vec3(4, 1.5f, 4), Vec3(0, 0.75f, 0));
    }

    RigidBody& rider = Rider(row.ToWorld({0.3f, 3, 0.5f}), row.Forward() * 20.0f);
    // At speed 20 a step covers 0.4, so this follows the rider and ends shortly before the row
    // does.
    for (float along = 1; along < end - 1; along += 0.4f) {
        Steps(1);
        ASSERT_LT(std::abs(rider.Velocity().y), 0.05f) << along;
    }
    EXPECT_NEAR(rider.Speed(), 20, 0.01f);
    EXPECT_NEAR(rider.Object().Position().y, 3, 0.002f);
}

TEST_F(Gliding, KeepsItsEnergyUpAQuarterPipe) {
    Ground();
    At("pipe", kZero).Add<MeshCollider>(QuarterPipe(4));
    for (const float speed : {10.0f, 15.0f, 25.0f, 40.0f}) {
        RigidBody& rider = Rider({0, 0, -3}, kForward * speed);
        for (int i = 0; i < 100 && rider.Object().Position().y < 3; ++i) Steps(1);
        // Energy per unit of mass; gravity's y is negative, so subtracting it adds the height's
        // share.
        const float energy = rider.Speed() * rider.Speed() / 2 - kGravity.y * rider.Object().Position().y;
        EXPECT_NEAR(energy / (speed * speed / 2), 1, 0.04f) << speed;
        // The pipe must also have turned the motion almost straight up.
        EXPECT_GT(Direction(rider.Velocity()).y, 0.99f) << speed;
        rider.Object().SetActive(false);
    }
}

TEST_F(Gliding, NeverGainsEnergyInAHalfPipe) {
    Ground();
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& pipe = At("pipe", {0, 0, side});
        pipe.SetLocalScale({1, 1, side * 1.5f});  // A mirrored mesh is still solid from the front.
        pipe.Add<MeshCollider>(QuarterPipe(20));
    }
    RigidBody& rider = Rider(kZero, kForward * 8.0f);
    float highest = 0;
    for (int i = 0; i < 3000; ++i) {
        Steps(1);
        highest = std::max(highest, rider.Object().Position().y);
        // Catches a rider that slips through either wall during the 60 seconds.
        ASSERT_LT(std::abs(rider.Object().Position().z), 3.61f);
    }
    // All the speed turned into height is 64 / 19.62, about 3.26. The bound works both ways, so
    // losing much energy on the first climb fails as well.
    EXPECT_NEAR(highest, 8 * 8 / 2 / 9.81f, 0.2f);
}

TEST_F(Gliding, PassesThroughNoWall) {
    Ground();
    Box("sheet", {0, 2, 10}, {4, 4, 0.01f});
    At("skin", {10, 0, 10}).Add<MeshCollider>(Ribbon({{0, 0}, {0, 4}}));
    At("pole", {20, 0, 10}).Add<CapsuleCollider>(0.03f, 4.0f);
    for (const float x : {0.0f, 10.0f, 20.0f}) {
        // A step covers 1.2 units, far more than any of these obstacles is thick. Shifting the
        // start by parts of that places the obstacle at different points within the step.
        for (float start = 0; start < 1.2f; start += 0.17f) {
            RigidBody& rider = Rider({x, 0, start}, kForward * 60.0f);
            Steps(20);
            // The rider's origin stops about 0.4 before the obstacle.
            EXPECT_NEAR(rider.Object().Position().z, 9.6f, 0.04f) << x;
            EXPECT_LT(rider.Speed(), 0.01f) << x;
            rider.Object().SetActive(false);
        }
    }
}

TEST_F(Gliding, IsLiftedByGrowingSceneryAndSharesABumpWithAnotherRider) {
    SceneObject& hill = At("hill", kZero);
    hill.Add<MeshCollider>(Ribbon({{-20, 1}, {20, 1}}));
    RigidBody& first = Rider({0, 1, -2}, kForward * 6.0f);
    RigidBody& second = Rider({0, 1, 0});
    for (int i = 1; i <= 50; ++i) {
        // The surface rises from 1 to 2 over 50 steps, and the rider has to be carried along with
        // it.
        hill.SetLocalScale({1, 1 + 0.02f * static_cast<float>(i), 1});
        Steps(1);
    }
    EXPECT_NEAR(first.Object().Position().y, 2, 0.01f);
    // The moving rider meets one at rest, and afterwards both go on at half of its 6.
    EXPECT_NEAR(first.Velocity().z, 3, 0.1f);
    EXPECT_NEAR(second.Velocity().z, 3, 0.1f);
}

TEST_F(Gliding, IsDrawnBetweenItsLastTwoPoses) {
    Ground();
    SceneObject& rider = Rider(kZero, kForward * 10.0f).Object();
    Steps(2);
    // Half a step is too short for a new one, so the rider is drawn midway between its last two
    // poses, 10 * 0.02 / 2 = 0.1 behind.
    runtime.Frame(kStepSeconds / 2);
    EXPECT_NEAR(rider.Position().z - rider.DrawnPosition().z, 0.1f, 0.01f);
}

}  // namespace
}  // namespace tw
