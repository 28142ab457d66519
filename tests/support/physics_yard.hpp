#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collision_mesh.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/ragdoll_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"

namespace tw {

/// A bare scene, and quick ways to put physical things in it.
struct PhysicsYard {
    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kStepSeconds);
    }

    SceneObject& At(const std::string& name, Vec3 position) {
        SceneObject& object = scene.Create(name);
        object.SetPosition(position);
        return object;
    }

    SceneObject& Box(const std::string& name, Vec3 centre, Vec3 size) {
        SceneObject& box = At(name, centre);
        box.Add<BoxCollider>(size);
        return box;
    }

    SceneObject& Ground() { return Box("ground", {0, -5, 0}, {1000, 10, 1000}); }

    /// A surface 4 m wide along a side view of (z, y); it faces up where z grows.
    static std::shared_ptr<const CollisionMesh> Ribbon(const std::vector<Vec2>& side) {
        std::vector<Vec3> positions;
        std::vector<std::uint32_t> indices;
        for (const Vec2& point : side) {
            const auto at = static_cast<std::uint32_t>(positions.size());
            if (at > 0) indices.insert(indices.end(), {at - 2, at, at + 1, at - 2, at + 1, at - 1});
            positions.insert(positions.end(), {{-2, point.y, point.x}, {2, point.y, point.x}});
        }
        return std::make_shared<CollisionMesh>(positions, indices);
    }

    /// Of radius 2, from z 0, with a wall that goes on up to that height.
    static std::shared_ptr<const CollisionMesh> QuarterPipe(float height) {
        std::vector<Vec2> side;
        for (int i = 0; i <= 16; ++i) {
            const float angle = Radians(90.0f * static_cast<float>(i) / 16);
            side.emplace_back(2 * std::sin(angle), 2 - 2 * std::cos(angle));
        }
        side.emplace_back(2, height);
        return Ribbon(side);
    }

    /// A sphere of 0.4 m that rests on its root, as a skater's does.
    RigidBody& Rider(Vec3 position, Vec3 velocity = kZero) {
        SceneObject& rider = At("rider", position);
        rider.layer = Layer::Skater;
        RigidBody& body = rider.Add<RigidBody>(BodySettings{.mass = 60, .glides = true});
        rider.Add<SphereCollider>(0.4f, Vec3(0, 0.4f, 0));
        body.SetVelocity(velocity);
        return body;
    }

    RigidBody& Ball(Vec3 position, float bounce = 0.6f) {
        SceneObject& ball = At("ball", position);
        ball.Add<SphereCollider>(0.25f);
        return ball.Add<RigidBody>(BodySettings{.mass = 0.1f, .bounce = bounce});
    }

    /// A dormant limb that hangs 0.4 m down from its origin.
    static RigidBody& Bone(SceneObject& parent, Vec3 localPosition, const JointLimits* limits = nullptr) {
        SceneObject& bone = parent.AddChild("bone", localPosition);
        bone.Add<CapsuleCollider>(0.07f, 0.4f, Vec3(0, -0.2f, 0)).SetEnabled(false);
        if (limits) bone.Add<RagdollJoint>(bone, parent.Get<RigidBody>(), *limits);
        return bone.Add<RigidBody>(BodySettings{.mass = 5, .isKinematic = true});
    }

    static void SetLimp(RigidBody& bone, bool isLimp, Vec3 velocity = kZero) {
        bone.SetKinematic(!isLimp);
        bone.Object().Get<Collider>().SetEnabled(isLimp);
        bone.SetVelocity(velocity);
    }

    Runtime runtime;
    Scene& scene = runtime.CurrentScene();
    Physics& physics = scene.Get<Physics>();
};

}  // namespace tw
