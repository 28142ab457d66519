#pragma once

#include <memory>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class CollisionMesh;
class RigidBody;

namespace physics {
class Space;
struct Proxy;
struct Volume;
}  // namespace physics

/// A shape that is solid or, as a trigger, senses. It follows its object's transform at once, scale
/// included, and belongs to the nearest RigidBody on or above its object; with none it is scenery,
/// which may be moved and scaled freely and costs nothing while it stands still.
///
/// A trigger tells the components of its own object of the colliders that overlap it, other triggers
/// included: after each step the exits, then the entries, then a stay for all that are inside, the new
/// ones too. Scenery does not sense scenery, and nothing senses what hangs below the same outermost
/// body. A collider that is switched off leaves; one that is destroyed is just forgotten.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    /// The body that it belongs to, or null.
    RigidBody* Body() const { return BodyOn(&Object()); }

    /// The middle of the shape, in the world.
    Vec3 WorldCentre() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;

protected:
    explicit Collider(Vec3 centre);

private:
    friend class RigidBody;
    friend class physics::Space;

    static RigidBody* BodyOn(const SceneObject* object);

    /// The shape as it stands in the world.
    virtual void Place(const Mat4& world, physics::Volume& volume) const = 0;

    std::unique_ptr<physics::Proxy> proxy_;
    Vec3 centre_;
    bool isTrigger_ = false;
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 centre = kZero) : Collider(centre), radius_(radius) {}

private:
    void Place(const Mat4& world, physics::Volume& volume) const override;

    float radius_;
};

/// `height` runs from tip to tip along `axis`, a direction of its object.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = kZero, Vec3 axis = kUp)
        : Collider(centre), radius_(radius), height_(height), axis_(Direction(axis)) {}

private:
    void Place(const Mat4& world, physics::Volume& volume) const override;

    float radius_;
    float height_;
    Vec3 axis_;
};

/// Where an uneven scale above it would shear it, it stays square and keeps its z axis.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 centre = kZero) : Collider(centre), size_(size) {}

private:
    void Place(const Mat4& world, physics::Volume& volume) const override;

    Vec3 size_;
};

/// A surface, solid from the side on which it would be drawn; as a trigger it has no inside.
/// For scenery and kinematic bodies.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh)
        : Collider(kZero), mesh_(std::move(mesh)) {}

private:
    void Place(const Mat4& world, physics::Volume& volume) const override;

    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace tw
