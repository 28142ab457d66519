#pragma once

#include <vector>

#include "content/jibs/jib_design.hpp"
#include "engine/render/material.hpp"

namespace tw {

/// Palette ids: banks and edges come first, then rails, then containers.
inline constexpr int kFirstRailMaterial = 15;
inline constexpr int kFirstContainerMaterial = 28;
inline constexpr int kPaletteSize = 36;

/// The palette by id. All who ask share the same materials.
std::vector<MaterialPtr> PaletteMaterials();

/// What an object is drawn with until the player chooses something else.
MaterialPtr DefaultMaterial(Finish finish);

/// Serves "Texture/jib/" + a palette material's name.
void RegisterJibTextures();

}  // namespace tw
