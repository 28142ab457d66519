/*
 * Times the physics alone, in a yard without the game: riders among 200 obstacles, a ragdoll let
 * loose there, and a pool of a thousand balls. AddPark and AddSkater build the first two scenes,
 * and Circler drives the riders at each step.
 */
#include <benchmark/benchmark.h>

#include "support/physics_yard.hpp"

namespace tw {
namespace {

constexpr int kStepsPerSecond = 50;

/// Rides in circles, and casts as much as a computer skater does.
struct Circler : Component {
    void OnStep() override {
        SceneObject& rider = Object();
        rider.Turn({0, 0.5f, 0});
        RigidBody& body = rider.Get<RigidBody>();
        // Only the climb is capped: a rise of 9 becomes 6, while a fall of -12 stays, so gravity
        // still works.
        body.SetVelocity(rider.Forward() * 10.0f + kUp * std::min(body.Velocity().y, 6.0f));
        Physics& physics = GetScene().Get<Physics>();
        benchmark::DoNotOptimize(physics.Raycast(rider.Position() + kUp, -kUp, 100));
        const RayHit ahead = physics.SphereCast(rider.Position() + kUp, 0.9f, rider.Forward(), 6);
        // A steep face within reach turns the rider 9 more a step, or it would keep pushing
        // against it.
        if (ahead && ahead.normal.y < 0.3f) rider.Turn({0, 9, 0});
    }
};

void AddPark(PhysicsYard& yard) {
    yard.Ground();
    const auto pipe = PhysicsYard::QuarterPipe(2.5f);
    for (int i = 0; i < 200; ++i) {
        // Fourteen to a row, 12 apart, from -84: object 15 stands at x = -72, z = -72.
        SceneObject& object = yard.At("object", Vec3(i % 14 - 7, 0, i / 14 - 7) * 12.0f);
        object.SetEulerAngles(Vec3(0, i * 45, 0));
        if (i % 2 == 0) object.Add<MeshCollider>(pipe);
        if (i % 2 == 1) object.Add<BoxCollider>(Vec3(4, 1.5f, 4), Vec3(0, 0.75f, 0));
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            object.AddChild("edge", {x, 1.5f, 0}).Add<BoxCollider>(Vec3(0.3f, 0.3f, 4)).SetTrigger(true);
        }
    }
}

/// Answers the bones.
std::vector<RigidBody*> AddSkater(PhysicsYard& yard, Vec3 position) {
    SceneObject& skater = yard.Rider(position).Object();
    skater.Add<Circler>();
    skater.AddChild("guard", kUp).Add<CapsuleCollider>(0.15f, 0.7f).SetTrigger(true);
    for (int i = 0; i < 9; ++i) {
        skater.AddChild("sensor", Vec3(0, 0, i - 4) * 0.1f).Add<SphereCollider>(0.1f).SetTrigger(true);
    }
    const JointLimits limits;
    std::vector<RigidBody*> bones{&PhysicsYard::Bone(skater, {0, 1.7f, 0})};
    // Each bone carries up to three others: 1 to 3 hang on bone 0, 4 to 6 on bone 1, and 10 and 11
    // on bone 3.
    for (size_t i = 1; i < 12; ++i) {
        const Vec3 offset(i % 3 == 0 ? 0.2f : -0.1f, -0.4f, 0);
        bones.push_back(&PhysicsYard::Bone(bones[(i - 1) / 3]->Object(), offset, &limits));
    }
    return bones;
}

void SecondOfTenRidersInAFullPark(benchmark::State& state) {
    PhysicsYard yard;
    AddPark(yard);
    // From -54 to 54, halfway between the objects' rows and columns, so that no rider starts
    // inside one.
    for (int i = 0; i < 10; ++i) AddSkater(yard, Vec3(i * 12 - 54, 0, 6));
    for (auto _ : state) yard.Steps(kStepsPerSecond);
}
BENCHMARK(SecondOfTenRidersInAFullPark)->Unit(benchmark::kMillisecond)->Iterations(60);

void TwoSecondsOfARagdoll(benchmark::State& state) {
    PhysicsYard yard;
    AddPark(yard);
    for (auto _ : state) {
        const std::vector<RigidBody*> bones = AddSkater(yard, {6, 0, 6});
        SceneObject& skater = *bones.front()->Object().Parent();
        // Circler would set the body's velocity again at every step, against the fall.
        skater.Get<Circler>().SetEnabled(false);
        for (RigidBody* bone : bones) PhysicsYard::SetLimp(*bone, true, kForward * 8.0f);
        yard.Steps(2 * kStepsPerSecond);
        // Takes the bones along, so the next iteration doesn't meet the last ragdoll. Building and
        // destroying are timed too.
        skater.Destroy();
    }
}
BENCHMARK(TwoSecondsOfARagdoll)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The argument says whether the balls are frozen.
void StepOfAThousandBalls(benchmark::State& state) {
    PhysicsYard yard;
    yard.Ground();
    for (const float side : {-5.5f, 5.5f}) {
        yard.Box("wall", {side, 2, 0}, {1, 4, 12});
        yard.Box("wall", {0, 2, side}, {12, 4, 1});
    }
    yard.Box("pool", kZero, Vec3(12)).Get<Collider>().SetTrigger(true);
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 1000; ++i) {
        // Layers of 17 x 17 = 289, so 1000 balls make four. The small shift by i % 7 keeps them
        // from stacking in exact columns.
        balls.push_back(
            &yard.Ball(Vec3(i % 17 - 8, 1 + i / 289, i / 17 % 17 - 8) * 0.55f + Vec3(i % 7) * 0.01f));
    }
    // The balls settle before they are frozen, so both variants start from the same heap.
    yard.Steps(80);
    for (RigidBody* ball : balls) ball->SetKinematic(state.range(0) != 0);
    RigidBody& rider = yard.Rider({3, 0, 0});
    rider.Object().SetActive(state.range(0) == 0);
    yard.Steps(2);
    for (auto _ : state) {
        // At right angles to the radius, which keeps the rider circling: at (3, 0, 0) it moves at
        // 6 along -z.
        rider.SetVelocity(glm::cross(kUp, rider.Object().Position()) * 2.0f);
        yard.Steps(1);
    }
}
BENCHMARK(StepOfAThousandBalls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace tw
