/*
 * Lets rigid bodies move for a set number of steps and checks where they end up, within tolerances
 * that allow for the solver. The cases go from a single ball through bodies made of child
 * colliders to jointed bones and a heap. Step counts are chosen so that a motion has reached a
 * certain phase, such as past the first bounce or at rest, before it is measured. The last test
 * builds two yards of its own and demands identical results.
 */
#include <gtest/gtest.h>

#include "support/near.hpp"
#include "support/physics_yard.hpp"

namespace tw {
namespace {

struct Tumbling : testing::Test, PhysicsYard {};

TEST_F(Tumbling, ABallBouncesFreezesAndIsShovedByARider) {
    Ground();
    RigidBody& ball = Ball({0, 2.25f, 0}, 0.7f);
    // By now the ball has landed once. Sampling sooner would record the drop itself, almost 2 m,
    // as the highest point.
    Steps(34);
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        highest = std::max(highest, ball.Object().Position().y - 0.25f);
    }
    // The ball falls 2 m from its lowest point. A bounce of 0.7 scales speed, and height goes with
    // speed squared: 2 * 0.49 = 0.98 m.
    EXPECT_NEAR(highest, 2 * 0.7f * 0.7f, 0.2f);

    ball.SetKinematic(true);
    const Vec3 frozen = ball.Object().Position();
    Steps(10);
    EXPECT_TRUE(IsNear(ball.Object().Position(), frozen));
    ball.SetKinematic(false);
    Steps(400);
    EXPECT_TRUE(IsNear(ball.Object().Position(), {0, 0.25f, 0}, 0.02f));

