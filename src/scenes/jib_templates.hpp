#pragma once

namespace tw {

/// Serves a Template at "Prefab/jib/" + each catalogue id, as in "Prefab/jib/5" and "Prefab/jib/511",
/// and the palette's textures. A new object has its touch colliders off and its
/// run plates on.
void RegisterJibTemplates();

}  // namespace tw
