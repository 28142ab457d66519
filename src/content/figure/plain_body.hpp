#pragma once

#include <span>

namespace tw {

class SceneObject;

/// Gives a body model the children "body", "Shoes" and "skateboard": a skater in a cap, a T-shirt and
/// jeans. The materials of "body" are the skin, the face and the clothes.
void AddPlainBody(SceneObject& model, std::span<SceneObject* const> bones);

}  // namespace tw
