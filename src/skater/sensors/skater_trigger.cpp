/*
 * Keeps an object and its skater as a pair, so that repeated contacts cost one lookup; a lookup
 * that found nobody is tried again.
 */
#include "skater/sensors/skater_trigger.hpp"

#include "engine/scene/scene_object.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"

namespace tw {

void SkaterTrigger::setTargetSkater(SceneObject& go) {
    if (currentSkater && currentSkaterGo == &go) return;
    currentSkaterGo = go;
    currentSkater = DB::instance().GetSkater(&go);
}

void SkaterTrigger::ForgetSkater() {
    currentSkaterGo = nullptr;
    currentSkater = nullptr;
}

}  // namespace tw
