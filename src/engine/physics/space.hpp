#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/volume.hpp"
#include "engine/scene/layer.hpp"

namespace tw::physics {

/// Colliders are kept apart by what they can meet, so that no search wades through the others.
enum class Group { ScenerySolid, SceneryTrigger, CarriedSolid, CarriedTrigger, TumblingSolid };

using Groups = std::initializer_list<Group>;

inline constexpr Groups kAllGroups{Group::ScenerySolid, Group::SceneryTrigger, Group::CarriedSolid,
                                   Group::CarriedTrigger, Group::TumblingSolid};
/// What stands in the way of a body and does not yield.
inline constexpr Groups kObstacles{Group::ScenerySolid, Group::CarriedSolid};

/// What the space knows of a collider.
struct Proxy {
    explicit Proxy(Collider& owner) : collider(owner) {}

    bool IsIn(LayerMask layers) const;
    bool IsKinOf(const Proxy& other) const { return family && family == other.family; }

    Collider& collider;
    Space* space = nullptr;  ///< Set while the collider runs.
    btDbvtNode* leaf = nullptr;
    std::uint32_t serial = 0;   ///< Gives every list its order.
    std::uint32_t version = 0;  ///< Grows whenever it is placed or removed.
    Group group = Group::ScenerySolid;
    RigidBody* body = nullptr;
    const SceneObject* family = nullptr;  ///< The object of the outermost body above it.
    const SceneObject* parent = nullptr;  ///< With `root`, shows whether it has been hung elsewhere.
    const SceneObject* root = nullptr;
    bool isStale = false;    ///< It waits to be placed.
    bool isChanged = false;  ///< It has been placed since the triggers last looked.
    Volume volume;
};

/// Where all running colliders are. One that moves is only noted, and placed when somebody looks.
class Space {
public:
    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void MarkMoved(Proxy& proxy);
    /// Its body, or its being a trigger, has changed.
    void Regroup(Proxy& proxy);

    /// Places what has moved; skaters, who move all the time, only if those layers include them.
    void Refresh(LayerMask layers = kAllLayers);
    /// Places the solid colliders of one body.
    void Refresh(const RigidBody& body);

    /// Hands over those that have been placed since the last call.
    void TakeChanged(std::vector<Proxy*>& changed);

    /// Replaces `found` by the colliders that may lie in the region, or on the way.
    void Find(const Extent& region, Groups groups, std::vector<Proxy*>& found);
    void Find(const Sweep& sweep, std::vector<Proxy*>& found);

private:
    /// Handles, so that whole parks can go without a search of these lists for each collider.
    using Colliders = std::vector<Handle<Collider>>;

    btDbvt& TreeOf(Group group) { return trees_[static_cast<size_t>(group)]; }
    void PlaceAll(Colliders& stale);
    void Place(Proxy& proxy);
    void Join(Proxy& proxy);
    void Leave(Proxy& proxy);

    std::array<btDbvt, kAllGroups.size()> trees_;
    btNodeStack stack_;
    Colliders stale_, staleSkaters_, changed_;
    std::uint32_t serials_ = 0;
};

}  // namespace tw::physics
