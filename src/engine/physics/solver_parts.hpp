#pragma once

#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ragdoll_joint.hpp"
#include "engine/physics/solver.hpp"
#include "engine/physics/solver_shapes.hpp"

// The things in the solver's world. Each enters it when it is made and leaves it when it ends.
namespace tw::physics {

/// Enough for ten ragdolls. Bullet's own pools take 4 MiB; what does not fit comes from the heap.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

struct Solver::World {
    /// Obstacles are given their velocities by hand, which holds over sub-steps.
    struct Dynamics final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}
    };

    /// A solver's body has its family, if any, for its user pointer.
    struct Filter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    World();
    /// Bullet searches all pairs for each body that leaves; this makes a mass exit quick.
    void ForgetPairs();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Filter filter;
    Dynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

struct Solver::Tumbler {
    Tumbler(World& home, RigidBody& owner);
    ~Tumbler();

    bool IsRetired() const { return !body || !body->IsTumbling() || body->isReshaped_; }
    void TakePose();
    void TakeMotion();
    void GiveBack();

    World& world;
    Handle<RigidBody> body;
    SolverShape shape;
    btRigidBody rigid;
    btTransform toObject;  ///< The object's pose in the shape's frame.
    int depth = 0;         ///< In the scene's tree.
};

struct Solver::Obstacle {
    Obstacle(World& home, const Proxy& source);
    ~Obstacle();

    /// False if it has gone or changed its size, and has to be made anew.
    bool Follow();

    World& world;
    Handle<Collider> collider;
    const Proxy* proxy;
    std::uint32_t version;
    Vec3 size;
    SolverShape shape;
    btRigidBody rigid;
};

struct Solver::Joint {
    Joint(Tumbler& jointBone, Tumbler& jointAnchor, const RagdollJoint& settings);
    ~Joint();

    Tumbler& bone;
    Tumbler& anchor;
    btGeneric6DofSpring2Constraint constraint;
};

}  // namespace tw::physics
