#pragma once

namespace tw {

/// The templates "Prefab/chara/person_...": a body with its bones, its animation player, its ragdoll,
/// SkaterState and EventReceiver.
void RegisterBodyModels();

}  // namespace tw
