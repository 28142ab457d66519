#pragma once

#include <span>
#include <string_view>

// All bodies and clothes by name. Each is made when it is first asked for.
namespace tw {

class SceneObject;

/// Registers:
/// - the templates "Prefab/chara/head_...", "tops_...", "pants_..." and "shoes_thin", each with one child,
///   "hair", "tops", "pants" or "ShoesThin", whose skinned mesh has yet to be given its bones;
/// - their meshes, the bodies', "shoes" and "skateboard" under "Mesh/chara/", and each head's once more
///   with "_hooded" added;
/// - the textures under "Texture/persons/", "heads/", "tops/", "pants/", "shoes/" and "decks/".
void RegisterWardrobe();

/// "person_man_t1p1", "person_robot", "person_woman_low" and so on.
bool IsBodyName(std::string_view name);

/// Gives a body model the children "body" and "skateboard" and, if it wears them, "Shoes". The two plain
/// bodies, "..._low", come dressed.
void AddBody(SceneObject& model, std::span<SceneObject* const> bones, std::string_view name);

}  // namespace tw
