#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/space.hpp"

namespace tw::physics {

/// Who is inside which trigger. Only what has moved is looked at again.
class Triggers {
public:
    /// Brings the overlaps up to date and tells the triggers' components.
    void Step(Space& space);

private:
    struct Side {
        Handle<Collider> collider;
        const Proxy* proxy;
        std::uint32_t version;

        bool IsUnchanged() const { return collider && proxy->version == version; }
        bool IsRunning() const { return collider && proxy->space; }
    };

    struct Pair {
        std::uint64_t key;  ///< The trigger's serial, then the other's.
        Side trigger;
        Side other;

        bool operator<(const Pair& pair) const { return key < pair.key; }
    };

    void FindOverlaps(Space& space, std::span<Proxy* const> ofOneBody);
    void AddPair(const Proxy& trigger, const Proxy& other);
    void Settle();
    static void Tell(const Pair& pair, void (Component::*callback)(Collider&));

    std::vector<Pair> inside_, found_, entered_, left_, merged_;
    std::vector<Proxy*> changed_, near_;
};

}  // namespace tw::physics
