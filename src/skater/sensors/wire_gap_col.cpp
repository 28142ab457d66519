/*
 * Lowers a skater by 0.25 when its root, or a direct child of the root, enters the trigger.
 */
#include "skater/sensors/wire_gap_col.hpp"

#include "engine/physics/collider.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

constexpr float kSag = 0.25f;

}  // namespace

void WireGapCol::OnTriggerEnter(Collider& other) {
    SceneObject* root = surface::IsSkater(other.Object()) ? &other.Object() : other.Object().Parent();
    if (root && surface::IsSkater(*root)) root->Move(-kUp * kSag);
}

}  // namespace tw
