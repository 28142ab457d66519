#include "engine/physics/glider.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw::physics {
namespace {

constexpr float kStrideInRadii = 0.3f;
constexpr float kTouchInRadii = 0.1f;
constexpr int kMostContactsPerStride = 4;
/// Metres a second. It bounds the number of strides, whatever the rules do.
constexpr float kTopSpeed = 500;
/// Metres. A shallower overlap is rounding, as between two floors of one height.
constexpr float kSlop = 1e-4f;
/// Faces that meet at less than this, the cosine of 14 degrees, stand for one smooth curve.
constexpr float kSmoothCreaseCosine = 0.97f;
constexpr int kStepsToForgetContact = 3;

Vec3 WithoutApproach(Vec3 velocity, Vec3 normal) {
    return velocity - normal * std::min(0.0f, glm::dot(velocity, normal));
}

}  // namespace

void Glider::Step(Space& space) {
    RigidBody& body = *body_;
    body.Accelerate();
    if (const float speed = body.Speed(); speed > kTopSpeed) body.velocity_ *= kTopSpeed / speed;
    if (++stepsSinceContact_ > kStepsToForgetContact) lastNormal_ = kZero;

    space.Refresh(body);
    const auto sphere = std::ranges::find_if(body.solids_, [](const Proxy* solid) {
        return solid->volume.kind == Volume::Kind::Sphere && solid->volume.radius > kSlop;
    });
    Vec3 way = body.velocity_ * kStepSeconds;
    if (sphere != body.solids_.end()) {
        const Volume& volume = (*sphere)->volume;
        GatherSurroundings(space, **sphere);
        way = Travel(volume.centre, volume.radius) - volume.centre;
    }

    SceneObject& object = body.Object();
    if (way != kZero) object.Move(way);
    if (const Vec3 axis = Direction(body.angularVelocity_); axis != kZero) {
        const float angle = Degrees(glm::length(body.angularVelocity_)) * kStepSeconds;
        object.SetRotation(AngleAxis(angle, axis) * object.Rotation());
    }
    space.Refresh(body);
}

void Glider::GatherSurroundings(Space& space, const Proxy& sphere) {
    // In every direction, since a contact may turn it anywhere.
    const float reach = body_->Speed() * kStepSeconds + sphere.volume.radius * kStrideInRadii;
    const Extent region = sphere.volume.extent.Grown(reach);
    space.Find(region, kObstacles, near_);
    std::erase_if(near_, [&](const Proxy* other) {
        return other->IsKinOf(sphere) || !other->volume.extent.Meets(region);
    });
    std::ranges::sort(near_, {}, &Proxy::serial);

    triangles_.clear();
    std::erase_if(near_, [&](const Proxy* other) {
        if (other->volume.kind != Volume::Kind::Mesh) return false;
        other->volume.AddTriangles(region, triangles_);
        return true;
    });
}

Vec3 Glider::Travel(Vec3 centre, float radius) {
    RigidBody& body = *body_;
    const int strides = 1 + static_cast<int>(body.Speed() * kStepSeconds / (radius * kStrideInRadii));
    for (int stride = 0; stride < strides; ++stride) {
        centre += body.velocity_ * (kStepSeconds / static_cast<float>(strides));
        centre = KeepInTouch(centre, radius);
        for (int i = 0; i < kMostContactsPerStride; ++i) {
            const auto [gap, other] = Deepest(centre, radius);
            if (gap.normal == kZero) break;
            centre += gap.normal * (radius - gap.distance);
            other && other->IsFree() ? Bump(*other, gap.normal) : Deflect(gap.normal);
        }
    }
    return centre;
}

/// Leaning a body about its feet lifts the sphere off a curve by a hair. Left to fly, it would cut
/// the curve's last facets and leave a vertical wall at a slant.
Vec3 Glider::KeepInTouch(Vec3 centre, float radius) {
    if (lastNormal_ == kZero) return centre;
    const auto [gap, other] = Deepest(centre, radius * (1 + kTouchInRadii));
    const bool isSameSurface = glm::dot(gap.normal, lastNormal_) > kSmoothCreaseCosine;
    if (other || !isSameSurface || gap.distance < radius - kSlop ||
        glm::dot(body_->velocity_, gap.normal) >= 0) {
        return centre;
    }
    Deflect(gap.normal);
    return centre + gap.normal * (radius - gap.distance);
}

Glider::Contact Glider::Deepest(Vec3 centre, float radius) const {
    Contact deepest{{radius - kSlop, kZero}};
    const auto consider = [&](const Gap& gap, RigidBody* other) {
        if (gap.distance < deepest.gap.distance) deepest = {gap, other};
    };
    for (const Proxy* other : near_) consider(other->volume.GapTo(centre), other->body);
    for (const Triangle& triangle : triangles_) {
        const float height = triangle.HeightOf(centre);
        if (height >= 0 && height < deepest.gap.distance) consider(triangle.GapTo(centre), nullptr);
    }
    return deepest;
}

void Glider::Deflect(Vec3 normal) {
    Vec3& velocity = body_->velocity_;
    if (glm::dot(velocity, normal) < 0 && glm::dot(normal, lastNormal_) > kSmoothCreaseCosine) {
        // A true curve would turn it and take none of its speed.
        const float speed = glm::length(WithoutApproach(velocity, lastNormal_));
        velocity = Direction(WithoutApproach(velocity, normal)) * speed;
    } else {
        velocity = WithoutApproach(velocity, normal);
    }
    lastNormal_ = normal;
    stepsSinceContact_ = 0;
}

void Glider::Bump(RigidBody& other, Vec3 normal) {
    RigidBody& body = *body_;
    const float closing = std::max(0.0f, glm::dot(other.velocity_ - body.velocity_, normal));
    const float share = other.Mass() / (body.Mass() + other.Mass());
    body.velocity_ += normal * (closing * share);
    other.velocity_ -= normal * (closing * (1 - share));
}

}  // namespace tw::physics
