/*
 * Lands an airborne skater that touches footing, at once on entry and otherwise during a stay.
 */
#include "skater/sensors/under_col.hpp"

#include "engine/physics/collider.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

constexpr int kStaysBetweenChecks = 10;

}  // namespace

void UnderCol::checkRand(const Collider& other) {
    if (!skater || !skater->skst || !skater->skst->IsAirborne()) return;
    if (surface::IsFooting(other.Object()) && !surface::IsJumpTrigger(other.Object())) skater->Randing();
}

void UnderCol::OnTriggerStay(Collider& other) {
    // Ten stays return and the eleventh checks; whatever touches the sensor shares this one count.
    if (++frameSpan_ <= kStaysBetweenChecks) return;
    frameSpan_ = 0;
    checkRand(other);
}

}  // namespace tw
