#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/system.hpp"

namespace tw {

namespace physics {
struct Sweep;
}

/// What casts and overlaps see unless told otherwise. Whatever hangs below a body on the layer
/// Skater counts as being on that layer.
inline constexpr LayerMask kCastLayers = ~(MaskOf(Layer::Skater) | MaskOf(Layer::IgnoreCasts));

/// A distance for casts that are to have no limit.
inline constexpr float kEndless = 1e5f;

/// What a cast has met; false when that is nothing, or has since been destroyed.
struct RayHit {
    Handle<SceneObject> object;  ///< The collider's own object.
    Handle<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kZero;
    /// In steps of a quarter of a millimetre, so that level rays measure one upright face alike.
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(object); }
};

/// A scene's physics: `GetScene().Get<Physics>()`.
///
/// Casts hit triggers too, and skip a collider that they start inside. A direction need not be of
/// length 1; a zero one hits nothing.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    RayHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = kEndless,
                   LayerMask layers = kCastLayers) {
        return SphereCast(origin, 0, direction, maxDistance, layers);
    }
    RayHit SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kEndless,
                      LayerMask layers = kCastLayers);

    /// What an eye looking along the line sees first: a mesh's triangles count from behind as well, as
    /// they are drawn, while riding only ever meets their fronts.
    RayHit SightLine(Vec3 origin, Vec3 direction, float maxDistance = kEndless,
                     LayerMask layers = kCastLayers);

    /// One hit for each collider on the way, nearest first.
    std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kEndless,
                                   LayerMask layers = kCastLayers) {
        return SphereCastAll(origin, 0, direction, maxDistance, layers);
    }
    std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = kEndless,
                                      LayerMask layers = kCastLayers);

    /// The colliders and triggers that the sphere touches, oldest first.
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kCastLayers);

    void OnSolve() override;

private:
    RayHit First(const physics::Sweep& sweep, LayerMask layers);

    friend class Collider;
    friend class RigidBody;

    struct Parts;

    physics::Space& GetSpace() const;
    void Enlist(RigidBody& body, bool glides);

    std::unique_ptr<Parts> parts_;
};

}  // namespace tw
