/*
 * Passes a trigger's contacts on as skater events, and holds stay and exit back until a skater is
 * known.
 */
#include "park/rides/skater_zone.hpp"

#include "engine/physics/collider.hpp"
#include "skater/skater.hpp"
#include "skater/surfaces.hpp"

namespace tw {

void SkaterZone::OnTriggerEnter(Collider& other) {
    if (!surface::IsSkater(other.Object())) return;
    // A later skater still raises the events, but `sk` stays with the first.
    if (!sk) sk = other.Object().Get<Skater>();
    OnSkaterEnter();
}

void SkaterZone::OnTriggerStay(Collider& other) {
    if (sk && surface::IsSkater(other.Object())) OnSkaterStay();
}

void SkaterZone::OnTriggerExit(Collider& other) {
    if (sk && surface::IsSkater(other.Object())) OnSkaterExit();
}

}  // namespace tw