    RigidBody& rider = Rider({0.1f, 0, -3}, kForward * 8.0f);
    Steps(30);
    EXPECT_GT(ball.Speed(), 3);
    // The ball is knocked away, but the rider must lose no speed to it.
    EXPECT_NEAR(rider.Speed(), 8, 0.01f);
}

TEST_F(Tumbling, FollowsItsTransformAndFallsWhenItsSupportGoes) {
    Ground();
    SceneObject& shelf = At("shelf", {50, 3, 0});
    shelf.SetLocalScale({2, 1, 3});
    shelf.Add<MeshCollider>(Ribbon({{-1, 0}, {1, 0}}));
    RigidBody& ball = Ball({0, 0.25f, 0}, 0);
    Steps(150);
    // Placed through its object after lying still, 3 m and 2 m off the shelf's middle. Both exceed
    // the 1 m that the outline reaches unscaled, so the ball is held only if the collider follows
    // the scale.
    ball.Object().SetPosition({53, 3.3f, 2});
    Steps(150);
    EXPECT_TRUE(IsNear(ball.Object().Position(), {53, 3.25f, 2}, 0.05f));

    // The ball is at rest here and nothing touches it, so losing its support has to be enough to
    // set it falling.
    shelf.Destroy();
    Steps(100);
    EXPECT_NEAR(ball.Object().Position().y, 0.25f, 0.02f);
}

TEST_F(Tumbling, AContinuousBallPassesThroughNoWall) {
    // Ball and sheet together are 0.51 m deep, which 60 m/s crosses in 8.5 ms. A test for overlap
    // at the end of longer steps could miss the sheet.
    Box("sheet", {0, 0, 10}, {9, 9, 0.01f});
    RigidBody& ball = Ball(kZero);
    ball.SetContinuous(true);
    ball.SetVelocity(kForward * 60.0f);
    Steps(20);
    EXPECT_LT(ball.Object().Position().z, 10);
}

TEST_F(Tumbling, CollidersOnChildrenBelongToTheBody) {
    Ground();
    SceneObject& table = At("table", {0, 3, 0});
    table.Add<RigidBody>();
    // The body has no collider of its own. It rests at y = 1: 0.5 down to a leg's centre and 0.5
    // for half the leg's box.
    for (const float x : {-1.0f, 1.0f}) table.AddChild("leg", {x, -0.5f, 0}).Add<BoxCollider>();
    Steps(150);
    EXPECT_TRUE(IsNear(table.Position(), kUp, 0.05f));
}

TEST_F(Tumbling, AJointTurnsWithinItsLimitsWithTheSignsOfEulerAngles) {
    const JointLimits limits{{0, -10, -70}, {100, 40, 20}};
    for (const Vec3& spin : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        SceneObject& thigh = At("thigh", kZero);
        // The thigh is turned so that limits measured along the world's axes instead of the
        // thigh's would fail. Its great mass keeps the shin from turning it.
        thigh.SetEulerAngles({20, 110, 0});
        thigh.Add<RigidBody>(BodySettings{.mass = 1e4f, .usesGravity = false});
        thigh.Add<SphereCollider>(1.0f);
        RigidBody& shin = Bone(thigh, -kUp, &limits);
        SetLimp(shin, true);
        shin.SetGravity(false);
        for (int i = 0; i < 100; ++i) {
            // Set anew at each step, because the stop takes the spin away.
            shin.SetAngularVelocity(thigh.Rotation() * spin * 6.0f);
            Steps(1);
        }
        // It is being forced against its stop, which gives a little.
        const Vec3 expected = glm::abs(spin) * (spin.x + spin.y + spin.z > 0 ? limits.high : limits.low);
        // For -kUp the sum is -1, so the low limits apply and the result is {0, -10, 0}. For
        // -kRight the low limit is 0 and the shin must not turn at all.
        EXPECT_LT(AngleBetween(shin.Object().LocalRotation(), FromEuler(expected)), 8)
            << expected.x + expected.y + expected.z;
        EXPECT_TRUE(IsNear(shin.Object().LocalPosition(), -kUp, 0.02f));
        thigh.SetActive(false);
    }
}

TEST_F(Tumbling, ARagdollHoldsTogetherUpARampAndComesToRest) {
    Ground();
    At("pipe", {0, 0, 4}).Add<MeshCollider>(QuarterPipe(30));
    const JointLimits limits;
    SceneObject& skater =
        Rider({0, 0, 0}, kRight).Object();  // It rolls on, and must not drag its bones along.
    // The first bone hangs from the skater without limits; the next three are chained, each to the
    // one before.
    std::vector<RigidBody*> bones{&Bone(skater, {0, 1.7f, 0})};
    for (int i = 0; i < 3; ++i) bones.push_back(&Bone(bones.back()->Object(), {0, -0.4f, 0}, &limits));
    for (RigidBody* bone : bones) SetLimp(*bone, true, kForward * 14.0f);

    for (int i = 0; i < 400; ++i) {
        Steps(1);
        // Checked at every step, since a joint that tears and closes again would not show at the
        // end.
        ASSERT_TRUE(IsNear(bones.back()->Object().LocalPosition(), {0, -0.4f, 0}, 0.1f)) << i;
        ASSERT_LT(bones.back()->Object().Position().z, 6.05f) << i;
    }
    for (RigidBody* bone : bones) {
        EXPECT_NEAR(bone->Object().Position().y, 0.2f, 0.25f);
        EXPECT_LT(std::abs(bone->Object().Position().x), 2);
        EXPECT_LT(bone->Speed(), 0.3f);
    }
}

std::vector<Vec3> PlayAHeap() {
    PhysicsYard yard;
    yard.Ground();
    // Integer division stacks 20 layers of three: ball 7 starts at (1, 3, 2) * 0.4.
    for (int i = 0; i < 60; ++i) yard.Ball(Vec3(i % 3, 1 + i / 3, i % 5) * 0.4f);
    yard.Rider({0.3f, 0, -4}, kForward * 5.0f);
    yard.Steps(120);
    std::vector<Vec3> positions;
    for (const auto& object : yard.scene.Objects()) positions.push_back(object->Position());
    return positions;
}

TEST(TumblingRuns, Repeat) {
    // Compared exactly, not nearly, and in the scene's object order. State carried over from the
    // first run into the second would show here.
    EXPECT_TRUE(PlayAHeap() == PlayAHeap());
}

}  // namespace
}  // namespace tw
