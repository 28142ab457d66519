#pragma once

#include <vector>

namespace tw {

class SceneObject;

/// Gives a body model the skeleton, and an animation player that knows every clip of a skater and
/// poses on demand. Returns the bones, which are in the bind pose until it first does.
std::vector<SceneObject*> AddRig(SceneObject& model);

}  // namespace tw
