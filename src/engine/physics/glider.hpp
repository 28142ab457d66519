#pragma once

#include <vector>

#include "engine/physics/rigid_body.hpp"
#include "engine/physics/space.hpp"

namespace tw::physics {

/// Moves a gliding body. A general solver answers every contact at once, the ghosts of buried edges
/// too, which kicks a fast sphere up at each seam and brakes it at each facet of a curve. Here the
/// sphere goes in short strides and is pushed out of the deepest contact first, after which a buried
/// edge no longer touches it.
class Glider {
public:
    explicit Glider(RigidBody& body) : body_(body) {}

    RigidBody* Body() const { return body_.Get(); }
    bool IsGliding() const { return body_ && body_->IsFree(); }
    void Step(Space& space);

private:
    struct Contact {
        Gap gap;
        RigidBody* other = nullptr;
    };

    Vec3 Travel(Vec3 centre, float radius);
    Vec3 KeepInTouch(Vec3 centre, float radius);
    void GatherSurroundings(Space& space, const Proxy& sphere);
    Contact Deepest(Vec3 centre, float radius) const;
    void Deflect(Vec3 normal);
    void Bump(RigidBody& other, Vec3 normal);

    Handle<RigidBody> body_;
    std::vector<Proxy*> near_;
    std::vector<Triangle> triangles_;
    Vec3 lastNormal_ = kZero;
    int stepsSinceContact_ = 0;
};

}  // namespace tw::physics
