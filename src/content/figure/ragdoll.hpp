#pragma once

#include <span>
#include <vector>

namespace tw {

class SceneObject;

/// Gives twelve of the skeleton's bones a rigid body, a collider and a joint, and returns them, the
/// hips first and the board, which flies free, last. The bones must be in the bind pose. The bodies
/// start kinematic and the colliders switched off.
std::vector<SceneObject*> AddRagdoll(std::span<SceneObject* const> bones);

}  // namespace tw
