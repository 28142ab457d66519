#pragma once

#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

namespace physics {
class Glider;
class Solver;
class Space;
struct Proxy;
}  // namespace physics

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct BodySettings {
    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< The share of its speed that it loses in a second.
    float angularDrag = 0.05f;  ///< The same, of its spin.
    float friction = 0.6f;
    float bounce = 0;  ///< The share of its speed that it keeps off scenery.
    /// A skater's way of moving: on its first solid sphere, with neither friction nor bounce, never
    /// turned by a contact, smoothly over seams and round curves, and through no wall at any speed.
    /// It shoves tumbling bodies aside without noticing them.
    bool glides = false;
    bool usesGravity = true;
    bool isKinematic = false;
};

/// Moves its object, which is drawn smoothly between steps. Setting the transform moves the body.
/// Bodies that hang below the same outermost body do not collide with each other.
class RigidBody final : public Component {
public:
    explicit RigidBody(const BodySettings& settings = {}) : settings_(settings) {}

    float Mass() const { return settings_.mass; }

    bool UsesGravity() const { return settings_.usesGravity; }
    void SetGravity(bool usesGravity);

    /// A kinematic body is moved only by its transform. Becoming one stops it.
    bool IsKinematic() const { return settings_.isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Whether a fast tumbling body is swept against what lies in its way. A gliding one always is.
    bool IsContinuous() const { return isContinuous_; }
    void SetContinuous(bool isContinuous);

    /// Metres a second. What is not finite is ignored, here and in forces.
    Vec3 Velocity() const { return velocity_; }
    float Speed() const { return glm::length(velocity_); }
    void SetVelocity(Vec3 velocity);

    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 angularVelocity);

    /// Acts for exactly the next step, whenever it is added: force × 0.02 / mass more velocity.
    void AddForce(Vec3 force) { AddAcceleration(force / settings_.mass); }
    void AddAcceleration(Vec3 acceleration);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { isDisturbed_ = true; }

private:
    friend class physics::Glider;
    friend class physics::Solver;
    friend class physics::Space;

    bool IsFree() const { return IsRunning() && !settings_.isKinematic; }
    bool IsTumbling() const { return IsFree() && !settings_.glides; }

    /// Tells the scene's physics that it now moves in another way.
    void Reenlist();
    /// Gives it a step's worth of gravity, forces and drag.
    void Accelerate();

    BodySettings settings_;
    Vec3 velocity_ = kZero;
    Vec3 angularVelocity_ = kZero;
    Vec3 acceleration_ = kZero;
    std::vector<physics::Proxy*> solids_;
    bool isContinuous_ = false;
    bool isDisturbed_ = false;  ///< The game has changed its pose or its motion since the last step.
    bool isReshaped_ = false;   ///< Its solid colliders have changed.
};

}  // namespace tw
