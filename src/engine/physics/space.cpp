/*
 * Keeps the running colliders in bounding-box trees, one for each group, and puts off the work of
 * moving them. A change only flags the proxy and queues a handle; Refresh later computes the
 * volume, puts the proxy into a tree or updates it there, and queues it for TakeChanged. The Find
 * calls read the trees as they stand, so a Refresh must come first if they are to see the latest
 * moves. A null leaf marks a proxy that is in no tree.
 */
#include "engine/physics/space.hpp"

#include "engine/physics/bullet.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw::physics {
namespace {

/// Metres that a collider may move before its tree has to be changed.
float SlackOf(Group group) {
    return group == Group::TumblingSolid ? 0.25f : 1;
}

btDbvtVolume ToTree(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.low), ToBullet(extent.high));
}

const SceneObject* RootOf(const SceneObject* object) {
    while (object->Parent()) object = object->Parent();
    return object;
}

bool IsOfSkater(const Proxy& proxy) {
    return proxy.family && proxy.family->layer == Layer::Skater;
}

struct Gatherer final : btDbvt::ICollide {
    explicit Gatherer(std::vector<Proxy*>& list) : found(list) { found.clear(); }
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

    std::vector<Proxy*>& found;
};

}  // namespace

bool Proxy::IsIn(LayerMask layers) const {
    return layers & MaskOf(IsOfSkater(*this) ? Layer::Skater : collider.Object().layer);
}

void Space::Add(Proxy& proxy) {
    proxy.space = this;
    // The serial outlives Remove, so a proxy that is added again keeps its rank in the sorted
    // lists. Zero means none yet, and the first one given out is 1.
    if (proxy.serial == 0) proxy.serial = ++serials_;
    MarkMoved(proxy);
}

void Space::Remove(Proxy& proxy) {
    Leave(proxy);
    proxy.space = nullptr;
}

void Space::MarkMoved(Proxy& proxy) {
    if (std::exchange(proxy.isStale, true)) return;
    (IsOfSkater(proxy) ? staleSkaters_ : stale_).emplace_back(proxy.collider);
}

void Space::Regroup(Proxy& proxy) {
    // Leave clears the family, so a proxy that is not yet queued goes to stale_, which every
    // Refresh works through, whatever its layers.
    Leave(proxy);
    MarkMoved(proxy);
}

void Space::Refresh(LayerMask layers) {
    PlaceAll(stale_);
    if (layers & MaskOf(Layer::Skater)) PlaceAll(staleSkaters_);
}

void Space::Refresh(const RigidBody& body) {
    // Backwards: one that has been hung elsewhere leaves the list.
    for (size_t i = body.solids_.size(); i-- > 0;) Place(*body.solids_[i]);
}

void Space::PlaceAll(Colliders& stale) {
    for (const Handle<Collider>& collider : stale) {
        if (collider) Place(*collider->proxy_);
    }
    stale.clear();
}

void Space::Place(Proxy& proxy) {
    // The flag comes down even without a space, so a proxy removed while it waited can be queued
    // again by a later Add.
    if (!std::exchange(proxy.isStale, false) || !proxy.space) return;
    const Collider& collider = proxy.collider;
    const SceneObject& object = collider.Object();
    // The root shows a change further up that leaves the parent the same. Leaving here nulls the
    // leaf, which sends the proxy through Join below.
    if (proxy.parent != object.Parent() || proxy.root != RootOf(&object)) Leave(proxy);

    Mat4 world = object.WorldMatrix();
    world[3] = world * Vec4(collider.centre_, 1);
    collider.Place(world, proxy.volume);
    // A lost object must not spoil the tree for the others.
    if (!IsFinite(proxy.volume.extent.high - proxy.volume.extent.low)) return Leave(proxy);

    if (proxy.leaf) {
        btDbvtVolume bounds = ToTree(proxy.volume.extent);
        // Nothing changes while the stored box still holds the new one. Otherwise the new box is
        // stored grown by the slack: with 1, a side from 4 to 6 becomes 3 to 7. Find may thus
        // return proxies that lie just outside its region.
        TreeOf(proxy.group).update(proxy.leaf, bounds, SlackOf(proxy.group));
    } else {
        Join(proxy);
    }
    ++proxy.version;
    if (!std::exchange(proxy.isChanged, true)) changed_.emplace_back(proxy.collider);
}

void Space::Join(Proxy& proxy) {
    const SceneObject& object = proxy.collider.Object();
    proxy.parent = object.Parent();
    proxy.root = RootOf(&object);
    proxy.body = proxy.collider.Body();
    // Each turn goes one body up, so the last object written is the outermost. Without a body the
    // family stays null.
    for (RigidBody* body = proxy.body; body; body = Collider::BodyOn(body->Object().Parent())) {
        proxy.family = &body->Object();
    }

    if (proxy.collider.IsTrigger()) {
        proxy.group = proxy.body ? Group::CarriedTrigger : Group::SceneryTrigger;
    } else if (proxy.body) {
        proxy.group = proxy.body->IsTumbling() ? Group::TumblingSolid : Group::CarriedSolid;
        std::vector<Proxy*>& solids = proxy.body->solids_;
        // Keeps the solids sorted by serial in whatever order they are placed: 5 goes between 2
        // and 7.
        solids.insert(std::ranges::upper_bound(solids, proxy.serial, {}, &Proxy::serial), &proxy);
        proxy.body->isReshaped_ = true;
    } else {
        proxy.group = Group::ScenerySolid;
    }
    proxy.leaf = TreeOf(proxy.group).insert(ToTree(proxy.volume.extent), &proxy);
}

void Space::Leave(Proxy& proxy) {
    if (!proxy.leaf) return;
    TreeOf(proxy.group).remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.body && std::erase(proxy.body->solids_, &proxy) > 0) proxy.body->isReshaped_ = true;
    proxy.body = nullptr;
    proxy.family = nullptr;
    ++proxy.version;
}

void Space::TakeChanged(std::vector<Proxy*>& changed) {
    changed.clear();
    for (const Handle<Collider>& collider : changed_) {
        if (!collider) continue;
        Proxy& proxy = *collider->proxy_;
        proxy.isChanged = false;
        if (proxy.leaf) changed.push_back(&proxy);
    }
    changed_.clear();
}

void Space::Find(const Extent& region, Groups groups, std::vector<Proxy*>& found) {
    Gatherer gatherer(found);
    const btDbvtVolume bounds = ToTree(region);
    for (const Group group : groups) {
        const btDbvt& tree = TreeOf(group);
        if (!tree.m_root || !Intersect(tree.m_root->volume, bounds)) continue;
        tree.collideTVNoStackAlloc(tree.m_root, bounds, stack_, gatherer);
    }
}

void Space::Find(const Sweep& sweep, std::vector<Proxy*>& found) {
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = sweep.ray.direction[i] == 0 ? BT_LARGE_FLOAT : 1 / sweep.ray.direction[i];
        signs[i] = inverse[i] < 0;
    }
    const btVector3 from = ToBullet(sweep.ray.origin), to = ToBullet(sweep.ray.At(sweep.length));
    // A little more, or a ray along the very face of a box would pass it.
    const btVector3 reach = ToBullet(Vec3(sweep.radius + 1e-3f));
    Gatherer gatherer(found);
    for (const btDbvt& tree : trees_) {
        // Growing each box by the reach lets the tree treat the moving sphere as a ray.
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, sweep.length, -reach, reach, stack_,
                             gatherer);
    }
}

}  // namespace tw::physics
