#include "engine/physics/solver_parts.hpp"

#include "engine/physics/bullet.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw::physics {
namespace {

/// Metres a second below which nothing bounces, so that heaps come to rest.
constexpr float kLeastBounceSpeed = 1;
/// Metres and radians a second below which a body falls asleep after two seconds.
constexpr float kSleepSpeed = 0.15f;
constexpr float kSleepSpin = 0.6f;
/// An obstacle that has gone farther in one step was set down there, and flings nothing.
constexpr float kTeleportMetres = 2;
/// Thin limbs turn so easily that joints of them jitter; these many times harder, they do not.
constexpr float kBoneInertiaFactor = 4;
/// A joint's friction, in newton metres for each kilogram of its bone: limbs flop, but do not flail.
constexpr float kJointFriction = 0.15f;

btTransform PoseOf(const SceneObject& object) {
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.Position()));
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return IsFinite(FromBullet(inertia)) ? inertia : btVector3(0, 0, 0);
}

void SetFamily(btRigidBody& rigid, const SceneObject* family) {
    rigid.setUserPointer(const_cast<SceneObject*>(family));
}

}  // namespace

bool Solver::World::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
    return first.getUserPointer() != second.getUserPointer();
}

Solver::World::World() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity({0, 0, 0});
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
}

void Solver::World::ForgetPairs() {
    struct Every final : btOverlapCallback {
        bool processOverlap(btBroadphasePair&) override { return true; }
    } every;
    broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&every, &dispatcher);
}

Solver::Tumbler::Tumbler(World& home, RigidBody& owner)
    : world(home),
      body(owner),
      shape(owner.solids_, owner.Object().Position()),
      rigid(owner.Mass(), nullptr, shape.Get(), InertiaOf(*shape.Get(), owner.Mass())),
      toObject(shape.Frame().inverseTimes(PoseOf(owner.Object()))) {
    for (const SceneObject* above = owner.Object().Parent(); above; above = above->Parent()) ++depth;
    const bool isBone = !owner.solids_.empty() && owner.solids_.front()->family != &owner.Object();
    if (isBone) rigid.setMassProps(owner.Mass(), rigid.getLocalInertia() * kBoneInertiaFactor);
    SetFamily(rigid, isBone ? owner.solids_.front()->family : &owner.Object());
    rigid.setFriction(owner.settings_.friction);
    rigid.setRestitution(owner.settings_.bounce);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    if (owner.isContinuous_ && !owner.solids_.empty()) {
        const btVector3 size = ToBullet(SolverSize(owner.solids_.front()->volume));
        rigid.setCcdMotionThreshold(size[size.minAxis()]);
        rigid.setCcdSweptSphereRadius(size[size.minAxis()] * 0.9f);
    }
    rigid.setCenterOfMassTransform(shape.Frame());
    world.dynamics.addRigidBody(&rigid);
    owner.isReshaped_ = false;
}

Solver::Tumbler::~Tumbler() {
    world.dynamics.removeRigidBody(&rigid);
}

void Solver::Tumbler::TakePose() {
    rigid.setCenterOfMassTransform(PoseOf(body->Object()) * toObject.inverse());
    rigid.activate(true);
}

void Solver::Tumbler::TakeMotion() {
    if (!rigid.isActive()) return;
    body->Accelerate();
    rigid.setLinearVelocity(ToBullet(body->velocity_));
    rigid.setAngularVelocity(ToBullet(body->angularVelocity_));
}

void Solver::Tumbler::GiveBack() {
    body->velocity_ = FromBullet(rigid.getLinearVelocity());
    body->angularVelocity_ = FromBullet(rigid.getAngularVelocity());
    // One that sleeps stays where it is even though its parent has moved.
    if (!rigid.isActive() && !body->isDisturbed_) return;

    const btTransform pose = rigid.getWorldTransform() * toObject;
    SceneObject& object = body->Object();
    object.SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    object.WorldMatrix();  // Once it has been read, the next move is noticed.
    body->isDisturbed_ = false;
}

Solver::Obstacle::Obstacle(World& home, const Proxy& source)
    : world(home),
      collider(source.collider),
      proxy(&source),
      version(source.version),
      size(SolverSize(source.volume)),
      shape({&proxy, 1}, kZero),
      rigid(0, nullptr, shape.Get()) {
    SetFamily(rigid, source.family);
    // Bullet multiplies the two sides' values, and the body's alone are to count.
    rigid.setFriction(1);
    rigid.setRestitution(1);
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setCenterOfMassTransform(shape.Frame());
    world.dynamics.addRigidBody(&rigid);
}

Solver::Obstacle::~Obstacle() {
    world.dynamics.removeRigidBody(&rigid);
}

bool Solver::Obstacle::Follow() {
    if (!collider || !proxy->leaf || proxy->family != rigid.getUserPointer()) return false;
    if (std::ranges::find(kObstacles, proxy->group) == kObstacles.end()) return false;

    const bool hasMoved = std::exchange(version, proxy->version) != proxy->version;
    rigid.forceActivationState(hasMoved ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setLinearVelocity({0, 0, 0});
    if (!hasMoved) return true;
    if (glm::distance(size, SolverSize(proxy->volume)) > 1e-3f) return false;

    const btTransform frame = SolverFrame(proxy->volume);
    const btVector3 way = frame.getOrigin() - rigid.getWorldTransform().getOrigin();
    if (way.length() < kTeleportMetres) rigid.setLinearVelocity(way / kStepSeconds);
    rigid.setCenterOfMassTransform(frame);
    return true;
}

Solver::Joint::Joint(Tumbler& jointBone, Tumbler& jointAnchor, const RagdollJoint& settings)
    : bone(jointBone),
      anchor(jointAnchor),
      // Bullet measures the first frame's turn from the second.
      constraint(bone.rigid, anchor.rigid, bone.toObject,
                 anchor.rigid.getWorldTransform().inverseTimes(
                     btTransform(ToBullet(anchor.body->Object().Rotation() * settings.Rest()),
                                 ToBullet(bone.body->Object().Position())))) {
    constraint.setAngularLowerLimit(ToBullet(settings.Limits().low * Radians(1)));
    constraint.setAngularUpperLimit(ToBullet(settings.Limits().high * Radians(1)));
    for (int turn = 3; turn < 6; ++turn) {
        constraint.enableMotor(turn, true);
        constraint.setMaxMotorForce(turn, kJointFriction * bone.body->Mass());
    }
    bone.world.dynamics.addConstraint(&constraint);
}

Solver::Joint::~Joint() {
    bone.world.dynamics.removeConstraint(&constraint);
}

}  // namespace tw::physics
