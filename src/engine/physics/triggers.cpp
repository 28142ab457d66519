/*
 * Finds which colliders lie inside which triggers and tells the triggers' objects of exits,
 * entries and stays. Step places what has moved, searches around that alone, and lets Settle merge
 * the finds into inside_, which lives on from step to step, sorted by key. The callbacks come
 * last, when the lists are settled.
 */
#include "engine/physics/triggers.hpp"

#include "engine/scene/scene_object.hpp"

namespace tw::physics {
namespace {

constexpr Groups kTriggers{Group::SceneryTrigger, Group::CarriedTrigger};
constexpr Groups kCarried{Group::CarriedSolid, Group::CarriedTrigger, Group::TumblingSolid};
constexpr Groups kCarriedTriggers{Group::CarriedTrigger};

// Solids look only for triggers, and scenery looks only for what is carried, so no search pairs
// scenery with scenery.
Groups PartnersOf(bool isCarried, bool isTrigger) {
    if (isCarried) return isTrigger ? kAllGroups : kTriggers;
    return isTrigger ? kCarried : kCarriedTriggers;
}

}  // namespace

void Triggers::Step(Space& space) {
    space.Refresh();
    space.TakeChanged(changed_);
    // One search serves all the colliders of a body. What is found gets its order in Settle.
    const auto bodyOrder = [](const Proxy* proxy) { return reinterpret_cast<std::uintptr_t>(proxy->body); };
    std::ranges::sort(changed_, {}, bodyOrder);
    found_.clear();
    for (auto first = changed_.begin(); first != changed_.end();) {
        const RigidBody* body = (*first)->body;
        const auto last = std::find_if(first + 1, changed_.end(),
                                       [body](const Proxy* proxy) { return !body || proxy->body != body; });
        FindOverlaps(space, {first, last});
        first = last;
    }
    Settle();

    // An exit is told even when the other collider has stopped running, as long as its handle
    // still holds; entry and stay need both to be running.
    for (const Pair& pair : left_) {
        if (pair.trigger.IsRunning() && pair.other.collider) Tell(pair, &Component::OnTriggerExit);
    }
    for (const Pair& pair : entered_) {
        if (pair.trigger.IsRunning() && pair.other.IsRunning()) Tell(pair, &Component::OnTriggerEnter);
    }
    // A pair that entered in this step is in inside_ as well, so it gets OnTriggerEnter and then
    // OnTriggerStay.
    for (const Pair& pair : inside_) {
        if (pair.trigger.IsRunning() && pair.other.IsRunning()) Tell(pair, &Component::OnTriggerStay);
    }
}

void Triggers::FindOverlaps(Space& space, std::span<Proxy* const> ofOneBody) {
    const Proxy& first = *ofOneBody.front();
    Extent region = first.volume.extent;
    bool hasTrigger = false;
    for (const Proxy* proxy : ofOneBody) {
        region = region.Joined(proxy->volume.extent);
        hasTrigger |= proxy->collider.IsTrigger();
    }
    space.Find(region, PartnersOf(first.body != nullptr, hasTrigger), near_);

    for (const Proxy* other : near_) {
        // This drops the searching proxies themselves too. Those without a family search only the
        // carried groups, where they are not to be found.
        if (other->IsKinOf(first)) continue;
        for (const Proxy* proxy : ofOneBody) {
            const bool senses = proxy->collider.IsTrigger(), isSensed = other->collider.IsTrigger();
            if (!(senses || isSensed) || !Overlap(proxy->volume, other->volume)) continue;
            if (senses) AddPair(*proxy, *other);
            if (isSensed) AddPair(*other, *proxy);
        }
    }
}

void Triggers::AddPair(const Proxy& trigger, const Proxy& other) {
    // Trigger 3 with other 5 gives 3 * 2^32 + 5, so sorting goes by trigger first, and two
    // overlapping triggers have a different key each way.
    found_.push_back({std::uint64_t{trigger.serial} << 32 | other.serial,
                      {trigger.collider, &trigger, trigger.version},
                      {other.collider, &other, other.version}});
}

/// Merges what has been found into what was inside, and notes the difference.
void Triggers::Settle() {
    std::sort(found_.begin(), found_.end());
    // Repeats arise when both sides have moved and each one's search finds the same pair.
    const auto repeats = std::ranges::unique(found_, {}, &Pair::key);
    found_.erase(repeats.begin(), repeats.end());

    entered_.clear();
    left_.clear();
    merged_.clear();
    auto next = found_.begin();
    const auto enterUpTo = [&](std::uint64_t key) {
        for (; next != found_.end() && next->key < key; ++next)
            merged_.push_back(entered_.emplace_back(*next));
    };
    for (const Pair& pair : inside_) {
        enterUpTo(pair.key);
        // The found pair replaces the old one because it carries the present versions. An old pair
        // that was not found stays if neither side has been placed or removed since; otherwise it
        // has left.
        if (next != found_.end() && next->key == pair.key) {
            merged_.push_back(*next++);
        } else {
            (pair.trigger.IsUnchanged() && pair.other.IsUnchanged() ? merged_ : left_).push_back(pair);
        }
    }
    enterUpTo(UINT64_MAX);
    inside_.swap(merged_);
}

void Triggers::Tell(const Pair& pair, void (Component::*callback)(Collider&)) {
    const auto call = [&](Component& component) { (component.*callback)(pair.other.proxy->collider); };
    pair.trigger.proxy->collider.Object().Notify(std::cref(call));
}

}  // namespace tw::physics
