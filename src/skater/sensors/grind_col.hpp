#pragma once

#include <vector>

#include "engine/math/math.hpp"
#include "skater/sensors/skater_trigger.hpp"
#include "skater/skater_grind.hpp"

namespace tw {

/// On the trigger along a rail, pipe or edge, which is tagged "GrindCollider". The trigger's centre
/// lies on the line that a skater's root rides, and its z runs along it.
class GrindCol final : public SkaterTrigger {
public:
    SkaterGrind::GrindType type = SkaterGrind::GrindType::NONE;
    bool IsScaleAdjust = false;  ///< Keeps its width when the park object is scaled.
    Vec3 OriginalScale = kOne;   ///< Its local scale in the template.

    Vec3 dir{};  ///< The Euler angles of a frame whose z points across the rail.
    bool isSlope = false;

    void setDir();
    /// Due after the park object has been scaled.
    void SetEdgeScale();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Vec3 ContactPoint(Vec3 skaterPosition) const;
    Skater* Rider(const Collider& other) const;

    /// Those whose entry was admitted. Each skater is judged alone, so two can share a rail.
    std::vector<Handle<Skater>> riders_;
};

}  // namespace tw
