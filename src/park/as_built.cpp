/*
 * Copies the materials, grind trigger scales and slope flags of an object when constructed, and
 * writes them back on request. It has to be constructed before anything alters the object, since
 * whatever it finds then counts as the original.
 */
#include "park/as_built.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "skater/sensors/grind_col.hpp"

namespace tw {

AsBuilt::AsBuilt(SceneObject& fresh) {
    for (MeshRenderer* renderer : fresh.FindAllInChildren<MeshRenderer>()) {
        // The list is copied but its materials are shared: restoring undoes a swap, not a change
        // inside a material.
        surfaces_.push_back({renderer, renderer->materials});
    }
    for (GrindCol* trigger : fresh.FindAllInChildren<GrindCol>()) {
        grindLines_.push_back({trigger, trigger->Object().LocalScale(), trigger->isSlope});
    }
}

void AsBuilt::RestoreMaterials() const {
    for (const Surface& surface : surfaces_) surface.renderer->materials = surface.materials;
}

void AsBuilt::RestoreGrindLines() const {
    for (const GrindLine& line : grindLines_) {
        line.trigger->Object().SetLocalScale(line.scale);
        line.trigger->isSlope = line.isSlope;
    }
}

}  // namespace tw
